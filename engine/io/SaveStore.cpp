/*
 * Holds saved values in memory as keyed JSON entries, each with its kind, and moves them to and
 * from one file with a backup. Loading flushes the pending background writes, then tries the main
 * file and after it the backup, and Parse accepts a file whole or not at all. Saving serialises
 * the entries to text and writes it at once or queues it with SaveWriter. A main file that can be
 * neither read nor moved aside is remembered in blocked_, and both ways of saving refuse to
 * overwrite it.
 */
#include "engine/io/SaveStore.h"

#include "engine/base/Debug.h"
#include "engine/base/Json.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/SaveWriter.h"

#include <array>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Parse accepts this number alone, so raising it makes files with the old number unreadable unless
// Parse learns to take them.
constexpr int kFormatVersion = 1;
constexpr const char* kVersionMember = "minekeep_save";
constexpr const char* kKeysMember = "keys";

// These names are written into save files. Renaming one makes Parse refuse files that use the old
// name, and a new SaveKind needs a row here to survive a save and load.
constexpr std::array<std::pair<SaveKind, const char*>, 9> kKindNames{{
    {SaveKind::Int, "int"},
    {SaveKind::Long, "long"},
    {SaveKind::Float, "float"},
    {SaveKind::Double, "double"},
    {SaveKind::Bool, "bool"},
    {SaveKind::String, "string"},
    {SaveKind::IntList, "int[]"},
    {SaveKind::RecordList, "records"},
    {SaveKind::NoList, "nolist"},
}};

// A field of a saved record: a scalar or a list of numbers; nothing deeper.
bool IsFieldValue(const Json& j) {
    if (j.is_number() || j.is_boolean() || j.is_string()) return true;
    if (!j.is_array()) return false;
    // An empty array passes. Fractions pass as well, since the exact element type is checked later
    // by the record's own codec.
    for (const auto& e : j)
        if (!e.is_number()) return false;
    return true;
}

