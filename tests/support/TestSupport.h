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

// A JSON value of arrays nested `depth` deep ("[[[...]]]"), far past any sane file.
std::string DeepJson(int depth = 5000);

// Source and build folders of this checkout (set by CTest, with fallbacks).
std::filesystem::path SourceDir();
std::filesystem::path BinaryDir();

} // namespace mktest
