#include "mine/ProduceLineUI.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "meta/AdPlus.h"
#include "mine/MineTestSupport.h"

namespace {

using minetest::Level;
using Check = ProduceLineUI::Check;

class ProduceLineUITest : public minetest::MineWorld {
protected:
    ProduceLineUI& Panel(int id) {
        ProduceLine* line = mine->GetLine(id);
        EXPECT_NE(line, nullptr);
        EXPECT_NE(line->lineUI.Get(), nullptr);
        return *line->lineUI.Get();
    }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b.Get()->gameObject().activeSelf(); }
    static bool Pressable(const engine::Ref<engine::Button>& b) { return b && b.Get()->interactable(); }
    LineManager* mine = nullptr;
};

TEST_F(ProduceLineUITest, TheLevelsCostsDecideTheButtonsAndOnlyTheLastKindFollowsTheBalance) {
    struct Case {
        Level level;
        bool gold, diamond, ad;
        Check check;
        bool goldPressable, diamondPressable;
    } cases[] = {
        {{10, 0, 0, 0}, true, false, false, Check::UpgradeGold, true, false},
        {{10, 1, 0, 0}, true, false, true, Check::UpgradeAD, false, false},  // gold and advert: the advert follows
        {{10, 0, 5, 0}, true, true, false, Check::UpgradeDiamond, false, true},
        {{10, 0, 0, 9}, false, false, false, Check::UpgradeLine, false, false},  // gated on line 9
    };
    int id = 1;
    for (const Case& c : cases) AddLine(id++, 2, [&](int) { return c.level; });
    AddLine(id, 1);  // one level: at the top
    AddFetter(1, 1, id, {99});
    PlayerData& pd = Start();
    pd.SetHighestUnlockLevel(id, false);
    pd.AddGold(1000);
    pd.AddDiamond(1000);
    mine = &Build();
    mine->Begin();
    engine::Application::RunFrames(1);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        ProduceLineUI& ui = Panel(i + 1);
        EXPECT_EQ(ui.uiCheck(), c.check) << i;
        EXPECT_EQ(Shown(ui.upgradeGoldBtn), c.gold) << i;
        EXPECT_EQ(Shown(ui.upgradeDiamondBtn), c.diamond) << i;
        EXPECT_EQ(ui.upgradeAdPlus.Get()->gameObject().activeSelf(), c.ad) << i;
        if (c.gold) {
            EXPECT_EQ(Pressable(ui.upgradeGoldBtn), c.goldPressable) << i;
        }
        if (c.diamond) {
            EXPECT_EQ(Pressable(ui.upgradeDiamondBtn), c.diamondPressable) << i;
        }
    }
    EXPECT_EQ(Panel(4).upgradeLineUnlockInfo.Get()->transform().parent()->gameObject().activeSelf(), true);
    ProduceLineUI& top = Panel(id);
    EXPECT_EQ(top.uiCheck(), Check::None);
    EXPECT_FALSE(Shown(top.upgradeGoldBtn));
    EXPECT_TRUE(top.upgradeLineUnlockInfo.Get()->transform().parent()->gameObject().activeSelf());

    // The gated level turns into the normal view in the first frame after line 9 opens.
    pd.SetHighestUnlockLevel(9, false);
    engine::Application::RunFrames(1);
    EXPECT_EQ(Panel(4).uiCheck(), Check::UpgradeGold);
    EXPECT_TRUE(Shown(Panel(4).upgradeGoldBtn));
}

