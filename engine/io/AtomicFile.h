#pragma once
// Whole-file reads and crash-safe whole-file writes.
//
// A write goes to "<file>.tmp", is flushed to the disk, and then renamed over the file, so a
// reader sees either the old or the new content, never a mix. With a backup, the file being
// replaced is first linked (or copied) to "<file>.bak".
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    enum class ReadStatus { Ok, Missing, TooLarge, Error };

    struct ReadResult {
        ReadStatus status = ReadStatus::Error;
        std::string bytes;
        std::string error; // filled when status is TooLarge or Error
    };

    static constexpr std::size_t kDefaultReadLimit = 64u * 1024u * 1024u;

    // Reads the whole file; a file larger than `limit` is refused unread.
    static ReadResult Read(const std::filesystem::path& file, std::size_t limit = kDefaultReadLimit);

    // Replaces `file` with `bytes`. Returns false (and logs) when any step fails; the old file
    // is then untouched. Parent folders are created.
    static bool Write(const std::filesystem::path& file, std::string_view bytes, bool keepBackup = false);
    static bool Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, bool keepBackup = false);

    // Renames a file that could not be used to "<file>.bad-<UTC time>[-n]" so that it is kept
    // for inspection and never overwritten. Returns the new path, or nothing when it failed.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);

    static std::filesystem::path BackupPath(const std::filesystem::path& file);
    static std::filesystem::path TempPath(const std::filesystem::path& file);
};

} // namespace engine
