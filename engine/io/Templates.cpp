/*
 * Turns a template path into a live object tree, by a registered C++ builder, a folder's JSON
 * builder or a generic JSON tree. Both Instantiate forms end in Build, which picks the source,
 * opens a batch, creates the root and hands it to the builder. Generic trees take two passes:
 * BuildNode creates objects and components, then BuildTree sets fields, enabled flags and inactive
 * states, when references can be resolved. Registrations live in one shared state until Clear. The
 * batch must close after the build and the placement, because components wake at that point.
 */
#include "engine/io/Templates.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSystem.h"
#include "engine/core/RefField.h"
#include "engine/io/Resources.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

// Paths are keyed by Resources::Key, so "Skills/fire" finds what "skills/fire" registered.
struct TemplateState {
    std::unordered_map<std::string, Templates::Builder> builders;
    // Order does not matter here, as KindFor scans the list for the longest match.
    std::vector<std::pair<std::string, Templates::JsonBuilder>> kinds;  // folder prefix with '/'
    // Holds normalised keys, so two spellings of one missing path log a single error.
    std::unordered_set<std::string> missing;  // logged once each
};

// Built on the first call, so registrations made during the static initialisation of other source
// files find it ready.
TemplateState& T() {
    static TemplateState t;
    return t;
}

// "skills/fire" gives "fire"; a path without a slash is returned whole.
std::string LastSegment(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Picks the longest registered folder that holds the path, or null. With "skills/" and
// "skills/fire/" registered, "skills/fire/bolt" matches both, and the second wins with 12
// characters against 7. The path must already be normalised, and the result points into kinds, so
// it holds only until that list changes.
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

// An absent key counts as success and leaves out as it was; false means that the key is there but
// its value does not read as a vector.
bool ReadVector(const nlohmann::json& tree, const char* key, Vector3& out) {
    auto it = tree.find(key);
    if (it == tree.end()) return true;
    return detail::FieldCodec<Vector3>::Set(out, *it);
}

// Fields and flags wait until the whole tree exists, so references may name any part of it.
struct Deferred {
    // The component is held by Ref because setting one component's fields may destroy another. The
    // JSON pointers borrow from the tree, which must outlive the second pass; null means that the
    // key was absent.
    struct Fields {
        Ref<Component> component;
        const nlohmann::json* fields;
        const nlohmann::json* enabled;
    };
    std::vector<Fields> fields;
    std::vector<Ref<GameObject>> inactive;
};

// Creates one object's part of the tree and recurses into its children, parents before children.
// Callers must hold an open batch, or components would wake half built. A bad part is logged and
// skipped, and the rest goes on.
void BuildNode(const nlohmann::json& tree, GameObject& go, const std::string& where, Deferred& later) {
    if (auto it = tree.find("name"); it != tree.end() && it->is_string()) go.SetName(it->get<std::string>());
    if (auto it = tree.find("layer"); it != tree.end()) {
        // Read wide: a value past int would wrap into a valid layer.
        std::int64_t layer = -1;
        // Tested first because is_number_integer is also true for unsigned numbers. Capping at 32
        // keeps huge values positive and out of range: 18446744073709551615 becomes 32 and is
        // refused, where a plain cast would give -1.
        if (it->is_number_unsigned())
            layer = static_cast<std::int64_t>(std::min<std::uint64_t>(it->get<std::uint64_t>(), 32));
        else if (it->is_number_integer())
            layer = it->get<std::int64_t>();
        // Anything that is not an integer, such as 2.5 or "8", still has the initial -1 and fails
        // here too.
        if (layer >= 0 && layer <= 31)
            go.SetLayer(static_cast<int>(layer));
        else
            Debug::LogError("Template " + where + ": layer must be an integer 0..31 (got " + it->dump() + ")");
    }
    if (auto it = tree.find("tag"); it != tree.end() && it->is_string()) go.SetTag(it->get<std::string>());
    // Position and scale start from the object's present values, so a key the template leaves out
    // changes nothing.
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
                // A class name that cannot be created gives null; the entry is dropped and the
                // next ones are still added.
                if (!comp) continue;
                auto f = c.find("fields");
                auto en = c.find("enabled");
                later.fields.push_back({comp, f != c.end() ? &*f : nullptr, en != c.end() ? &*en : nullptr});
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
                // The name is a placeholder that stays only if the child has no "name" of its own.
                GameObject* c = GameObject::Create("GameObject", &go.transform());
                BuildNode(child, *c, where, later);
            }
        }
    }
    // Pushed after the recursion into the children, which is what puts the deepest objects first
    // in the list.
    if (auto it = tree.find("active"); it != tree.end() && it->is_boolean() && !it->get<bool>())
        later.inactive.push_back(&go);
}

