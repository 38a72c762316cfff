#pragma once
// The save file: a key/value store kept in memory and written to the device on demand.
//
// Opening a store reads the whole file once; Save/Load then work on memory only, and Sync writes
// every key to the file (atomically, keeping the file it replaces as "<name>.bak"). Keys are
// exact texts (spaces and all). Main thread only.
//
// A file that cannot be read back is never overwritten: it is moved aside as
// "<name>.bad-<time>", the backup is tried, and failing that the store starts empty. When the
// bad file cannot even be moved, the store refuses to write that file at all.
#include "engine/io/SaveCodec.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Which file a store reads and writes: a plain file name inside a folder (the data folder when
// no folder is given).
struct SaveSettings {
    std::string fileName = "SaveFile.es3";
    std::filesystem::path folder;

    SaveSettings() = default;
    explicit SaveSettings(std::string name, std::filesystem::path in = {})
        : fileName(std::move(name)), folder(std::move(in)) {}

    // Empty when the file name is not a plain name.
    std::optional<std::filesystem::path> FullPath() const;
};

class SaveStore {
public:
    struct Entry {
        SaveKind kind = SaveKind::NoList;
        nlohmann::json value;
        bool operator==(const Entry&) const = default;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    enum class LoadResult {
        NotLoaded,  // made without loading
        Missing,    // no file: empty store
        Loaded,     // the file
        FromBackup, // the file was bad or missing, its backup was used
        Corrupt,    // the file and its backup were bad: moved aside, empty store
        Blocked,    // the file was bad and could not be moved aside: empty store that never writes it
    };

    // Default settings, empty, nothing read.
    SaveStore() = default;
    explicit SaveStore(SaveSettings settings, bool loadNow = true);

    template <Saveable T>
    void Save(std::string_view key, const T& value) {
        Put(key, Entry{SaveCodec<T>::kind, SaveCodec<T>::Encode(value)});
    }
    void Save(std::string_view key, const char* value) { Save(key, std::string(value)); }
    void Save(std::string_view key, std::string_view value) { Save(key, std::string(value)); }
    // The "no list" value: the key exists and reads back as an absent list.
    void SaveNoList(std::string_view key) { Put(key, Entry{SaveKind::NoList, nullptr}); }
    template <Saveable T>
    void Save(std::string_view key, const std::optional<T>& value) {
        if (value) Save(key, *value);
        else SaveNoList(key);
    }

    // The value under `key`, or `fallback` when the key is absent. A key that holds another kind
    // (or a value that does not decode) logs an error and also gives `fallback`.
    template <Saveable T>
    T Load(std::string_view key, const T& fallback) const {
        const Entry* e = Find(key);
        if (!e) return fallback;
        if (auto v = Decode<T>(key, *e)) return std::move(*v);
        return fallback;
    }
    std::string Load(std::string_view key, const char* fallback) const { return Load<std::string>(key, std::string(fallback)); }
    std::string Load(std::string_view key, std::string_view fallback) const { return Load<std::string>(key, std::string(fallback)); }

    // Lists that may be absent: the "no list" value reads as nullopt.
    template <Saveable T>
    std::optional<T> Load(std::string_view key, const std::optional<T>& fallback) const {
        const Entry* e = Find(key);
        if (!e) return fallback;
        if (e->kind == SaveKind::NoList) return std::nullopt;
        if (auto v = Decode<T>(key, *e)) return v;
        return fallback;
    }

    bool KeyExists(std::string_view key) const { return Find(key) != nullptr; }
    bool DeleteKey(std::string_view key);
    void Clear() { entries_.clear(); }
    std::vector<std::string> GetKeys() const;
    std::size_t Size() const { return entries_.size(); }
    const Entries& AllEntries() const { return entries_; }
    std::optional<SaveKind> KindOf(std::string_view key) const;

    // Writes every key to the bound file, or to the file of `settings`. With no key in memory
    // nothing is written. False (logged) when the write failed or was refused.
    bool Sync();
    bool Sync(const SaveSettings& settings);
    // The same, with only the serialising done now: the file is written by the save writer's
    // worker (SaveWriter). False when refused at once (bad name, blocked file); a later write
    // failure is logged and reported by SaveWriter::Flush.
    bool SyncInBackground(const SaveSettings& settings);

    const SaveSettings& Settings() const { return settings_; }
    LoadResult LastLoad() const { return lastLoad_; }

    // Removes a save file together with its backup and temporary file (bad files stay).
    static bool DeleteFile(const SaveSettings& settings);
    static bool FileExists(const SaveSettings& settings);

    // The disk form. Parse checks everything and never throws: nullopt with `error` set on bad input.
    std::string Serialize() const;
    static std::string Serialize(const Entries& entries);
    static std::optional<Entries> Parse(std::string_view bytes, std::string& error);
    // Replaces the content by that of a disk form; false (content unchanged) when it is bad.
    bool LoadBytes(std::string_view bytes, std::string& error);

private:
    void Put(std::string_view key, Entry entry);
    const Entry* Find(std::string_view key) const;
    void LogKindMismatch(std::string_view key, SaveKind stored, SaveKind wanted) const;
    void LogBadValue(std::string_view key) const;
    void LoadFile();
    std::optional<std::filesystem::path> WritablePath(const SaveSettings& settings) const;

    template <class T>
    std::optional<T> Decode(std::string_view key, const Entry& e) const {
        constexpr SaveKind want = SaveCodec<T>::kind;
        // Widening reads are fine: an int read as int64, a float as double.
        bool match = e.kind == want || (want == SaveKind::Long && e.kind == SaveKind::Int) ||
                     (want == SaveKind::Double && e.kind == SaveKind::Float);
        if (!match) {
            LogKindMismatch(key, e.kind, want);
            return std::nullopt;
        }
        auto v = SaveCodec<T>::Decode(e.value);
        if (!v) LogBadValue(key);
        return v;
    }

    SaveSettings settings_;
    Entries entries_;
    LoadResult lastLoad_ = LoadResult::NotLoaded;
    std::optional<std::filesystem::path> blocked_; // a bad file that must not be overwritten
};

} // namespace engine
