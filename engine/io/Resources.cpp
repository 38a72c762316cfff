/*
 * Finds, reads and caches assets under one root folder. A path is checked to stay below the root,
 * resolved to a file by trying extensions and then ignoring case, and read whole. Parsed JSON and
 * typed assets are cached under a normalised key, the latter built by loaders registered per type.
 * The caches, loaders and root share one state object, which also serves the scene manager's
 * reader installed at start-up.
 */
#include "engine/io/Resources.h"

#include "engine/io/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "engine/base/Json.h"
#include "engine/core/SceneManager.h"

#ifndef MK_DEFAULT_ASSET_ROOT
#define MK_DEFAULT_ASSET_ROOT "assets"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

struct ResourceState {
    fs::path root = MK_DEFAULT_ASSET_ROOT;
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> json;
    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(std::string_view)>> loaders;
    // The type is part of the key, so one path can be cached as several asset types side by side.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
};

ResourceState& S() {
    // Built on first use, so it is ready even for code that runs during static initialisation.
    static ResourceState s;
    return s;
}

// Resource paths stay inside the asset root.
bool SafePath(std::string_view path) {
    // A leading '/' would make the later join with the root drop the root.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound includes size() so that "a/" ends with one empty part, for which substr is still
    // valid. Only a whole part is compared: "a/../b" is refused at its second part, while "a..b"
    // passes.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string_view part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

// Scenes take their designer values from "scenes/<Name>" under the asset root. The scene manager
// lies below io and cannot look here: every program that links the asset root installs the reader.
std::optional<nlohmann::json> ReadSceneValues(const std::string& name) {
    std::string path = "scenes/" + name;
    // Scenes without values are normal, and LoadJson would log the missing file as an error.
    if (!Resources::Exists(path)) return std::nullopt;
    auto j = Resources::LoadJson(path);
    if (!j) return std::nullopt;
    return *j;
}
// The constant exists for its initialiser, which installs the reader during static initialisation;
// the comma expression gives it a value.
[[maybe_unused]] const bool g_sceneValuesReader = (SceneManager::SetValuesReader(ReadSceneValues), true);

bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Walks the path one segment at a time, matching names case-insensitively.
std::optional<fs::path> FindIgnoringCase(const fs::path& root, std::string_view rel) {
    fs::path cur = root;
    size_t start = 0;
    while (true) {
        size_t end = rel.find('/', start);
        std::string_view part = rel.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        bool last = end == std::string_view::npos;
        // Empty parts and "." leave the folder as it is, so "a//b" and "a/./b" both lead to "a/b".
        if (!part.empty() && part != ".") {
            std::error_code ec;
            fs::directory_iterator it(cur, ec), endIt;
            if (ec) return std::nullopt;
            std::optional<fs::path> match;
            for (; it != endIt; it.increment(ec)) {
                if (ec) return std::nullopt;
                // If two names differ only in case, the first one the directory yields wins, and
                // that order is not defined.
                if (IEquals(it->path().filename().string(), part)) {
                    match = it->path();
                    break;
                }
            }
            if (!match) return std::nullopt;
            cur = *match;
        }
        if (last) break;
        start = end + 1;
    }
    // The last part may have matched a folder, which does not count as a resource.
    return IsFile(cur) ? std::optional<fs::path>(cur) : std::nullopt;
}

// Tried in this order, so a name that is already complete wins over the same name with an
// extension added.
const char* const kExtensions[] = {"", ".json", ".bytes", ".txt"};

}  // namespace

const fs::path& Resources::root() { return S().root; }

void Resources::SetRoot(fs::path root) {
    ResourceState& s = S();
    s.root = std::move(root);
    // Entries are keyed by path without the root, so old ones would answer for files of the new
    // root. Loaders stay, since they belong to types and not to files.
    s.json.clear();
    s.assets.clear();
}

