#include "screens/DoublePanel.h"

#include <gtest/gtest.h>

#include "engine/Modules.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/FrameworkPanels.h"
#include "framework/ui/UIManager.h"
#include "meta/AdPlus.h"
#include "screens/HomePanels.h"
#include "skills/BaseBuff.h"
#include "skills/BuffControl.h"
#include "skills/BuffTestSupport.h"

namespace {

class DoublePanelTest : public bufftest::BuffWorldTest {
protected:
    void SetUp() override {
        BuffWorldTest::SetUp();
        engine::InstallModules();
        engine::Screen::SetSize(540, 960);
        FrameworkPanels::Register();
        HomePanels::Register();
        // Buffs 1..3 of other groups, 4 the 5-minute mine turbo, 5 the 30-minute one of the same group.
        for (int id = 1; id <= 3; ++id) Buff(id, 1, 10 + id);
        Buff(4, 5, 4, {{"duration", 300.0}, {"atk", 1.0}, {"isMix", 1}, {"persist", 1}});
        Buff(5, 5, 4, {{"duration", 1800.0}, {"atk", 1.0}, {"isMix", 1}, {"persist", 1}});
    }
    void TearDown() override {
        DoublePanel::castleSource = {};
        BuffWorldTest::TearDown();
    }
    DoublePanel& Open(int buffID) {
        castle = bufftest::MakeFighter(100, 100, "Castle");
        DoublePanel::castleSource = [this] { return castle; };
        engine::UiFactory::CreateCanvas("Canvas")->gameObject().AddComponent<UIManager>();
        auto* p = UIManager::Instance().Show<DoublePanel>();
        EXPECT_NE(p, nullptr);
        p->buffID = buffID;
        p->Refresh();
        Step();
        return *p;
    }
    static bool Shown(engine::Component* c) { return c && c->gameObject().activeSelf(); }
    bufftest::TestFighter* castle = nullptr;
};

TEST_F(DoublePanelTest, TheFreeFirstUseAddsTheBoostThenTheAdvertIsOfferedAndTheTimeIsTheTables) {
    Start();
    DoublePanel& p = Open(4);
    EXPECT_EQ(p.m_remainInfo.Get()->text(), "00:00");
    EXPECT_EQ(p.m_remainTime.Get()->value(), 0.0f);
    EXPECT_TRUE(Shown(p.m_freeBtn.Get()));
    EXPECT_FALSE(Shown(p.m_adPlus.Get()));
    EXPECT_EQ(p.MinutesPerUse(), 5);  // what the table gives, not a fixed 20

    p.OnFree();
    Step();
    ASSERT_NE(p.FindBuff(), nullptr);
    EXPECT_EQ(p.Times(), 1);
    EXPECT_EQ(PlayerData::Instance().GetDoublePanelTimes(), 1);
    EXPECT_FALSE(Shown(p.m_freeBtn.Get()));
    EXPECT_TRUE(Shown(p.m_adPlus.Get()));
    EXPECT_EQ(p.m_remainInfo.Get()->text().substr(0, 3), "04:");
    EXPECT_NEAR(MagicProperty::BuffTurbo, 1.0f, 1e-6f);

    // Two more watched: the diamonds are offered once.
    p.OnAdUpgradeBtn(true);
    p.OnAdUpgradeBtn(false);  // not watched: nothing
    EXPECT_FALSE(Shown(p.m_diamondBtn.Get()));
    p.OnAdUpgradeBtn(true);
    EXPECT_EQ(p.Times(), 3);
    EXPECT_TRUE(Shown(p.m_diamondBtn.Get()));
    const int diamonds = PlayerData::Instance().GetDiamond();
    p.OnGetDiamod();
    EXPECT_EQ(PlayerData::Instance().GetDiamond(), diamonds + 100);
    EXPECT_FALSE(Shown(p.m_diamondBtn.Get()));
    p.Refresh();
    EXPECT_FALSE(Shown(p.m_diamondBtn.Get()));
}

TEST_F(DoublePanelTest, ABoostMergedIntoTheGroupsBuffIsFoundAndLongBoostsCloseTheOffer) {
    Start();
    DoublePanel& p = Open(5);
    // A 5-minute boost of the same group is on the castle; the 30-minute one merges into it.
    ASSERT_TRUE(castle->buffControl()->AddBuff(4, castle, nullptr, {}));
    PlayerData::Instance().SetAdFirstFree("video_DoubleGold");  // past the free use
    p.OnAdUpgradeBtn(true);
    Step();
    EXPECT_EQ(castle->buffControl()->FindEffect(5), nullptr);  // no buff of the panel's own id
    BaseBuff* boost = p.FindBuff();
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->ID(), 4);
    EXPECT_NE(p.m_remainInfo.Get()->text(), "00:00");
    // 40 minutes or more left: no further use offered.
    p.OnAdUpgradeBtn(true);
    Step();
    ASSERT_GE(p.FindBuff()->Remain(), 2400.0f);
    EXPECT_FALSE(Shown(p.m_adPlus.Get()));
    EXPECT_FALSE(Shown(p.m_freeBtn.Get()));
}

}  // namespace
