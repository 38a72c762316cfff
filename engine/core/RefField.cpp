/*
 * Turns reference text into an object of the tree being built. ResolveObjectReference takes the
 * current resolver, and Find tries the root, then a path, then a name search; a failure is logged
 * and gives null.
 */
#include "engine/core/RefField.h"

#include "engine/base/Debug.h"

namespace engine {

namespace {

// A child's whole subtree is searched before its next sibling: with children Body (holding Hand)
// and Hand, "Hand" gives the one under Body. t itself is not tested.
Transform* FindByName(Transform& t, std::string_view name) {
    for (Transform* c : t.children()) {
        if (c->name() == name) return c;
        if (Transform* found = FindByName(*c, name)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* ObjectTreeResolver::Find(std::string_view pathOrName) const {
    if (pathOrName == "." || pathOrName == root_.name()) return &root_.gameObject();
    if (Transform* t = root_.Find(pathOrName)) return &t->gameObject();
    if (pathOrName.find('/') == std::string_view::npos)
        if (Transform* t = FindByName(root_, pathOrName)) return &t->gameObject();
    return nullptr;
}

namespace detail {

GameObject* ResolveObjectReference(std::string_view text) {
    auto* tree = dynamic_cast<ObjectTreeResolver*>(ReferenceResolver::current());
    if (!tree) {
        Debug::LogError("Object reference '" + std::string(text) + "' read outside an object tree");
        return nullptr;
    }
    GameObject* go = tree->Find(text);
    if (!go) Debug::LogError("Object reference '" + std::string(text) + "' names nothing in the tree");
    return go;
}

}  // namespace detail

} // namespace engine
