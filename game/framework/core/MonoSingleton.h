#pragma once
// Scene-component singletons. The instance is the component that woke last; when none is
// registered (or it was destroyed) the first active T in the loaded scenes, else a T on a new
// scene object. Main thread only.
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/reflection/TypeName.h"

namespace DezureduzE {

namespace detail {

// Shared by MonoSingleton (object named after T) and NormalSingleMono (default name).
template <class T, bool NamedObject>
class ComponentSingleton : public engine::Behaviour {
public:
    static T& Instance() {
        if (!m_instance) m_instance = engine::Object::FindObjectOfType<T>();
        if (!m_instance) {
            engine::GameObject* go = NamedObject ? engine::GameObject::Create(ShortClassName<T>()) : engine::GameObject::Create();
            T* added = go->AddComponent<T>(); // wakes at once and registers itself
            if (!m_instance) m_instance = added;
        }
        return *m_instance.Get();
    }

    // Whether a live instance is registered (finds or creates nothing).
    static bool HasInstance() { return static_cast<bool>(m_instance); }

protected:
    ComponentSingleton() = default;
    ComponentSingleton(const ComponentSingleton& o) : engine::Behaviour(o) {}

    // Subclasses that override Awake call this first.
    void Awake() override {
        T* self = dynamic_cast<T*>(this);
        if (!self) throw std::bad_cast();
        m_instance = self;
    }

private:
    static inline engine::Ref<T> m_instance;
};

} // namespace detail

template <class T>
class MonoSingleton : public detail::ComponentSingleton<T, true> {
protected:
    MonoSingleton() = default;
    MonoSingleton(const MonoSingleton& o) : detail::ComponentSingleton<T, true>(o) {}
};

} // namespace DezureduzE
