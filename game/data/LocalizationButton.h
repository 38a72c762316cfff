#pragma once
// The pictures of a button in the current language: the image beside it shows the default
// key's picture, and the button's selected and disabled looks are the pictures of their keys
// (highlighted and pressed have none and keep the default picture). Reloads when a key or the
// language changes.
//
// The UI toolkit's buttons tint their graphic but do not swap sprites, so this component applies
// its sprite set itself, after the frame's input: disabled (not interactable) first, then
// selected (the event system's selected object), else the default picture.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class LocalizationButton : public engine::Behaviour {
public:
    // Sprite paths per button state; empty is none.
    struct SpriteState {
        std::string highlightedSprite;
        std::string pressedSprite;
        std::string selectedSprite;
        std::string disabledSprite;
    };

    LocalizationButton() = default;
    LocalizationButton(const LocalizationButton& o);

    std::int32_t DefaultKey() const { return defaultKey; }
    std::int32_t SelectedKey() const { return selectedKey; }
    std::int32_t DisabledKey() const { return disabledKey; }
    // A different key is stored and all three pictures reload; the same key does nothing.
    void SetDefaultKey(std::int32_t v) { SetKey(defaultKey, v); }
    void SetSelectedKey(std::int32_t v) { SetKey(selectedKey, v); }
    void SetDisabledKey(std::int32_t v) { SetKey(disabledKey, v); }

    const std::string& defaultSprite() const { return defaultSprite_; }
    const SpriteState& spriteState() const { return spriteState_; }

    void Load();

protected:
    virtual void OnKeyChange() {}

    void Awake() override;
    void Start() override { Load(); }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetKey(std::int32_t& field, std::int32_t v);
    static std::string PathOf(std::int32_t key);

    std::int32_t defaultKey = 0;
    std::int32_t selectedKey = 0;
    std::int32_t disabledKey = 0;
    bool isAwake = false;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    std::string defaultSprite_;
    SpriteState spriteState_;
};
