#include "screens/PassPanel.h"

#include <gtest/gtest.h>

#include "battle/BattleWorldTestSupport.h"
#include "engine/io/Templates.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/UIManager.h"
#include "screens/ScreenPanels.h"

namespace {

class PassPanelTest : public battleworld::BattleWorld {
protected:
    PassPanel& Show() {
        engine::Screen::SetSize(1080, 1920);
        engine::Templates::Clear();
        ScreenPanels::Register();
        engine::UiFactory::CreateCanvas("Canvas")->gameObject().AddComponent<UIManager>();
        auto* p = UIManager::Instance().Show<PassPanel>(2, false, true, false);
        EXPECT_NE(p, nullptr);
        Frames(2);
        return *p;
    }
};

TEST_F(PassPanelTest, TheBossButtonWaitsForTheStoryTheCheckpointAndNoLiveBoss) {
    Open();
    PlayerData& pd = PlayerData::Instance();
    pd.SetStory(0);
    PassPanel& p = Show();
    EXPECT_FALSE(p.isRunning) << "idle before the intro story";
    EXPECT_FALSE(p.bossBtn.Get()->IsInteractable());

    pd.SetStory(1);
    p.Refresh();
    Frames(1);
    EXPECT_TRUE(p.isRunning);
    EXPECT_EQ(p.level, 1);
    EXPECT_TRUE(p.bossBtn.Get()->IsInteractable());

    // Past the last challenge record there is nothing to start.
    pd.SetChallengeBossLevel(99);
    p.change = -1;
    Frames(1);
    EXPECT_FALSE(p.bossBtn.Get()->IsInteractable());
    pd.SetChallengeBossLevel(1);
    p.change = -1;
    Frames(1);
    EXPECT_TRUE(p.bossBtn.Get()->IsInteractable());

    ASSERT_NE(fc->CreateBoss(), nullptr);
    Frames(1);
    EXPECT_FALSE(p.bossBtn.Get()->IsInteractable()) << "a boss is alive";
}

}  // namespace
