/*
 * Exercises the settings panel against a registered first scene, a two-language manager and an
 * in-memory item table. The fixture loads that scene, rebuilds the bridge objects in it, registers
 * the panel templates and shows the panel. Tests then call the handlers or flip the toggles and
 * look at the results outside the panel: preferences, the save file, volumes, item counts and
 * scene loads. The last test leaves the panel aside and checks sharing, link opening and the crash
 * reporter's user id. Audio hooks, the buff callback and the platform services are static, so
 * tests restore or measure them relative to a starting value.
 */
#include <gtest/gtest.h>

#include "data/LocalizationManager.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Preferences.h"
#include "engine/io/Templates.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/NativeServices.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIManager.h"
#include "meta/CrashReportStarter.h"
#include "meta/MetaPanels.h"
#include "meta/MetaTestWorld.h"
#include "meta/Share.h"
#include "meta/SettingPanel.h"

namespace {

using engine::GameObject;

class SettingPanelTest : public metatest::MetaWorld {
protected:
    void SetUp() override {
        MetaWorld::SetUp();
        // One grant of item 1 is worth 5, the amount the reward test expects.
        tables.Add("ItemConfig", ptest::Row{1, 1, {{"type", 10}, {"num", 5}}});
        Start();
        engine::SceneManager::Register("First", [this](engine::Scene) {
            ++firstLoads;
            GameObject::Create("FirstMarker");
        });
        engine::SceneManager::LoadScene("First");
        Frames(1);
        // Forgets the load made by the fixture, so the counter shows reloads caused by the test
        // itself.
        firstLoads = 0;
        // The load replaced the world's scene: the bridge goes into the new one.
        bridge = GameObject::Create("Bridge");
        bridge->AddComponent<MainTherd>();
        bridge->AddComponent<JavaCall>();
        bridge->AddComponent<Analytics>();
        engine::Templates::Clear();
        MetaPanels::Register();
        GameObject* go = GameObject::Create("LocalizationManager");
        // Kept inactive while the component is added, so that languageMap is filled before
        // activation wakes the manager.
        go->SetActive(false);
        auto* lm = go->AddComponent<LocalizationManager>();
        lm->languageMap = {{SystemLanguage::English, Language::EN, "English"},
                           {SystemLanguage::ChineseSimplified, Language::ZH_CN, "简体中文"}};
        go->SetActive(true);
        panel = UIManager::Instance().Show<SettingPanel>();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        // The callback is static and may hold a reference to a test's local counter, so it must
        // not outlive the test.
        SettingPanel::saveCastleBuffs = nullptr;
        MetaWorld::TearDown();
    }

    SettingPanel* panel = nullptr;
    int firstLoads = 0;
};

TEST_F(SettingPanelTest, ALanguageChangeSavesTheCastleBuffsAndReloadsTheFirstSceneOnce) {
    ASSERT_EQ(panel->languages.size(), 2u);
    EXPECT_EQ(panel->language->value(), 0);
    int buffSaves = 0;
    SettingPanel::saveCastleBuffs = [&] { ++buffSaves; };
    // Leaves a recognisable key in the player data, looked for in the save file below.
    PlayerData::Instance().SetAdTimes("video_Task", 2);
    panel->OnLanguageChange(0);  // the language in use still reloads
    EXPECT_TRUE(panel->isLoadScene);
    panel->OnLanguageChange(1);  // while a reload starts: only the language
    EXPECT_EQ(LocalizationManager::Instance().Current(), Language::ZH_CN);
    EXPECT_EQ(engine::Preferences::Shared().GetInt(LocalizationManager::kPreferenceKey), static_cast<int>(Language::ZH_CN));
    // Two changes but one save and one load: the second arrived while isLoadScene was set.
    EXPECT_EQ(buffSaves, 1);
    // Enough frames for the two that Reload waits and for the load after them.
    Frames(5);
    EXPECT_EQ(firstLoads, 1);
    EXPECT_NE(GameObject::Find("FirstMarker"), nullptr);
    // The file may be read only once pending saves have finished.
    EXPECT_TRUE(PlayerData::WaitForSaves());
    std::ifstream saved(dir.path() / "data" / PlayerData::kSaveFileName);
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("ad_times_pos_video_Task"), std::string::npos);
}

