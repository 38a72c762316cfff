#pragma once
// Templates ("prefabs") by resource path. Instantiate builds a fresh object tree every time:
//   1. a C++ builder registered for the exact path;
//   2. else a JSON kind registered for the path's folder ("skills/"): its builder gets the parsed
//      resource <path>.json;
//   3. else a generic JSON object tree at <path>.json:
//        {"name": "Orc", "layer": 8, "tag": "Enemy", "active": true,
//         "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//         "components": [{"type": "Health", "enabled": true, "fields": {"max": 10}}],
//         "children": [ ... ]}
//      with component classes created by name through TypeRegistry. Fields are set once the
//      whole tree exists, so a reference field (engine/core/RefField.h) may name any object of
//      the template by path ("Body/Hand") or by name. Builders run with the same resolver.
// The tree is complete before any Awake runs. A missing template is logged with its path and
// gives null.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class Transform;
struct Quaternion;
struct Vector3;

class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;
    using JsonBuilder = std::function<void(GameObject& root, const nlohmann::json& data)>;

    static void Register(std::string path, Builder builder);
    // Every template under folder (e.g. "skills") is built from its JSON by this builder.
    static void RegisterJsonKind(std::string folder, JsonBuilder builder);
    // Every template under folder is its root with one component of the registered class, whose
    // fields the JSON object sets by name (lists of actions by class, nested objects, curves,
    // references into the tree): content of that kind needs no parser of its own.
    static void RegisterComponentKind(std::string folder, std::string className);
    static bool Exists(std::string_view path);
    static void Clear();

    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    // Placed at a world position and rotation before any Awake runs.
    static GameObject* Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    // Builds a generic JSON object tree (format above) under parent.
    static GameObject* BuildFromJson(const nlohmann::json& tree, Transform* parent = nullptr);

private:
    static GameObject* Build(std::string_view path, Transform* parent, const Vector3* position,
                             const Quaternion* rotation);
};

} // namespace engine
