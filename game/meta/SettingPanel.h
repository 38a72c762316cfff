#pragma once
// Settings: the interface language (a change reloads the game from its first scene), music and
// sound switches, share, rating, the one-time pre-registration reward and the game time.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/Language.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/BaseUI.h"

class SettingPanel : public BaseUI {
public:
    // Mixer groups as the audio manager numbers them.
    enum class AudioGroup { Background = 1, Effect = 2, UI = 3 };
    // What the panel needs of the audio manager; the game installs it (a plain in-memory
    // stand-in until then).
    struct AudioHooks {
        std::function<float(AudioGroup)> getVolume;
        std::function<float(AudioGroup)> getDefaultVolume;
        std::function<void(float, AudioGroup, bool store)> setVolume;
    };
    static AudioHooks& Audio();
    // Stores the castle's persistent buffs in the save (its BuffControl::SerializeBuff); set by
    // the main scene that owns the castle, empty while there is none.
    static inline std::function<void()> saveCastleBuffs;

    engine::Ref<engine::Toggle> miusc, sound;
    engine::Ref<engine::Dropdown> language;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::GameObject> PreRegRewardTrans, PreRegRewardRedDot;
    engine::Ref<engine::Text> PreRegRewardText;
    int PreRegRewardId = 0;
    std::vector<std::pair<std::string, Language>> languages;
    Language current = Language::EN;
    bool isLoadScene = false;

    void OnLanguageChange(int index);
    void MiuscSwtich(bool isOn);
    void SoundSwtich(bool isOn);
    void OnShare();
    void OnComment();
    void OnGetPreRegReward();
    void Refresh();

protected:
    void OnShow(const std::any& arg) override;
    void Update() override;

private:
    engine::Routine Reload();
    std::int64_t shownSecond = -1;
};