TEST_F(SettingPanelTest, SwitchesFollowAndStoreTheVolumes) {
    SettingPanel::AudioHooks& audio = SettingPanel::Audio();
    audio.setVolume(0.0f, SettingPanel::AudioGroup::Background, true);
    audio.setVolume(1.0f, SettingPanel::AudioGroup::Effect, true);
    // The switches read the volumes in OnShow, so the panel has to be shown again to pick up the
    // new ones.
    UIManager::Instance().Hide(panel);
    panel = UIManager::Instance().Show<SettingPanel>();
    EXPECT_FALSE(panel->miusc->isOn());
    EXPECT_TRUE(panel->sound->isOn());
    // Unlike the silent setter used in OnShow, this one notifies, so the switch handler runs and
    // writes the volume.
    panel->miusc->SetIsOn(true);
    EXPECT_EQ(audio.getVolume(SettingPanel::AudioGroup::Background), audio.getDefaultVolume(SettingPanel::AudioGroup::Background));
    panel->sound->SetIsOn(false);
    EXPECT_EQ(audio.getVolume(SettingPanel::AudioGroup::Effect), 0.0f);
    // The sound switch drives the Effect and UI groups together.
    EXPECT_EQ(audio.getVolume(SettingPanel::AudioGroup::UI), 0.0f);
    // The volumes live as long as the process; put back so a later test does not begin muted.
    audio.setVolume(1.0f, SettingPanel::AudioGroup::Effect, true);
    audio.setVolume(1.0f, SettingPanel::AudioGroup::UI, true);
}

TEST_F(SettingPanelTest, PreRegistrationRewardIsGrantedOnce) {
    ASSERT_TRUE(panel->PreRegRewardRedDot->activeSelf());
    // The label reads on its button: not the button's own colour.
    const auto* button = panel->PreRegRewardText->transform().parent()->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(button, nullptr);
    EXPECT_NE(panel->PreRegRewardText->color(), button->color());
    const std::string before = panel->PreRegRewardText->text();
    panel->OnGetPreRegReward();
    EXPECT_EQ(ItemHelp::Instance().GetItemNum(1), 5);
    EXPECT_FALSE(panel->PreRegRewardRedDot->activeSelf());
    EXPECT_NE(panel->PreRegRewardText->text(), before);
    // A second claim must leave the count at 5, not raise it to 10.
    panel->OnGetPreRegReward();
    EXPECT_EQ(ItemHelp::Instance().GetItemNum(1), 5);
    EXPECT_EQ(PlayerData::Instance().GetBuyPreRegReward(), 1);
}

TEST_F(SettingPanelTest, ShareAndCrashReporterStayOnTheMachine) {
    Share& share = Share::Instance();
    const int shares = engine::NativeServices::Shares();
    // The default message is not empty, so it has to be cleared to reach the case with neither
    // text nor image.
    share.msg.clear();
    share.Send();  // nothing to share
    EXPECT_EQ(engine::NativeServices::Shares(), shares);
    share.msg = "come and play";
    share.Send();
    EXPECT_EQ(engine::NativeServices::LastShared(), "come and play");

    // A file link and an address containing a space are refused; a well-formed web address is
    // accepted.
    EXPECT_FALSE(engine::NativeServices::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(engine::NativeServices::OpenURL("https://x.test/a b"));
    EXPECT_TRUE(engine::NativeServices::OpenURL("https://example.com/minekeep"));  // headless: logged only

    engine::CrashReporter::ResetForTests();
    const std::string id = CrashReportStarter::InstallUserId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(CrashReportStarter::InstallUserId(), id);  // made once per install
    bridge->AddComponent<CrashReportStarter>()->androidAppId = "desktop";
    // Gives the new component a frame to start and hand the install's id to the reporter.
    Frames(1);
    EXPECT_EQ(engine::CrashReporter::UserId(), id);
    std::ifstream in(engine::CrashReporter::Path());
    std::string first;
    std::getline(in, first);
    EXPECT_NE(first.find("user " + id), std::string::npos) << first;
    // The reporter's state is shared by the whole process, so this id must not carry over.
    engine::CrashReporter::ResetForTests();
}

}  // namespace
