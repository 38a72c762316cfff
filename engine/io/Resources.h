#pragma once
// Packaged resources by path under the asset root ("scenes/SampleScene", "skills/fireball").
// Paths use '/', carry no extension (the known extensions are tried: .json, .bytes, .txt, then
// the path as given) and match case-insensitively when no exact file exists. Absolute paths and
// ".." are refused. A missing resource is logged with its path and gives nothing. Tables name
// paths as "Skills/..." while the folders are lower case: every cache and registry keys paths by
// Key(), so two spellings of one path share one entry.
//
// The asset root defaults to the build's assets/ folder (tests); the executable sets it from
// --assets or from its own location.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Resources {
public:
    static const std::filesystem::path& root();
    static void SetRoot(std::filesystem::path root);
    // The compiled-in default (<build>/assets).
    static std::filesystem::path DefaultRoot();

    // The file a resource path names, if there is one (quiet).
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    static bool Exists(std::string_view path) { return Resolve(path).has_value(); }

    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
    // Parsed once and cached; a parse error is logged with the path and gives null.
    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);

    // Typed assets (sprites, clips...): a module registers a loader for its type; Load caches the
    // result per path until UnloadUnusedAssets. A loader returns null for a missing asset.
    template <class T>
    static void RegisterLoader(std::function<std::shared_ptr<T>(std::string_view path)> loader) {
        RegisterLoaderErased(std::type_index(typeid(T)),
                             [loader](std::string_view p) -> std::shared_ptr<void> { return loader(p); });
    }
    // A loader for assets stored as JSON: fromJson(document, name) where name is the path's last
    // part ("skeletons/hero_01" -> "hero_01").
    template <class T, class FromJson>
    static void RegisterJsonLoader(FromJson fromJson) {
        RegisterLoader<T>([fromJson](std::string_view p) -> std::shared_ptr<T> {
            auto doc = LoadJson(p);
            if (!doc) return nullptr;
            return fromJson(*doc, std::string(FileName(p)));
        });
    }
    // The one form a path is compared in: ASCII lower case, repeated and trailing '/' dropped.
    static std::string Key(std::string_view path);
    // The last part of a resource path.
    static std::string_view FileName(std::string_view path) {
        auto slash = path.rfind('/');
        return slash == std::string_view::npos ? path : path.substr(slash + 1);
    }
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), path));
    }

    // Drops cached assets nobody else holds.
    static void UnloadUnusedAssets();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(std::string_view)>;
    static void RegisterLoaderErased(std::type_index type, ErasedLoader loader);
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
};

} // namespace engine