TEST_F(ProduceLineUITest, HoldingGoldUpgradesAfterTheDelayThenEveryStepUntilTheGoldRunsShort) {
    AddLine(1, 20, [](int) { return Level{10, 0, 0, 0}; });
    AddFetter(1, 1, 1, {99});
    PlayerData& pd = Start();
    pd.SetHighestUnlockLevel(1, false);
    pd.AddGold(55 - pd.GetGold2());  // five levels and a half
    mine = &Build(1, 1, 1, 1);
    mine->Begin();
    ProduceLine& line = *mine->GetLine(1);
    ProduceLineUI& ui = Panel(1);
    engine::Application::RunFrames(1);
    ASSERT_TRUE(Pressable(ui.upgradeGoldBtn));

    ui.OnPointerDown();
    engine::Application::RunSeconds(0.9);
    EXPECT_EQ(line.Summonerlevel(), 1);  // nothing before the delay
    engine::Application::RunSeconds(0.2);
    EXPECT_EQ(line.Summonerlevel(), 2);
    engine::Application::RunSeconds(0.15);
    EXPECT_EQ(line.Summonerlevel(), 3);
    engine::Application::RunSeconds(1.0);
    EXPECT_EQ(line.Summonerlevel(), 6);  // the gold ran short after five
    EXPECT_FALSE(ui.Repeating());        // and the repeat ended by itself
    EXPECT_FALSE(Pressable(ui.upgradeGoldBtn));
    EXPECT_EQ(pd.GetGold2(), 5.0);

    // A release ends a repeat at once; gold for more does not restart it.
    pd.AddGold(100);
    engine::Application::RunFrames(1);
    ui.OnPointerDown();
    ui.OnPointerUp();
    engine::Application::RunSeconds(2.0);
    EXPECT_EQ(line.Summonerlevel(), 6);
}

// Every line's panel is a copy of one template: its no-advert button must complete its own
// advert button, so the level that asks for an advert is raised on that line.
TEST_F(ProduceLineUITest, TheNoAdvertButtonOfALineRaisesThatLine) {
    AddLine(1, 3, [](int) { return Level{10, 1, 0, 0}; });
    AddLine(2, 3, [](int) { return Level{10, 1, 0, 0}; });
    AddFetter(1, 1, 2, {99});
    PlayerData& pd = Start();
    pd.SetHighestUnlockLevel(2, false);
    pd.AddGold(1000);
    mine = &Build(1, 2, 1, 1);
    mine->Begin();
    engine::Application::RunFrames(2);
    ProduceLineUI& ui = Panel(2);
    AdPlus* plus = ui.upgradeAdPlus.Get();
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->AdBtn(), ui.upgradeAdBtn.Get());
    ASSERT_NE(plus->NoAdBtn(), nullptr);
    EXPECT_TRUE(plus->NoAdBtn()->transform().IsChildOf(ui.upgradeAdPlus.Get()->transform()));
    plus->SetInteractable(true);  // as when an advert is ready (the fixture has no advert service)
    plus->NoAdBtn()->onClick.Invoke();
    engine::Application::RunFrames(1);
    EXPECT_EQ(mine->GetLine(2)->Summonerlevel(), 2);
    EXPECT_EQ(mine->GetLine(1)->Summonerlevel(), 1);
}

TEST_F(ProduceLineUITest, UnlockViewShowsWhatIsMissingAndTheAdvertCount) {
    AddLine(1, 2);
    AddLine(2, 2);
    AddFetter(1, 1, 2, {99});
    PlayerData& pd = Start();
    pd.SetHighestUnlockLevel(1, false);
    mine = &Build(1, 2, 1, 1);
    mine->Begin();
    engine::Application::RunFrames(1);
    ProduceLineUI& ui = Panel(2);
    ASSERT_EQ(mine->GetLine(2)->currentState(), ProduceLine::State::Unlock);
    EXPECT_EQ(ui.uiCheck(), Check::Unlock);
    EXPECT_TRUE(ui.unlockNode.Get()->activeSelf());
    // Two adverts needed: the count, then the unlock on the second.
    EXPECT_EQ(ui.unlockADTip.Get()->text(), "0/2");
    ui.OnAdUnlockBtn();
    EXPECT_EQ(ui.unlockADTip.Get()->text(), "1/2");
    EXPECT_EQ(mine->GetLine(2)->currentState(), ProduceLine::State::Unlock);
    ui.OnAdUnlockBtn();
    engine::Application::RunFrames(1);
    EXPECT_EQ(pd.GetHighestUnlockLevel(), 2);
    EXPECT_EQ(mine->GetLine(2)->currentState(), ProduceLine::State::Run);
    EXPECT_TRUE(ui.infoNode.Get()->activeSelf());
    EXPECT_FALSE(ui.unlockNode.Get()->activeSelf());
}

}  // namespace
