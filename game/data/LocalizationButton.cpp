/*
 * Turns three text keys into sprite paths and keeps the image beside the button on the one that
 * fits the button's state. Load fetches the paths on Start, on a key change and on a language
 * change, and shows the default picture; LateUpdate then chooses among the cached paths without
 * asking the manager again. Both need the references that Awake finds.
 */
#include "data/LocalizationButton.h"

#include "data/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

// Just the keys are copied; the copy finds its own image and button in Awake and its paths in
// Load.
LocalizationButton::LocalizationButton(const LocalizationButton& o)
    : engine::Behaviour(o), defaultKey(o.defaultKey), selectedKey(o.selectedKey), disabledKey(o.disabledKey) {}

void LocalizationButton::SetKey(std::int32_t& field, std::int32_t v) {
    if (field == v) return;
    field = v;
    OnKeyChange();
    Load();
}

std::string LocalizationButton::PathOf(std::int32_t key) {
    if (!LocalizationManager::HasInstance()) return {};
    const std::string* s = LocalizationManager::Instance().GetString(key);
    return s ? *s : std::string();
}

void LocalizationButton::Awake() {
    isAwake = true;
    image = gameObject().GetComponent<engine::Image>();
    button = gameObject().GetComponent<engine::Button>();
    LocalizationManager::Instance().AddListener(LanguageListener::Bind<&LocalizationButton::Load>(this));
}

void LocalizationButton::OnDestroy() {
    if (LocalizationManager::HasInstance())
        LocalizationManager::Instance().RemoveListener(LanguageListener::Bind<&LocalizationButton::Load>(this));
}

void LocalizationButton::Load() {
    defaultSprite_ = PathOf(defaultKey);
    spriteState_ = SpriteState{{}, {}, PathOf(selectedKey), PathOf(disabledKey)};
    // If the button is disabled or selected, the next LateUpdate replaces this picture again.
    if (engine::Image* img = image.Get()) img->SetSprite(defaultSprite_);
}

void LocalizationButton::LateUpdate() {
    engine::Image* img = image.Get();
    if (!img) return;
    const std::string* shown = &defaultSprite_;
    if (engine::Button* b = button.Get()) {
        if (!b->IsInteractable()) {
            if (!spriteState_.disabledSprite.empty()) shown = &spriteState_.disabledSprite;
        } else if (b->isPressed() && !spriteState_.pressedSprite.empty()) {
            shown = &spriteState_.pressedSprite;
        } else if (engine::EventSystem::currentSelectedGameObject() == &gameObject() && !spriteState_.selectedSprite.empty()) {
            shown = &spriteState_.selectedSprite;
        }
    }
    // Comparing first avoids setting an unchanged sprite in each frame.
    if (img->sprite() != *shown) img->SetSprite(*shown);
}
