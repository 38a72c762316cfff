/*
 * Gives access to files by folder name and file name beneath one root. Each operation first turns
 * its names into a path through FolderPath or PathOf, which refuse names that are not plain, and
 * touches the disk only with the result. Reads and writes of content go through AtomicFile;
 * listing and deletion use the filesystem directly.
 */
#include "engine/io/Files.h"

#include "engine/base/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"

#include <algorithm>

namespace engine {
namespace fs = std::filesystem;

Files::Files(fs::path root) : root_(std::move(root)) {}

Files Files::InDataFolder() { return Files(DataFolder::Get()); }

bool Files::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 255) return false;
    if (name == "." || name == "..") return false;
    // Two dots anywhere are refused, so "x.." and "a..b" fail although neither is a parent folder.
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and fall below 0x20;
        // as unsigned it is 195 and passes.
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

std::optional<fs::path> Files::FolderPath(std::string_view folder) const {
    // This must precede the name check, which refuses an empty name.
    if (folder.empty()) return root_;
    if (!IsSafeName(folder)) {
        Debug::LogError("refused folder name \"" + std::string(folder) + "\"");
        return std::nullopt;
    }
    // Joining an absolute path would discard root_ altogether; the refusal of '/' in names rules
    // that out.
    return root_ / fs::path(std::string(folder));
}

std::optional<fs::path> Files::PathOf(std::string_view folder, std::string_view name) const {
    auto dir = FolderPath(folder);
    if (!dir) return std::nullopt;
    if (!IsSafeName(name)) {
        Debug::LogError("refused file name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    return *dir / fs::path(std::string(name));
}

bool Files::Exists(std::string_view folder, std::string_view name) const {
    auto p = PathOf(folder, name);
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
}

std::optional<std::string> Files::ReadText(std::string_view folder, std::string_view name, std::size_t limit) const {
    auto p = PathOf(folder, name);
    if (!p) return std::nullopt;
    auto r = AtomicFile::Read(*p, limit);
    if (r.status == AtomicFile::ReadStatus::Ok) return std::move(r.bytes);
    // A missing file is an ordinary answer and stays quiet; only TooLarge and Error are logged.
    if (r.status != AtomicFile::ReadStatus::Missing) Debug::LogError("cannot read " + p->string() + ": " + r.error);
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(std::string_view folder, std::string_view name,
                                                          std::size_t limit) const {
    auto text = ReadText(folder, name, limit);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool Files::WriteText(std::string_view folder, std::string_view name, std::string_view text) const {
    auto p = PathOf(folder, name);
    return p && AtomicFile::Write(*p, text);
}

bool Files::WriteBytes(std::string_view folder, std::string_view name, std::span<const std::uint8_t> bytes) const {
    auto p = PathOf(folder, name);
    return p && AtomicFile::Write(*p, bytes);
}

bool Files::Delete(std::string_view folder, std::string_view name) const {
    auto p = PathOf(folder, name);
    if (!p) return false;
    std::error_code ec;
    fs::remove(*p, ec);
    // remove also returns false for a file that was not there, so the error code, not the result,
    // tells failure from absence.
    if (ec) {
        Debug::LogError("cannot delete " + p->string() + ": " + ec.message());
        return false;
    }
    return true;
}

int Files::DeleteAllIn(std::string_view folder) const {
    auto dir = FolderPath(folder);
    if (!dir) return 0;
    int removed = 0;
    std::error_code ec;
    if (!fs::is_directory(*dir, ec)) return 0;
    for (const auto& entry : fs::directory_iterator(*dir, ec)) {
        std::error_code e2;
        if (!entry.is_regular_file(e2)) continue;
        // A file that vanished since it was listed gives false without an error, and is neither
        // counted nor logged.
        if (fs::remove(entry.path(), e2)) ++removed;
        else if (e2) Debug::LogError("cannot delete " + entry.path().string() + ": " + e2.message());
    }
    return removed;
}

bool Files::EnsureFolder(std::string_view folder) const {
    auto dir = FolderPath(folder);
    if (!dir) return false;
    std::error_code ec;
    fs::create_directories(*dir, ec);
    // A folder that already exists sets no error and so counts as success.
    if (ec) {
        Debug::LogError("cannot create folder " + dir->string() + ": " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> Files::List(std::string_view folder) const {
    std::vector<std::string> names;
    auto dir = FolderPath(folder);
    if (!dir) return names;
    std::error_code ec;
    if (!fs::is_directory(*dir, ec)) return names;
    for (const auto& entry : fs::directory_iterator(*dir, ec)) {
        std::error_code e2;
        if (entry.is_regular_file(e2)) names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace engine
