#pragma once
// Weak handle to an engine object: {slot index, generation}. A handle whose object was destroyed
// (or whose slot was reused) resolves to null, so a stale handle can never reach another object.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

struct ObjectId {
    uint32_t index = 0;  // 0 is the null slot
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
};

namespace detail {

struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Slot table of all live engine objects. Slot 0 stays empty so that a zero id is null.
struct ObjectTable {
    std::vector<ObjectSlot> slots{ObjectSlot{}};
    std::vector<uint32_t> freeList;

    Object* Resolve(ObjectId id) const {
        if (id.index >= slots.size()) return nullptr;
        const ObjectSlot& s = slots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    ObjectId Add(Object* o);
    void Remove(ObjectId id);
};

inline ObjectTable g_objects;

} // namespace detail

template <class T>
class Ref {
public:
    // Marks handles for the field registry (their codec lives in engine/core/RefField.h).
    static constexpr bool kObjectHandle = true;
    using element_type = T;
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object);  // defined in Object.h (needs the object's id)
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : id_(other.id()) {}

    // The object, or null once it has been destroyed.
    T* Get() const { return static_cast<T*>(detail::g_objects.Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }

    ObjectId id() const { return id_; }
    void Reset() { id_ = {}; }

    // A destroyed object compares equal to null. Two handles are equal when they name the same
    // object (alive or not), so handles work as keys in containers.
    friend bool operator==(const Ref& r, std::nullptr_t) { return r.Get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return id_ == o.id();
    }
    bool operator==(const T* p) const { return Get() == p; }

    // Checked conversion to a related type (null when the object is not a U).
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    static Ref FromId(ObjectId id) {
        Ref r;
        r.id_ = id;
        return r;
    }

private:
    ObjectId id_;
};

} // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    size_t operator()(const engine::ObjectId& id) const noexcept {
        return std::hash<uint64_t>()((static_cast<uint64_t>(id.generation) << 32) | id.index);
    }
};

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<engine::ObjectId>()(r.id()); }
};

// Object completes Ref<T>(T*); either header may be included first.
#include "engine/core/Object.h"
