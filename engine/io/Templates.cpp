#include "engine/io/Templates.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSystem.h"
#include "engine/io/Resources.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

struct TemplateState {
    std::unordered_map<std::string, Templates::Builder> builders;
    std::vector<std::pair<std::string, Templates::JsonBuilder>> kinds;  // folder prefix with '/'
};

TemplateState& T() {
    static TemplateState t;
    return t;
}

std::string LastSegment(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

const Templates::JsonBuilder* KindFor(std::string_view path) {
    const Templates::JsonBuilder* best = nullptr;
    size_t bestLen = 0;
    for (auto& [prefix, fn] : T().kinds)
        if (path.size() > prefix.size() && path.substr(0, prefix.size()) == prefix && prefix.size() > bestLen) {
            best = &fn;
            bestLen = prefix.size();
        }
    return best;
}

bool ReadVector(const nlohmann::json& tree, const char* key, Vector3& out) {
    auto it = tree.find(key);
    if (it == tree.end()) return true;
    return detail::FieldCodec<Vector3>::Set(out, *it);
}

void BuildNode(const nlohmann::json& tree, GameObject& go, const std::string& where) {
    if (auto it = tree.find("name"); it != tree.end() && it->is_string()) go.SetName(it->get<std::string>());
    if (auto it = tree.find("layer"); it != tree.end()) {
        // Read wide: a value past int would wrap into a valid layer.
        std::int64_t layer = -1;
        if (it->is_number_unsigned())
            layer = static_cast<std::int64_t>(std::min<std::uint64_t>(it->get<std::uint64_t>(), 32));
        else if (it->is_number_integer())
            layer = it->get<std::int64_t>();
        if (layer >= 0 && layer <= 31)
            go.SetLayer(static_cast<int>(layer));
        else
            Debug::LogError("Template " + where + ": layer must be an integer 0..31 (got " + it->dump() + ")");
    }
    if (auto it = tree.find("tag"); it != tree.end() && it->is_string()) go.SetTag(it->get<std::string>());
    Vector3 p = go.transform().localPosition(), e, s = go.transform().localScale();
    if (!ReadVector(tree, "position", p) || !ReadVector(tree, "rotation", e) || !ReadVector(tree, "scale", s))
        Debug::LogError("Template " + where + ": position, rotation and scale must be [x, y, z]");
    go.transform().SetLocalPositionAndRotation(p, Quaternion::Euler(e));
    go.transform().SetLocalScale(s);
    if (auto it = tree.find("components"); it != tree.end()) {
        if (!it->is_array()) {
            Debug::LogError("Template " + where + ": components must be an array");
        } else {
            for (auto& c : *it) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                    Debug::LogError("Template " + where + ": a component needs a \"type\"");
                    continue;
                }
                Component* comp = go.AddComponent(c["type"].get<std::string>());
                if (!comp) continue;
                if (auto f = c.find("fields"); f != c.end()) TypeRegistry::ApplyFields<Component>(*comp, *f);
                if (auto en = c.find("enabled"); en != c.end() && en->is_boolean())
                    if (auto* b = dynamic_cast<Behaviour*>(comp)) b->SetEnabled(en->get<bool>());
            }
        }
    }
    if (auto it = tree.find("children"); it != tree.end()) {
        if (!it->is_array()) {
            Debug::LogError("Template " + where + ": children must be an array");
        } else {
            for (auto& child : *it) {
                if (!child.is_object()) {
                    Debug::LogError("Template " + where + ": a child must be an object");
                    continue;
                }
                GameObject* c = GameObject::Create("GameObject", &go.transform());
                BuildNode(child, *c, where);
            }
        }
    }
    // Inactive last, so the whole subtree exists first.
    if (auto it = tree.find("active"); it != tree.end() && it->is_boolean()) go.SetActive(it->get<bool>());
}

}  // namespace

void Templates::Register(std::string path, Builder builder) { T().builders[std::move(path)] = std::move(builder); }

void Templates::RegisterJsonKind(std::string folder, JsonBuilder builder) {
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    folder += '/';
    for (auto& [prefix, fn] : T().kinds)
        if (prefix == folder) {
            fn = std::move(builder);
            return;
        }
    T().kinds.emplace_back(std::move(folder), std::move(builder));
}

bool Templates::Exists(std::string_view path) {
    if (T().builders.count(std::string(path))) return true;
    return Resources::Exists(path);
}

void Templates::Clear() { T() = TemplateState{}; }

GameObject* Templates::Instantiate(std::string_view path, Transform* parent, bool worldPositionStays) {
    (void)worldPositionStays;  // a fresh template has no world placement of its own to keep
    return Build(path, parent, nullptr, nullptr);
}

GameObject* Templates::Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent) {
    return Build(path, parent, &position, &rotation);
}

GameObject* Templates::Build(std::string_view path, Transform* parent, const Vector3* position,
                             const Quaternion* rotation) {
    std::string key(path);
    auto b = T().builders.find(key);
    const JsonBuilder* kind = b == T().builders.end() ? KindFor(path) : nullptr;
    std::shared_ptr<const nlohmann::json> data;
    if (b == T().builders.end()) {
        if (!Resources::Exists(path)) {
            Debug::LogError("Template not found: " + key);
            return nullptr;
        }
        data = Resources::LoadJson(path);
        if (!data) return nullptr;  // logged by Resources
        if (!kind && !data->is_object()) {
            Debug::LogError("Template " + key + " is not a JSON object tree");
            return nullptr;
        }
    }
    ObjectSystem::Dispatch guard;
    GameObject* go = nullptr;
    Ref<GameObject> ref;
    {
        ObjectSystem::Batch batch;  // Awake once the whole tree exists
        go = GameObject::Create(LastSegment(path), parent);
        ref = go;
        try {
            if (b != T().builders.end())
                b->second(*go);
            else if (kind)
                (*kind)(*go, *data);
            else
                BuildNode(*data, *go, key);
        } catch (const std::exception& e) {
            Debug::LogError("Exception while building template " + key + ": " + e.what());
        }
        if (position && ref) ref->transform().SetPositionAndRotation(*position, *rotation);
    }
    return ref.Get();
}

GameObject* Templates::BuildFromJson(const nlohmann::json& tree, Transform* parent) {
    if (!tree.is_object()) {
        Debug::LogError("Template tree must be a JSON object");
        return nullptr;
    }
    ObjectSystem::Dispatch guard;
    Ref<GameObject> ref;
    {
        ObjectSystem::Batch batch;
        GameObject* go = GameObject::Create("GameObject", parent);
        ref = go;
        BuildNode(tree, *go, "(inline)");
    }
    return ref.Get();
}

GameObject* Object::Instantiate(std::string_view templatePath, Transform* parent, bool worldPositionStays) {
    return Templates::Instantiate(templatePath, parent, worldPositionStays);
}

GameObject* Object::Instantiate(std::string_view templatePath, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    return Templates::Instantiate(templatePath, position, rotation, parent);
}

} // namespace engine