// Checks one stored value against its kind and gives back its canonical form, so that what is
// in memory always re-encodes to the same bytes.
std::optional<Json> CanonicalValue(SaveKind kind, const Json& v) {
    // Decoding and encoding again both checks the value and normalises it. A stored value that
    // does not fit its kind gives nothing, which makes Parse refuse the file.
    switch (kind) {
    case SaveKind::Int:
        if (auto x = SaveCodec<std::int32_t>::Decode(v)) return SaveCodec<std::int32_t>::Encode(*x);
        return std::nullopt;
    case SaveKind::Long:
        if (auto x = SaveCodec<std::int64_t>::Decode(v)) return SaveCodec<std::int64_t>::Encode(*x);
        return std::nullopt;
    case SaveKind::Float:
        // The trip through float can change the digits: 0.1 becomes the nearest float and is kept
        // as 0.10000000149011612, the same number Encode gives for 0.1f.
        if (auto x = SaveCodec<float>::Decode(v)) return SaveCodec<float>::Encode(*x);
        return std::nullopt;
    case SaveKind::Double:
        if (auto x = SaveCodec<double>::Decode(v)) return SaveCodec<double>::Encode(*x);
        return std::nullopt;
    case SaveKind::Bool:
        if (v.is_boolean()) return v;
        return std::nullopt;
    case SaveKind::String:
        if (v.is_string()) return v;
        return std::nullopt;
    case SaveKind::IntList:
        if (auto x = SaveCodec<std::vector<std::int32_t>>::Decode(v)) return SaveCodec<std::vector<std::int32_t>>::Encode(*x);
        return std::nullopt;
    case SaveKind::RecordList:
        // Field kinds are known only to the record type; here the shape is checked.
        if (!v.is_array()) return std::nullopt;
        for (const auto& rec : v) {
            if (!rec.is_object()) return std::nullopt;
            for (const auto& [name, field] : rec.items())
                if (!IsFieldValue(field)) return std::nullopt;
        }
        return v;
    // This kind carries no data, so null is its one valid value.
    case SaveKind::NoList:
        if (v.is_null()) return v;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

const char* SaveKindName(SaveKind kind) {
    for (const auto& [k, name] : kKindNames)
        if (k == kind) return name;
    // Reached for a kind without a row in the table; SaveKindFromName does not know this text, so
    // it cannot be read back as a kind.
    return "?";
}

std::optional<SaveKind> SaveKindFromName(std::string_view name) {
    for (const auto& [k, n] : kKindNames)
        if (name == n) return k;
    return std::nullopt;
}

std::optional<fs::path> SaveSettings::FullPath() const {
    // The name is checked before it is joined, so a refused name never becomes a path. Callers
    // must handle the empty result.
    if (!Files::IsSafeName(fileName)) return std::nullopt;
    fs::path dir = folder.empty() ? DataFolder::Get() : folder;
    return dir / fileName;
}

SaveStore::SaveStore(SaveSettings settings, bool loadNow) : settings_(std::move(settings)) {
    if (loadNow) LoadFile();
}

// Replaces both value and kind when the key exists. The lookup comes first because emplace alone
// would leave an existing entry unchanged.
void SaveStore::Put(std::string_view key, Entry entry) {
    auto it = entries_.find(key);
    if (it != entries_.end()) it->second = std::move(entry);
    else entries_.emplace(std::string(key), std::move(entry));
}

// The pointer refers into entries_, so use it before the key is deleted or the entries are loaded
// again.
const SaveStore::Entry* SaveStore::Find(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

// Changes memory alone; the file keeps the key until a later save writes it.
bool SaveStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

std::vector<std::string> SaveStore::GetKeys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& [k, e] : entries_) keys.push_back(k);
    return keys;
}

std::optional<SaveKind> SaveStore::KindOf(std::string_view key) const {
    const Entry* e = Find(key);
    if (!e) return std::nullopt;
    return e->kind;
}

void SaveStore::LogKindMismatch(std::string_view key, SaveKind stored, SaveKind wanted) const {
    Debug::LogError("save key \"" + std::string(key) + "\" holds " + SaveKindName(stored) + ", read as " +
                    SaveKindName(wanted) + "; using the default");
}

void SaveStore::LogBadValue(std::string_view key) const {
    Debug::LogError("save key \"" + std::string(key) + "\" holds a value that does not fit its type; using the default");
}

std::string SaveStore::Serialize() const { return Serialize(entries_); }

std::string SaveStore::Serialize(const Entries& entries) {
    // Written entry by entry (one key a line) instead of through a copy of the whole tree:
    // the autosave runs every few seconds.
    bool replaced = false;
    // dump throws type_error on invalid UTF-8, and the second call writes the replacement
    // character instead. The flag is shared by keys and values, so one warning covers the whole
    // save.
    auto text = [&replaced](const Json& j) {
        try {
            return j.dump();
        } catch (const Json::type_error&) {
            // Text that is not UTF-8 has no JSON form; keep the rest of the save rather than nothing.
            replaced = true;
            return j.dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    };
    std::string out;
    out.reserve(64 + entries.size() * 64);
    out += "{\n\t\"";
    out += kVersionMember;
    out += "\": ";
    out += std::to_string(kFormatVersion);
    out += ",\n\t\"";
    out += kKeysMember;
    out += "\": {";
    bool first = true;
    for (const auto& [k, e] : entries) {
        // The separator goes before an entry, so no comma trails the last one. A key gold with the
        // int 5 gives the line "gold": {"type": "int", "value": 5}.
        out += first ? "\n\t\t" : ",\n\t\t";
        first = false;
        // Going through Json quotes and escapes the key, so a quote or newline in it cannot break
        // the layout.
        out += text(Json(k));
        out += ": {\"type\": \"";
        out += SaveKindName(e.kind);
        out += "\", \"value\": ";
        out += text(e.value);
        out += '}';
    }
    // With no entries the brace opened above is closed on the same line, giving "keys": {}.
    out += first ? "}\n}\n" : "\n\t}\n}\n";
    if (replaced) Debug::LogWarning("save holds text that is not UTF-8; invalid bytes written as U+FFFD");
    return out;
}

// Builds the entries in a local table and returns them only when every key passed; one bad key
// refuses the whole file. On failure error says why, naming the key where there is one.
std::optional<SaveStore::Entries> SaveStore::Parse(std::string_view bytes, std::string& error) {
    std::string why;
    std::optional<Json> parsed = ParseJson(bytes, &why);
    if (!parsed) {
        error = "not valid JSON: " + why;
        return std::nullopt;
    }
    const Json& root = *parsed;
    if (!root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    auto ver = root.find(kVersionMember);
    // The integer test comes before the comparison, so a version stored as 1.0 or as text is
    // refused even though 1.0 would compare equal.
    if (ver == root.end() || !ver->is_number_integer() || *ver != kFormatVersion) {
        error = "unknown format version";
        return std::nullopt;
    }
    auto keys = root.find(kKeysMember);
    if (keys == root.end() || !keys->is_object()) {
        error = "no key table";
        return std::nullopt;
    }
    Entries out;
    for (const auto& [key, item] : keys->items()) {
        if (!item.is_object()) {
            error = "key \"" + key + "\": not an object";
            return std::nullopt;
        }
        auto type = item.find("type");
        auto value = item.find("value");
        if (type == item.end() || !type->is_string() || value == item.end()) {
            error = "key \"" + key + "\": no type or value";
            return std::nullopt;
        }
        auto kind = SaveKindFromName(type->get_ref<const std::string&>());
        if (!kind) {
            error = "key \"" + key + "\": unknown type";
            return std::nullopt;
        }
        auto canonical = CanonicalValue(*kind, *value);
        if (!canonical) {
            error = "key \"" + key + "\": value does not fit type " + SaveKindName(*kind);
            return std::nullopt;
        }
        // The canonical value is stored, not the one read, so loaded entries have the same form as
        // freshly encoded ones.
        out.emplace(key, Entry{*kind, std::move(*canonical)});
    }
    return out;
}

// On failure the current entries stay as they were. The load result and the blocked path are not
// touched in either case.
bool SaveStore::LoadBytes(std::string_view bytes, std::string& error) {
    auto parsed = Parse(bytes, error);
    if (!parsed) return false;
    entries_ = std::move(*parsed);
    return true;
}

void SaveStore::LoadFile() {
    SaveWriter::Flush();  // read what was last saved, not what a queued snapshot will replace
    // Earlier state is dropped before the name check, so a failed load leaves an empty store
    // rather than values from a previous file.
    entries_.clear();
    blocked_.reset();
    auto path = settings_.FullPath();
    if (!path) {
        Debug::LogError("save file name \"" + settings_.fileName + "\" is not a plain file name; nothing is read or written");
        lastLoad_ = LoadResult::Blocked;
        return;
    }

    // Reads one candidate; a bad one is moved aside. Returns true when it gave the entries.
    auto tryRead = [&](const fs::path& file, bool& existed) -> bool {
        auto r = AtomicFile::Read(file);
        existed = r.status != AtomicFile::ReadStatus::Missing;
        if (r.status == AtomicFile::ReadStatus::Missing) return false;
        // Starts with the read error; when the bytes were read but did not parse, Parse replaces
        // it with its own reason.
        std::string error = r.error;
        if (r.status == AtomicFile::ReadStatus::Ok) {
            if (auto parsed = Parse(r.bytes, error)) {
                entries_ = std::move(*parsed);
                return true;
            }
        }
        Debug::LogError("save file " + file.string() + " is unreadable (" + error + ")");
        // Moving the bad file away keeps its contents for inspection and frees the name for the
        // next save.
        if (auto aside = AtomicFile::MoveAside(file)) {
            Debug::LogError("kept the unreadable save file as " + aside->string());
        } else if (file == *path) {
            Debug::LogError("could not move " + file.string() + " aside; it will not be written");
            blocked_ = file;
        }
        return false;
    };

    bool mainExisted = false;
    if (tryRead(*path, mainExisted)) {
        lastLoad_ = LoadResult::Loaded;
        return;
    }
    bool backupExisted = false;
    fs::path backup = AtomicFile::BackupPath(*path);
    // A restored backup does not lift a block set for the main file: the values are usable, but
    // saving to that path is still refused.
    if (tryRead(backup, backupExisted)) {
        Debug::LogWarning("save file " + path->string() + (mainExisted ? " was bad" : " was missing") +
                          "; restored the backup");
        lastLoad_ = LoadResult::FromBackup;
        return;
    }
    // Blocked is tested first because a blocked main file also counts as existing and would
    // otherwise be reported as Corrupt. Missing means that neither file was there.
    if (blocked_) lastLoad_ = LoadResult::Blocked;
    else if (mainExisted || backupExisted) lastLoad_ = LoadResult::Corrupt;
    else lastLoad_ = LoadResult::Missing;
}

bool SaveStore::Sync() { return Sync(settings_); }

std::optional<fs::path> SaveStore::WritablePath(const SaveSettings& settings) const {
    auto path = settings.FullPath();
    if (!path) {
        Debug::LogError("save file name \"" + settings.fileName + "\" is not a plain file name; not written");
        return std::nullopt;
    }
    // The block holds for that one path, so saving under settings that name another file still
    // works.
    if (blocked_ && *blocked_ == *path) {
        Debug::LogError("save file " + path->string() + " could not be read or moved aside; not overwritten");
        return std::nullopt;
    }
    return path;
}

bool SaveStore::Sync(const SaveSettings& settings) {
    // An empty store writes nothing and counts as success, so a file already on disk stays as it
    // is; DeleteFile is the way to remove it.
    if (entries_.empty()) return true;
    auto path = WritablePath(settings);
    if (!path) return false;
    SaveWriter::Flush();  // an older snapshot still queued must not land after this one
    return AtomicFile::Write(*path, Serialize(), /*keepBackup=*/true);
}

// True means the snapshot was queued, not that it reached the disk. The text is built here, before
// the call returns, so later changes to the entries do not affect it.
bool SaveStore::SyncInBackground(const SaveSettings& settings) {
    if (entries_.empty()) return true;
    auto path = WritablePath(settings);
    if (!path) return false;
    SaveWriter::Write(std::move(*path), Serialize(), /*keepBackup=*/true);
    return true;
}

bool SaveStore::DeleteFile(const SaveSettings& settings) {
    auto path = settings.FullPath();
    if (!path) return false;
    SaveWriter::Flush();  // a queued snapshot would bring the file back
    bool ok = true;
    // The backup has to go too, or the next LoadFile would restore the deleted save from it.
    for (const fs::path& p : {*path, AtomicFile::BackupPath(*path), AtomicFile::TempPath(*path)}) {
        std::error_code ec;
        // Removing a file that is not there sets no error, so deleting twice still succeeds. After
        // a real failure the loop goes on to the remaining files.
        fs::remove(p, ec);
        if (ec) {
            Debug::LogError("cannot delete " + p.string() + ": " + ec.message());
            ok = false;
        }
    }
    return ok;
}

bool SaveStore::FileExists(const SaveSettings& settings) {
    // Flushing first lets a save that is still queued count as existing.
    SaveWriter::Flush();
    auto path = settings.FullPath();
    std::error_code ec;
    // Looks at the main file alone, so the result can be false while LoadFile could still restore
    // a backup. The error_code overload reports a failed check as false instead of throwing.
    return path && fs::exists(*path, ec);
}

} // namespace engine
