#pragma once
// Small helpers shared by the test executables.
#include <filesystem>
#include <string>

namespace mktest {

// A fresh directory under the system temp folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Source and build folders of this checkout (set by CTest, with fallbacks).
std::filesystem::path SourceDir();
std::filesystem::path BinaryDir();

} // namespace mktest
