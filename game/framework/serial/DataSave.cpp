/*
 * Keeps each object as a tag file and a data file, and encodes and checks the bytes of both.
 * Saving writes the tag file, then the data file; loading reads the tag first, because the data
 * file's name is built from it. Both files open with the header that Begin writes and Expect
 * verifies. Read failures stick in the Reader, so a caller can decode on and test once at the end.
 */
#include "framework/serial/DataSave.h"

#include "engine/base/Debug.h"

namespace GF {

namespace {

constexpr std::uint8_t kMagic[4] = {'M', 'K', 'D', 'S'};
// Compared for equality: a file with another version is refused, not converted.
constexpr std::uint8_t kVersion = 1;
// A tag, a signature or a text field longer than this is a damaged file.
constexpr std::uint32_t kMaxText = 1u << 20;

engine::Files Root() { return engine::Files::InDataFolder(); }

std::string TagFileName(std::string_view name) { return std::string(name) + ".dat"; }
// The tag becomes the extension: "RewardItems" and "Array" give "RewardItems.Array". A tag read
// from disk must have passed IsPlainTag before it gets here.
std::string DataFileName(std::string_view name, std::string_view tag) {
    return std::string(name) + "." + std::string(tag);
}

}  // namespace

namespace detail {

void Writer::U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Writer::U64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Writer::Text(std::string_view s) {
    U32(static_cast<std::uint32_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
}

// Compares with what is left instead of adding n to the position, so a huge n cannot wrap around.
// On failure the position stays put and later reads fail too.
bool Reader::Need(std::size_t n) {
    if (!ok_ || left() < n) {
        ok_ = false;
        return false;
    }
    return true;
}
// A failed read gives 0, which looks like a stored 0; ok() tells them apart.
std::uint8_t Reader::U8() { return Need(1) ? bytes_[pos_++] : 0; }
std::uint32_t Reader::U32() {
    if (!Need(4)) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes_[pos_++]) << (8 * i);
    return v;
}
std::uint64_t Reader::U64() {
    if (!Need(8)) return 0;
    std::uint64_t v = 0;
    // The byte is widened before the shift, since shifting a promoted int by 32 or more is
    // undefined.
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(bytes_[pos_++]) << (8 * i);
    return v;
}
std::string Reader::Text() {
    std::uint32_t n = U32();
    if (!ok_ || n > kMaxText || !Need(n)) {
        // Needed for a count above kMaxText, where no read has failed yet.
        ok_ = false;
        return {};
    }
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return s;
}

}  // namespace detail

// Dots and slashes are refused, so a tag cannot add a path step. The explicit ranges keep the test
// independent of the locale.
bool DataSave::IsPlainTag(std::string_view tag) {
    if (tag.empty() || tag.size() > 128) return false;
    for (char c : tag)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// For a tag file, whose signature is "string", the header takes 4 + 1 + 4 + 6 = 15 bytes.
void DataSave::Begin(detail::Writer& w, const std::string& signature) {
    for (std::uint8_t b : kMagic) w.U8(b);
    w.U8(kVersion);
    w.Text(signature);
}

// On success the reader stands at the first byte of the value. An empty file already fails at the
// first magic byte, because U8 then gives 0.
bool DataSave::Expect(detail::Reader& r, const std::string& signature, std::string_view name) {
    for (std::uint8_t b : kMagic)
        if (r.U8() != b) {
            Damaged(name, "not an object file");
            return false;
        }
    if (r.U8() != kVersion) {
        Damaged(name, "unknown version");
        return false;
    }
    std::string stored = r.Text();
    // Tested before the comparison, or a truncated signature would be reported as a different
    // type.
    if (!r.ok()) {
        Damaged(name, "cut short");
        return false;
    }
    // A record's signature lists its field names and types in order, so renaming, reordering or
    // retyping a field makes earlier files unreadable.
    if (stored != signature) {
        Damaged(name, "holds " + stored + ", not " + signature);
        return false;
    }
    return true;
}

void DataSave::Damaged(std::string_view name, std::string_view why) {
    engine::Debug::LogError("DataSave " + std::string(name) + ": " + std::string(why));
}

bool DataSave::WriteFiles(std::string_view name, const std::string& tag, const std::vector<std::uint8_t>& tagBytes,
                          const std::vector<std::uint8_t>& dataBytes) {
    engine::Files files = Root();
    // Both names are checked before any folder or file is touched.
    if (!engine::Files::IsSafeName(TagFileName(name)) || !engine::Files::IsSafeName(DataFileName(name, tag)) ||
        name.empty()) {
        engine::Debug::LogError("DataSave: not a plain file name: " + std::string(name));
        return false;
    }
    if (!files.EnsureFolder(kTagFolder) || !files.EnsureFolder(kDataFolder)) {
        engine::Debug::LogError("DataSave: cannot create the folders in " + files.Root().string());
        return false;
    }
    if (!files.WriteBytes(kTagFolder, TagFileName(name), tagBytes) ||
        !files.WriteBytes(kDataFolder, DataFileName(name, tag), dataBytes)) {
        engine::Debug::LogError("DataSave: cannot write " + std::string(name));
        return false;
    }
    return true;
}

std::string DataSave::DataExt(std::string_view name) {
    engine::Files files = Root();
    // An absent tag file is the normal "never saved" case and is not logged.
    if (!engine::Files::IsSafeName(TagFileName(name)) || !files.Exists(kTagFolder, TagFileName(name))) return {};
    std::optional<std::vector<std::uint8_t>> bytes = files.ReadBytes(kTagFolder, TagFileName(name), 64 * 1024);
    if (!bytes) {
        Damaged(name, "the tag file cannot be read");
        return {};
    }
    return TagFromBytes(*bytes, name);
}

std::string DataSave::TagFromBytes(const std::vector<std::uint8_t>& bytes, std::string_view name) {
    detail::Reader r(bytes);
    if (!Expect(r, detail::Signature<std::string>(), name)) return {};
    std::string tag = r.Text();
    // Leftover bytes are refused just like missing ones.
    if (!r.ok() || !r.atEnd()) {
        Damaged(name, "the tag file is cut short");
        return {};
    }
    if (!IsPlainTag(tag)) {
        Damaged(name, "the tag is not a plain type name");
        return {};
    }
    return tag;
}

// Does not compare the tag with the type the caller wants; FromBytes settles that by the
// signature.
std::optional<std::vector<std::uint8_t>> DataSave::ReadData(std::string_view name) {
    std::string tag = DataExt(name);
    if (tag.empty()) return std::nullopt;
    engine::Files files = Root();
    const std::string file = DataFileName(name, tag);
    if (!files.Exists(kDataFolder, file)) {
        engine::Debug::LogError("Doesn't Exit:/" + std::string(kDataFolder) + "/" + file);
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> bytes = files.ReadBytes(kDataFolder, file);
    if (!bytes) Damaged(name, "the data file cannot be read");
    return bytes;
}

// Looks at the tag file alone, so true does not promise that Load will succeed.
bool DataSave::Exit(std::string_view name) {
    if (!engine::Files::IsSafeName(TagFileName(name))) return false;
    return Root().Exists(kTagFolder, TagFileName(name));
}

void DataSave::Delete(std::string_view name) {
    if (!engine::Files::IsSafeName(TagFileName(name))) return;
    // Read before the tag file is deleted, as it is needed to name the data file. With an empty
    // tag, no data file is removed.
    std::string tag = DataExt(name);
    engine::Files files = Root();
    files.Delete(kTagFolder, TagFileName(name));
    if (!tag.empty()) files.Delete(kDataFolder, DataFileName(name, tag));
}

void DataSave::DeleteAllData() {
    engine::Files files = Root();
    files.DeleteAllIn(kTagFolder);
    files.DeleteAllIn(kDataFolder);
}

}  // namespace GF
