/*
 * Fills the settings controls from the current state and carries the player's changes back to the
 * services behind them. OnShow loads the language list and both switches, and the switch handlers
 * write through the same Audio hooks it reads. A language change is applied first, then the castle
 * buffs and player data are saved, and only then does the Reload coroutine clear the message bus
 * and load scene 0. The reward handler and OnShow share Refresh, which draws the claimed state
 * from PlayerData. Update keeps the clock text current.
 */
#include "meta/SettingPanel.h"

#include <map>

#include "data/GameDataHelp.h"
#include "data/LocalizationManager.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneManager.h"
#include "framework/bus/MsgCenter.h"
#include "framework/log/Log.h"
#include "framework/time/GameTime.h"
#include "meta/MetaText.h"
#include "meta/Share.h"
#include "player/DateTime.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"

SettingPanel::AudioHooks& SettingPanel::Audio() {
    static AudioHooks hooks = [] {
        static std::map<AudioGroup, float> volumes;
        AudioHooks h;
        h.getDefaultVolume = [](AudioGroup) { return 1.0f; };
        h.getVolume = [](AudioGroup g) {
            auto it = volumes.find(g);
            return it == volumes.end() ? 1.0f : it->second;
        };
        h.setVolume = [](float v, AudioGroup g, bool) { volumes[g] = v; };
        return h;
    }();
    return hooks;
}

void SettingPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    LocalizationManager& lm = LocalizationManager::Instance();
    languages = lm.GetLanguages();
    current = lm.Current();
    if (engine::Dropdown* d = language.Get()) {
        d->ClearOptions();
        std::vector<std::string> names;
        int selected = 0;
        for (std::size_t i = 0; i < languages.size(); ++i) {
            names.push_back(languages[i].first);
            if (languages[i].second == current) selected = static_cast<int>(i);
        }
        d->AddOptions(names);
        // The position in the dropdown is the index into languages that OnLanguageChange expects.
        // Set silently, since even choosing the current language starts a reload; a current
        // language not in the list shows entry 0.
        d->SetValueWithoutNotify(selected);
    }
    AudioHooks& audio = Audio();
    if (engine::Toggle* t = miusc.Get()) t->SetIsOnWithoutNotify(audio.getVolume(AudioGroup::Background) > 0.01f);
    if (engine::Toggle* t = sound.Get()) t->SetIsOnWithoutNotify(audio.getVolume(AudioGroup::Effect) > 0.01f);
    Refresh();
}

void SettingPanel::Refresh() {
    const bool claimed = PlayerData::Instance().GetBuyPreRegReward() == 1;
    if (engine::GameObject* dot = PreRegRewardRedDot.Get()) dot->SetActive(!claimed);
    if (engine::Text* t = PreRegRewardText.Get()) t->SetText(MetaText(claimed ? 1919 : 20));
}

void SettingPanel::Update() {
    engine::Text* t = timeText.Get();
    if (!t) return;
    const std::int64_t ms = GameTime::Now().time_since_epoch().count();
    // Rounds down for times before the epoch too: -500 ms gives -1499 / 1000 = -1, where plain
    // division would give 0 and merge two different seconds.
    const std::int64_t second = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    if (second == shownSecond) return;  // the text changes once a second
    shownSecond = second;
    t->SetText(::DateTime::FromUnixMs(ms).ToString());
}

void SettingPanel::OnLanguageChange(int index) {
    if (index < 0 || index >= static_cast<int>(languages.size())) {
        Log::Error("语言序号无效:" + std::to_string(index));
        return;
    }
    current = languages[static_cast<std::size_t>(index)].second;
    LocalizationManager::Instance().SetLanguage(current);
    // During the start of a reload a further change still sets the language, but must not save or
    // load a second time.
    if (isLoadScene) return;
    // Runs before SaveAllData so that the buffs are part of what gets written.
    if (saveCastleBuffs) saveCastleBuffs();
    PlayerData::Instance().SaveAllData();
    StartCoroutine(Reload());
}

engine::Routine SettingPanel::Reload() {
    isLoadScene = true;
    MsgCenter::Instance().Destory();  // the first scene starts on an empty bus
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    engine::AsyncOperation op = engine::SceneManager::LoadSceneAsync(0, engine::LoadSceneMode::Single);
    isLoadScene = false;
    co_await op;
}

void SettingPanel::MiuscSwtich(bool isOn) {
    AudioHooks& a = Audio();
    // Switching on restores the group's default volume, not the level it had before it was
    // switched off.
    a.setVolume(isOn ? a.getDefaultVolume(AudioGroup::Background) : 0.0f, AudioGroup::Background, true);
}

void SettingPanel::SoundSwtich(bool isOn) {
    AudioHooks& a = Audio();
    a.setVolume(isOn ? a.getDefaultVolume(AudioGroup::UI) : 0.0f, AudioGroup::UI, true);
    a.setVolume(isOn ? a.getDefaultVolume(AudioGroup::Effect) : 0.0f, AudioGroup::Effect, true);
}

void SettingPanel::OnShare() { Share::Instance().Send(); }

void SettingPanel::OnComment() { Comment::Instance().Send(); }

void SettingPanel::OnGetPreRegReward() {
    PlayerData& pd = PlayerData::Instance();
    if (pd.GetBuyPreRegReward() == 1) return;
    const DezureduzE::ItemConfig* cfg = GameDataHelp::Instance().GetItemConfig(PreRegRewardId);
    if (!cfg) {
        Log::Error("预约奖励的物品不存在:" + std::to_string(PreRegRewardId));
        // Returns before the claim is marked, so the reward stays available when its item is not
        // in the table.
        return;
    }
    const std::int32_t num = cfg->num();
    ItemHelp::Instance().UseItem(PreRegRewardId, num, OutPutChannel::PreRegReward, true);
    // The reward pop-up is not built yet: say what it would show.
    Log::Info("GetPanel: " + std::to_string(PreRegRewardId) + " x" + std::to_string(num) + " (SignIn)");
    // Marked after the item is granted and saved straight away, so a second call stops at the
    // check above.
    pd.SetBuyPreRegReward();
    pd.SaveAllData();
    Refresh();
}
