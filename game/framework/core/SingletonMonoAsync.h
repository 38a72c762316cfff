#pragma once
// Lock-guarded component singleton: the first component that wakes (or the first found, or one
// added to the persistent object "Main") stays the instance for the whole run. It creates
// engine objects, so call it from the main thread; the lock only orders concurrent first uses.
#include <mutex>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/GameObjectUtility.h"

template <class T>
class SingletonMonoAsync : public engine::Behaviour {
public:
    // The registered component; null once it has been destroyed (it is not replaced).
    static T* instance() {
        std::lock_guard<std::recursive_mutex> guard(locked);
        if (instanceIsNull) {
            T* found = engine::Object::FindObjectOfType<T>();
            if (!found) {
                engine::GameObject* main = EngineExtension::GameObjectUtility::FindOrNew("Main", true);
                found = main->AddComponent<T>();
            }
            AppyInstance(found);
        }
        return s_Instance.Get();
    }

    // Registers the component when none is registered yet.
    static void AppyInstance(engine::Component* component) {
        if (!instanceIsNull) return;
        T* t = dynamic_cast<T*>(component);
        if (!t) throw std::bad_cast();
        s_Instance = t;
        instanceIsNull = false;
    }

protected:
    SingletonMonoAsync() = default;
    SingletonMonoAsync(const SingletonMonoAsync& o) : engine::Behaviour(o) {}

    void Awake() override { AppyInstance(this); }
    void Start() override {}

private:
    static inline engine::Ref<T> s_Instance;
    static inline bool instanceIsNull = true;
    static inline std::recursive_mutex locked;
};
