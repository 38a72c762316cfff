/*
 * Gives engine objects their memory and identity, passes destruction on to ObjectSystem, and
 * copies object trees. A copy is made in passes: CloneTree builds the new objects and notes each
 * original id with its copy's id in a CloneMap, then CloneWhole re-points handles through that
 * map, and then it calls OnCloned. The Instantiate functions wrap this in a Dispatch, which keeps
 * torn-down objects allocated until the return value is decided, and in a Batch, which holds back
 * Awake until the copy is named and placed.
 */
#include "engine/core/Object.h"
#include "engine/core/RefField.h"

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSystem.h"
#include "engine/core/SlabHeap.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void* Object::operator new(std::size_t size) { return SlabHeap::AllocateObject(size); }
void Object::operator delete(void* p, std::size_t size) noexcept { SlabHeap::FreeObject(p, size); }

Object::Object() { ObjectSystem::Register(this); }

Object::~Object() {
    // Teardown has already unregistered the object and zeroed its id; only one deleted without
    // teardown still has a table slot to give back.
    if (id_.index != 0) ObjectSystem::Unregister(this);
}

void Object::Destroy(Object* object, float delay) { ObjectSystem::Destroy(object, delay); }

void Object::DestroyImmediate(Object* object) { ObjectSystem::DestroyImmediate(object); }

void Object::DontDestroyOnLoad(Object* object) {
    if (!object || object->IsDestroying()) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = &c->gameObject();
    if (!go) return;
    if (go->transform().parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects ('" + go->name() + "')");
        return;
    }
    uint32_t persistent = ObjectSystem::PersistentScene();
    if (go->sceneIndex_ == persistent) return;
    // RemoveRoot finds the old root list through sceneIndex_, which AddRoot overwrites for the
    // whole subtree, so the removal has to come first.
    ObjectSystem::RemoveRoot(go);
    ObjectSystem::AddRoot(go, persistent);
}

std::unique_ptr<Component> GameObject::CloneComponent(const Component& c) {
    // The cloner knows the concrete type; without one, the type registry is asked.
    if (c.cloner_) return c.cloner_(c);
    // Components added by class name: a fresh one of the same class, fields copied by descriptor.
    // Components added by class name: a fresh one of the same class with every registered field
    // of its class and its bases copied (owned objects cloned); handles into the copied tree are
    // re-pointed once the whole tree exists (RemapHandles).
    if (const TypeInfo* info = TypeRegistry::TypeOf(c); info && info->canCreate()) return TypeRegistry::Clone<Component>(c);
    Debug::LogWarning("Instantiate: component " + TypeRegistry::ClassName(c) + " on '" + c.name() +
                      "' cannot be copied and was left out");
    // CloneTree leaves a null result out and gives it no map entry, so handles to that component
    // go on naming the original.
    return nullptr;
}

// Each field that holds a handle is unpacked to an id and looked up in the map. A target inside
// the copied tree is replaced by its copy; a target outside it has no entry and stays as it was.
void GameObject::RemapHandles(Component& copy, const CloneMap& map) {
    auto [info, object] = TypeRegistry::Resolve(copy);
    if (!info) return;
    info->ForEachField(object, [&](const FieldInfo& f, void* owner) {
        if (!f.remapHandle) return;
        f.remapHandle(owner, [&](std::uint64_t& packed) {
            auto it = map.map_.find(detail::UnpackId(packed));
            if (it != map.map_.end()) packed = detail::PackId(it->second);
        });
    });
}