std::string Resources::Key(std::string_view path) {
    std::string key;
    key.reserve(path.size());
    for (char c : path) {
        // Doubled slashes shrink to one and a trailing slash goes, so "Data//Items/" and
        // "data/items" share the key "data/items". Extensions are kept: "items" and "items.json"
        // are cached apart.
        if (c == '/' && !key.empty() && key.back() == '/') continue;
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (!key.empty() && key.back() == '/') key.pop_back();
    return key;
}

fs::path Resources::DefaultRoot() { return MK_DEFAULT_ASSET_ROOT; }

std::optional<fs::path> Resources::Resolve(std::string_view path) {
    if (!SafePath(path)) return std::nullopt;
    const fs::path& root = S().root;
    // The exact spelling is tried with every extension before any folder is scanned, which is
    // cheaper and lets an exact match win. For "Data/Items" with only "data/items.json" on a
    // case-sensitive disk, this loop finds nothing and the next one succeeds at ".json".
    for (const char* ext : kExtensions) {
        fs::path p = root / (std::string(path) + ext);
        if (IsFile(p)) return p;
    }
    for (const char* ext : kExtensions)
        if (auto p = FindIgnoringCase(root, std::string(path) + ext)) return p;
    return std::nullopt;
}

namespace {

// The whole file behind a resource path, or nothing (logged).
std::optional<std::string> ReadResource(std::string_view path) {
    // Resolve makes the same check but returns nothing for both causes; testing here gives a
    // refused path its own message.
    if (!SafePath(path)) {
        Debug::LogError("Resource path refused (must stay under the asset root): " + std::string(path));
        return std::nullopt;
    }
    auto file = Resources::Resolve(path);
    if (!file) {
        Debug::LogError("Resource not found: " + std::string(path));
        return std::nullopt;
    }
    AtomicFile::ReadResult r = AtomicFile::Read(*file);
    if (r.status != AtomicFile::ReadStatus::Ok) {
        Debug::LogError("Resource could not be read: " + std::string(path) + (r.error.empty() ? "" : ": " + r.error));
        return std::nullopt;
    }
    return std::move(r.bytes);
}

}  // namespace

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    // Unlike LoadText, this keeps a leading byte order mark, so callers get the file's exact
    // bytes.
    auto bytes = ReadResource(path);
    if (!bytes) return std::nullopt;
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto text = ReadResource(path);
    if (!text) return std::nullopt;
    // A UTF-8 byte order mark is not part of the text.
    if (text->size() >= 3 && static_cast<unsigned char>((*text)[0]) == 0xEF &&
        static_cast<unsigned char>((*text)[1]) == 0xBB && static_cast<unsigned char>((*text)[2]) == 0xBF)
        text->erase(0, 3);
    return text;
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path) {
    ResourceState& s = S();
    std::string key = Key(path);
    auto it = s.json.find(key);
    // A hit returns the same shared object without touching the disk. Failures are not cached, so
    // a missing or invalid file is read and logged again on the next call.
    if (it != s.json.end()) return it->second;
    auto text = LoadText(path);
    if (!text) return nullptr;
    std::string error;
    auto parsed = ParseJson(*text, &error);
    if (!parsed) {
        Debug::LogError("Resource is not valid JSON: " + std::string(path) + ": " + error);
        return nullptr;
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(*parsed));
    s.json[key] = shared;
    return shared;
}

void Resources::RegisterLoaderErased(std::type_index type, ErasedLoader loader) {
    S().loaders[type] = std::move(loader);
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    ResourceState& s = S();
    auto key = std::make_pair(type, Key(path));
    auto it = s.assets.find(key);
    if (it != s.assets.end()) return it->second;
    auto l = s.loaders.find(type);
    if (l == s.loaders.end()) {
        Debug::LogError("No resource loader for this asset type (path " + std::string(path) + ")");
        return nullptr;
    }
    // The loader gets the path as the caller wrote it, not the lower-case key. A null result is
    // passed on and not cached, so the next call runs the loader again.
    auto asset = l->second(path);
    if (!asset) return nullptr;
    s.assets[key] = asset;
    return asset;
}

// A use count of 1 means that only the cache still holds the entry. Assets go before JSON so that
// a document held only by a dropped asset is released in the same call.
void Resources::UnloadUnusedAssets() {
    ResourceState& s = S();
    for (auto it = s.assets.begin(); it != s.assets.end();)
        it = it->second.use_count() <= 1 ? s.assets.erase(it) : std::next(it);
    for (auto it = s.json.begin(); it != s.json.end();)
        it = it->second.use_count() <= 1 ? s.json.erase(it) : std::next(it);
}

} // namespace engine
