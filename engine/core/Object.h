#pragma once
// Base of every engine object (GameObject and components): identity, name, Ref support and the
// static helpers the game code uses everywhere (Destroy, Instantiate, Find...).
#include <cstddef>
#include <new>
#include <string>
#include <type_traits>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class Transform;
struct Vector3;
struct Quaternion;

class Object {
public:
    virtual ~Object();
    // Objects come and go by the wave: their memory comes from size-class slabs (SlabHeap).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t a) { return ::operator new(size, a); }
    // The unsized form: clang declares the sized aligned one only with -fsized-deallocation.
    static void operator delete(void* p, std::size_t, std::align_val_t a) noexcept { ::operator delete(p, a); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // Unique, never reused during a run.
    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const = 0;
    virtual void SetName(std::string name) = 0;
    // True from Destroy() (or destruction) on: the object no longer receives callbacks.
    bool IsDestroying() const { return destroying_; }

    // Destroy at the end of the frame (or after `delay` seconds of scaled time).
    static void Destroy(Object* object, float delay = 0.0f);
    template <class T>
    static void Destroy(const Ref<T>& object, float delay = 0.0f) { Destroy(object.Get(), delay); }
    // Destroy now: callbacks run and every Ref to it (and its children) turns null at once.
    static void DestroyImmediate(Object* object);
    template <class T>
    static void DestroyImmediate(const Ref<T>& object) { DestroyImmediate(object.Get()); }
    // Keeps the object's root across scene loads.
    static void DontDestroyOnLoad(Object* object);

    // Fresh copy of an object tree, named "<name>(Clone)": components are copied with their copy
    // constructor (or field by field for classes registered by name); Ref fields keep naming what
    // the original's named unless the component remaps them in OnCloned. Awake runs on the copy
    // once it is complete.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    // Copies the component's whole GameObject and returns the copy's matching component.
    template <class T>
        requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T& original, Transform* parent = nullptr);
    // (Templates by resource path: Templates::Instantiate in engine/io.)

    // First active component of T in the loaded scenes, in creation order.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    Object();

private:
    friend class ObjectSystem;
    static Component* InstantiateComponent(const Component& original, Transform* parent);
    ObjectId id_;
    int instanceId_ = 0;
    bool destroying_ = false;
};

template <class T>
Ref<T>::Ref(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}

} // namespace engine