// Copies one object, then its children, so a child always finds its new parent's transform in
// place. Objects and components already being destroyed are skipped below the top object.
GameObject* GameObject::CloneTree(const GameObject& src, Transform* parent, CloneMap& map,
                                  std::vector<Ref<Component>>& copies) {
    GameObject* go = ObjectSystem::NewGameObject(src.name_, parent);
    map.map_[src.id()] = go->id();
    go->layer_ = src.layer_;
    go->tag_ = src.tag_;
    go->activeSelf_ = src.activeSelf_;
    // Set before components are attached, because Attach reads this flag to decide whether a
    // behaviour gets its Awake. With activeSelf_ false under an active parent the result is false,
    // and Attach wakes nothing.
    go->activeInHierarchy_ = src.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
    const Transform& st = *src.transform_;
    // NewGameObject makes a plain Transform, so a derived one has to be cloned and swapped in.
    // This comes before the pose and the map entry, which must go to the final transform.
    if (typeid(st) != typeid(Transform)) {
        if (auto t = CloneComponent(st)) {
            // A copy can be copied again the way its original was.
            t->cloner_ = st.cloner_;
            std::unique_ptr<Transform> nt(static_cast<Transform*>(t.release()));
            go->ReplaceTransform(std::move(nt), false);
        }
    }
    go->transform_->SetLocalPositionAndRotation(st.localPosition(), st.localRotation());
    go->transform_->SetLocalScale(st.localScale());
    map.map_[st.id()] = go->transform_->id();
    copies.emplace_back(go->transform_);
    // Slot 0 holds the transform, which was handled above.
    for (size_t i = 1; i < src.components_.size(); ++i) {
        const Component& c = *src.components_[i];
        if (c.IsDestroying()) continue;
        if (auto copy = CloneComponent(c)) {
            copy->cloner_ = c.cloner_;
            // Read before Attach, which can run callbacks when no batch is open; a callback that
            // destroys the original would zero its id.
            ObjectId original = c.id();
            if (Component* attached = ObjectSystem::Attach(go, std::move(copy))) {
                map.map_[original] = attached->id();
                copies.emplace_back(attached);
            }
        }
    }
    for (Transform* child : st.children())
        if (!child->IsDestroying()) CloneTree(child->gameObject(), go->transform_, map, copies);
    return go;
}

// Remaps every copy before the first OnCloned, so that callback sees a tree whose handles already
// point at each other. The copies are held as Refs because an OnCloned may destroy some of them.
GameObject* GameObject::CloneWhole(const GameObject& src, Transform* parent, CloneMap* mapOut) {
    CloneMap local;
    CloneMap& map = mapOut ? *mapOut : local;
    std::vector<Ref<Component>> copies;
    GameObject* go = CloneTree(src, parent, map, copies);
    for (auto& ref : copies)
        if (Component* c = ref.Get()) RemapHandles(*c, map);
    for (auto& ref : copies)
        if (Component* c = ref.Get()) {
            // A standard exception from one component is logged and the remaining copies still get
            // their call.
            try {
                c->OnCloned(map);
            } catch (const std::exception& e) {
                ObjectSystem::ReportException(c, "OnCloned", e.what());
            }
        }
    return go;
}

GameObject* Object::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    if (original.IsDestroying()) {
        Debug::LogError("Instantiate: the original '" + original.name() + "' is destroyed");
        return nullptr;
    }
    // Declared outside the batch's block on purpose: the batch's end runs Awake, which may destroy
    // the copy, and go is still read afterwards.
    ObjectSystem::Dispatch guard;
    GameObject* go = nullptr;
    {
        ObjectSystem::Batch batch;  // the whole copy exists before its first Awake
        go = GameObject::CloneWhole(original, parent);
        go->SetName(original.name() + "(Clone)");
        // Otherwise the copied local pose applies under the new parent. For a root original at x =
        // 1 and an unrotated, unscaled parent at x = 10, the copy lands at 11; with
        // worldPositionStays it stays at 1.
        if (parent && worldPositionStays) {
            go->transform().SetPositionAndRotation(original.transform().position(), original.transform().rotation());
        }
    }
    return go->IsDestroying() ? nullptr : go;
}

GameObject* Object::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    ObjectSystem::Dispatch guard;
    GameObject* go = nullptr;
    {
        ObjectSystem::Batch batch;
        go = GameObject::CloneWhole(original, parent);
        go->SetName(original.name() + "(Clone)");
        go->transform().SetPositionAndRotation(position, rotation);
    }
    return go->IsDestroying() ? nullptr : go;
}

Component* Object::InstantiateComponent(const Component& original, Transform* parent) {
    if (original.IsDestroying()) {
        Debug::LogError("Instantiate: the original '" + original.name() + "' is destroyed");
        return nullptr;
    }
    ObjectSystem::Dispatch guard;
    CloneMap map;
    GameObject* go = nullptr;
    {
        ObjectSystem::Batch batch;
        // The map is passed out so that the copy of this one component can be looked up among
        // everything that was cloned.
        go = GameObject::CloneWhole(original.gameObject(), parent, &map);
        go->SetName(original.gameObject().name() + "(Clone)");
    }
    if (go->IsDestroying()) return nullptr;
    // Mapping yields the same handle when the component has no entry, which is how a component
    // left out of the copy is told apart. Get may still give null if an Awake destroyed the copied
    // component.
    Ref<Component> before(const_cast<Component*>(&original));
    Ref<Component> copy = map.Map(before);
    return copy == before ? nullptr : copy.Get();  // not copyable: left out of the copy
}

} // namespace engine
