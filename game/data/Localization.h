#pragma once
// Base of the components that show a localized text or picture on their scene object: a text
// key, the target component of type T beside it, and a reload whenever the key or the language
// changes. For pictures the localized text is the resource path of the picture.
#include <cstdint>

#include "data/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

template <class T>
class Localization : public engine::Behaviour {
public:
    std::int32_t Key() const { return key; }
    // A different key is stored and shown at once; the same key does nothing.
    void SetKey(std::int32_t value) {
        if (value == key) return;
        key = value;
        OnKeyChange();
        Load();
    }
    T* Target() const { return target.Get(); }

    // Shows the current key in the current language.
    virtual void Load() = 0;

protected:
    Localization() = default;
    Localization(const Localization& o) : engine::Behaviour(o), key(o.key) {}

    virtual void OnKeyChange() {}

    void Awake() override {
        isAwake = true;
        target = gameObject().template GetComponent<T>();
        LocalizationManager::Instance().AddListener(Listener());
    }
    void Start() override { Load(); }
    void OnDestroy() override {
        if (LocalizationManager::HasInstance()) LocalizationManager::Instance().RemoveListener(Listener());
    }

    // The text of the key, or null when the table has none.
    const std::string* LocalizedText() const {
        return LocalizationManager::HasInstance() ? LocalizationManager::Instance().GetString(key) : nullptr;
    }

    std::int32_t key = 0;
    engine::Ref<T> target;
    bool isAwake = false;

private:
    LanguageListener Listener() { return LanguageListener::Bind<&Localization::Load>(this); }
};
