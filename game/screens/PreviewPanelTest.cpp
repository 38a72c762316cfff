// Small widgets: the quality frame and grey looks, and the castle stage list.
#include "screens/PreviewPanel.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/QualityIcon.h"
#include "screens/ScreensTestWorld.h"

namespace {

class PreviewPanelTest : public stest::PanelWorld {};

TEST_F(PreviewPanelTest, TheFrameFollowsTheQualityAndTheGreyLooksDiffer) {
    Begin();
    QualityIcon* q = QualityIcon::Create("Q", &UIManager::Instance().transform(), {100.0f, 100.0f});
    // Quality 3 picks the third sprite, index 2, which is cb30.
    q->Set("UI/x", 3);
    EXPECT_TRUE(q->m_quality->enabled());
    EXPECT_EQ(q->m_quality->sprite(), "UI/hero_info/cb30");
    EXPECT_EQ(q->m_icon->sprite(), "UI/x");
    // 0 and -1 lie below the valid range, and 6 is one past the five frame sprites.
    for (int quality : {0, 6, -1}) {
        q->Set("UI/x", quality);
        EXPECT_FALSE(q->m_quality->enabled()) << quality;
    }
    // The two grey modes differ only in the frame, so both images are checked after each call.
    q->SetGray(true);
    EXPECT_TRUE(q->m_icon->grey());
    EXPECT_FALSE(q->m_quality->grey());
    q->SetGray2(true);
    EXPECT_TRUE(q->m_quality->grey());
    q->SetGray2(false);
    EXPECT_FALSE(q->m_icon->grey());
    EXPECT_FALSE(q->m_quality->grey());
}

TEST_F(PreviewPanelTest, StagesShowReachedCurrentAndLockedModels) {
    // Six levels but four runs of equal models, starting at levels 1, 3, 5 and 6, hence the four
    // entries expected below.
    const char* models[] = {"A", "A", "B", "B", "C", "D"};
    for (int lv = 1; lv <= 6; ++lv)
        tables.Add("BattlefieldCfg", {lv, 1, {{"lv", lv}, {"res", std::string(models[lv - 1])},
                                              {"zsIcon", std::string("UI/castle/") + models[lv - 1]}}});
    PlayerData& pd = Begin();
    // Level 3 is the first level of model B, so A is reached, B is current, and C and D are
    // locked.
    pd.SetBattlefieldLevel(3);
    auto* p = UIManager::Instance().Show<PreviewPanel>(4, true, true, true);
    Frames(1);
    ASSERT_EQ(p->temps.size(), 4u);
    auto pic = [&](int i) { return p->temps[static_cast<std::size_t>(i)]->GetComponentInChildren<engine::Image>(true)->sprite(); };
    auto text = [&](int i) { return p->temps[static_cast<std::size_t>(i)]->GetComponentInChildren<engine::Text>(true); };
    EXPECT_EQ(pic(0), "UI/castle/A");
    EXPECT_EQ(text(0)->color(), p->unlockColor);
    EXPECT_EQ(text(1)->color(), p->currentColor);
    // The entry carries the level its run starts at, not the player's level; here both are 3.
    EXPECT_EQ(text(1)->text(), "Lv.3");
    EXPECT_EQ(pic(2), "UI/castle/C") << "the first locked stage shows its picture";
    EXPECT_EQ(text(2)->color(), p->lockColor);
    // D is the second locked stage, so its own picture is replaced by the lock sprite.
    EXPECT_EQ(pic(3), p->sprite);
}

}  // namespace
