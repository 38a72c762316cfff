#include "engine/io/AtomicFile.h"

#include "engine/base/Debug.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int err) { return std::generic_category().message(err); }

void LogFail(std::string_view what, const fs::path& p, int err) {
    Debug::LogError(std::string(what) + " " + p.string() + ": " + ErrnoText(err));
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a finished rename survive a power cut. Failure here is not fatal: the rename happened.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// `path` is a temporary of ours: whatever is there (a leftover of a crash, or a planted link
// that would redirect the write and then become the file) is removed, and the new file must be
// created afresh.
bool WriteFileSynced(const fs::path& path, const char* data, std::size_t size) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        LogFail("cannot remove", path, errno);
        return false;
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogFail("cannot create", path, errno);
        return false;
    }
    bool ok = WriteAll(fd, data, size);
    int err = errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        LogFail("cannot write", path, err);
        ::unlink(path.c_str());
    }
    return ok;
}

// The current file becomes the backup. A hard link costs nothing and leaves the current file in
// place, so there is no moment without it; where links are not possible the file is copied.
bool RefreshBackup(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return true;
    fs::path bak = AtomicFile::BackupPath(file);
    fs::path bakTmp = bak;
    bakTmp += ".tmp";
    ::unlink(bakTmp.c_str());
    if (::link(file.c_str(), bakTmp.c_str()) != 0) {
        auto read = AtomicFile::Read(file);
        if (read.status != AtomicFile::ReadStatus::Ok) return false;
        if (!WriteFileSynced(bakTmp, read.bytes.data(), read.bytes.size())) return false;
    }
    if (::rename(bakTmp.c_str(), bak.c_str()) != 0) {
        LogFail("cannot rename", bakTmp, errno);
        ::unlink(bakTmp.c_str());
        return false;
    }
    return true;
}

} // namespace

fs::path AtomicFile::BackupPath(const fs::path& file) {
    fs::path p = file;
    p += ".bak";
    return p;
}

fs::path AtomicFile::TempPath(const fs::path& file) {
    fs::path p = file;
    p += ".tmp";
    return p;
}

AtomicFile::ReadResult AtomicFile::Read(const fs::path& file, std::size_t limit) {
    ReadResult r;
    // O_NONBLOCK: a pipe or device put in place of the file must not hang the open.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) {
            r.status = ReadStatus::Missing;
        } else {
            r.status = ReadStatus::Error;
            r.error = ErrnoText(errno);
        }
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.status = ReadStatus::Error;
        r.error = "not a regular file";
        ::close(fd);
        return r;
    }
    if (static_cast<std::uint64_t>(st.st_size) > limit) {
        r.status = ReadStatus::TooLarge;
        r.error = "file of " + std::to_string(st.st_size) + " bytes is over the limit of " + std::to_string(limit);
        ::close(fd);
        return r;
    }
    r.bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.status = ReadStatus::Error;
            r.error = ErrnoText(errno);
            r.bytes.clear();
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        if (r.bytes.size() + static_cast<std::size_t>(n) > limit) {
            r.status = ReadStatus::TooLarge;
            r.error = "file grew over the limit of " + std::to_string(limit);
            r.bytes.clear();
            ::close(fd);
            return r;
        }
        r.bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    r.status = ReadStatus::Ok;
    return r;
}

bool AtomicFile::Write(const fs::path& file, std::span<const std::uint8_t> bytes, bool keepBackup) {
    return Write(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), keepBackup);
}

bool AtomicFile::Write(const fs::path& file, std::string_view bytes, bool keepBackup) {
    std::error_code ec;
    fs::path folder = file.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            Debug::LogError("cannot create folder " + folder.string() + ": " + ec.message());
            return false;
        }
    }
    fs::path tmp = TempPath(file);
    if (!WriteFileSynced(tmp, bytes.data(), bytes.size())) return false;
    if (keepBackup && !RefreshBackup(file)) {
        // Without a fresh backup the write still goes ahead: the new content is good and the
        // previous backup (if any) stays.
        Debug::LogWarning("backup of " + file.string() + " not refreshed");
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        LogFail("cannot rename", tmp, errno);
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::optional<fs::path> AtomicFile::MoveAside(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm tm {};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
    for (int n = 0; n < 1000; ++n) {
        fs::path target = file;
        target += ".bad-";
        target += stamp;
        if (n > 0) {
            target += "-";
            target += std::to_string(n);
        }
        // link + unlink instead of rename: never replaces an earlier bad file of the same name.
        if (::link(file.c_str(), target.c_str()) == 0) {
            if (::unlink(file.c_str()) != 0) {
                LogFail("cannot remove", file, errno);
                ::unlink(target.c_str());
                return std::nullopt;
            }
            SyncFolder(file.parent_path());
            return target;
        }
        if (errno == EEXIST) continue;
        // No hard links here: fall back to a rename onto a name that is free.
        std::error_code ec;
        if (fs::exists(target, ec)) continue;
        if (::rename(file.c_str(), target.c_str()) == 0) return target;
        LogFail("cannot move aside", file, errno);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace engine
