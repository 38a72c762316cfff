#pragma once
// Files of the game under one root folder (normally the data folder), addressed by a folder
// name and a file name. Both names must be plain names: no separators, not "." or "..", no
// control characters. Names read back from files can therefore never steer a path outside
// the root.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    explicit Files(std::filesystem::path root);
    // Rooted at the data folder.
    static Files InDataFolder();

    static bool IsSafeName(std::string_view name);

    const std::filesystem::path& Root() const { return root_; }

    // Root/folder/name, or nothing (logged) when a name is not plain. An empty folder means the
    // root itself.
    std::optional<std::filesystem::path> PathOf(std::string_view folder, std::string_view name) const;

    bool Exists(std::string_view folder, std::string_view name) const;
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view folder, std::string_view name,
                                                       std::size_t limit = 16u * 1024u * 1024u) const;
    std::optional<std::string> ReadText(std::string_view folder, std::string_view name,
                                        std::size_t limit = 16u * 1024u * 1024u) const;
    // Creates the folder when needed; replaces the file atomically.
    bool WriteBytes(std::string_view folder, std::string_view name, std::span<const std::uint8_t> bytes) const;
    bool WriteText(std::string_view folder, std::string_view name, std::string_view text) const;
    // True when the file is gone afterwards (also when it never existed).
    bool Delete(std::string_view folder, std::string_view name) const;
    // Removes every regular file in the folder; the folder stays. Returns the count removed.
    int DeleteAllIn(std::string_view folder) const;
    bool EnsureFolder(std::string_view folder) const;
    // Names of the regular files in the folder, sorted.
    std::vector<std::string> List(std::string_view folder) const;

private:
    std::optional<std::filesystem::path> FolderPath(std::string_view folder) const;
    std::filesystem::path root_;
};

} // namespace engine