// Runs both passes over a generic tree. It sets up its own resolver because BuildFromJson calls it
// without one.
void BuildTree(const nlohmann::json& tree, GameObject& root, const std::string& where) {
    Deferred later;
    BuildNode(tree, root, where, later);
    ObjectTreeResolver resolver(root.transform());
    // Declared after the resolver, so it is destroyed first and never outlives what it refers to.
    ReferenceResolver::Scope scope(resolver);
    for (const Deferred::Fields& f : later.fields) {
        Component* comp = f.component.Get();
        if (!comp) continue;
        if (f.fields) TypeRegistry::ApplyFields<Component>(*comp, *f.fields);
        // Only a Behaviour can be enabled or disabled; the flag is ignored on other components.
        if (f.enabled && f.enabled->is_boolean())
            if (auto* b = dynamic_cast<Behaviour*>(comp)) b->SetEnabled(f.enabled->get<bool>());
    }
    // Inactive last, deepest first, once the whole tree exists.
    for (const Ref<GameObject>& ref : later.inactive)
        if (GameObject* go = ref.Get()) go->SetActive(false);
}

}  // namespace

// A second registration of the same path replaces the first. The key is moved away in the last
// statement, so it must be used before that.
void Templates::Register(std::string path, Builder builder) {
    std::string key = Resources::Key(path);
    T().missing.erase(key);
    T().builders[std::move(key)] = std::move(builder);
}

void Templates::RegisterJsonKind(std::string folder, JsonBuilder builder) {
    // The closing slash keeps "skills" from matching "skillset/fire".
    folder = Resources::Key(folder) + '/';
    for (auto& [prefix, fn] : T().kinds)
        if (prefix == folder) {
            fn = std::move(builder);
            return;
        }
    T().kinds.emplace_back(std::move(folder), std::move(builder));
}

// The class is looked up by name when a template is built, not here, so it may be registered
// later. Fields are applied at once, as the root is the whole tree and Build's resolver is already
// in place.
void Templates::RegisterComponentKind(std::string folder, std::string className) {
    RegisterJsonKind(std::move(folder), [className](GameObject& root, const nlohmann::json& data) {
        // Build lets any JSON value through to a kind, so the check is made here. On an array the
        // root is still returned, without the component.
        if (!data.is_object()) {
            Debug::LogError("Template of " + className + " must be a JSON object of its fields");
            return;
        }
        if (Component* c = root.AddComponent(className)) TypeRegistry::ApplyFields<Component>(*c, data);
    });
}

// True says only that a builder or a resource is there; the file may still fail to load.
bool Templates::Exists(std::string_view path) {
    if (T().builders.count(Resources::Key(path))) return true;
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
    std::string norm = Resources::Key(path);
    auto b = T().builders.find(norm);
    // A builder for the exact path wins over its folder's kind, and then no file is read.
    const JsonBuilder* kind = b == T().builders.end() ? KindFor(norm) : nullptr;
    std::shared_ptr<const nlohmann::json> data;
    if (b == T().builders.end()) {
        if (!Resources::Exists(path)) {
            // Once per path: a pool asking every frame must not flood the log.
            if (T().missing.insert(norm).second) Debug::LogError("Template not found: " + key);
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
        // Named as the file is, however the path was spelled.
        std::string name = LastSegment(path);
        // For a file "Fireball.json", the path "Skills/fireball" gives an object named "Fireball".
        // Builder templates have no data and keep the caller's spelling.
        if (data)
            if (auto file = Resources::Resolve(path)) name = file->stem().string();
        go = GameObject::Create(name, parent);
        ref = go;
        // An exception is logged and goes no further; whatever was built by then stays and is
        // returned.
        try {
            ObjectTreeResolver resolver(go->transform());
            ReferenceResolver::Scope scope(resolver);
            if (b != T().builders.end())
                b->second(*go);
            else if (kind)
                (*kind)(*go, *data);
            else
                BuildTree(*data, *go, key);
        } catch (const std::exception& e) {
            Debug::LogError("Exception while building template " + key + ": " + e.what());
        }
        // Comes after the builder, so it overrides a position the template sets, and before the
        // batch closes, so Awake sees it. The builder may have destroyed the root, hence the check
        // of ref.
        if (position && ref) ref->transform().SetPositionAndRotation(*position, *rotation);
    }
    // Read again after the batch has closed: an Awake may have destroyed the object, and the
    // caller then gets null.
    return ref.Get();
}

// Works like the generic case of Build, with the name "GameObject" unless the tree gives one, and
// "(inline)" in place of a path in the log.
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
        BuildTree(tree, *go, "(inline)");
    }
    return ref.Get();
}

} // namespace engine
