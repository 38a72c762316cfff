// Offline earnings: the capped time, the earnings taken once (by either button or the back key)
// and three times over after an advert, and the rolled drops.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "meta/OfflinePanel.h"
#include "modes/ModesTestWorld.h"

namespace {

// Runs the panel against a small drop table with fixed odds, so the number of rolls is known and
// only the choice of item is random.
class OfflinePanelTest : public modestest::ModesWorld {
protected:
    void SetUp() override {
        ModesWorld::SetUp();
        // Checkpoint 1 always drops one of items 10 and 11.
        tables.Add("CheckpointConfig", {1, 1, {{"monsterDropProbability", 1000}, {"monsterDropID", modestest::V{10, 11}},
                                               {"monsterDropNum", modestest::V{1, 2}}, {"monsterDropProb", modestest::V{1, 1}}}});
    }
    // The time away is stored before the panel opens because OnShow reads it there and then.
    OfflinePanel* Show(std::int32_t away) {
        PlayerData& pd = Begin();
        pd.OfflineTime(away);
        return UIManager::Instance().Show<OfflinePanel>(11, true, true, true);
    }
};

// The base is 180 + 120 = 300 minutes, or 18000 s. A modifier of 6000 adds 60 minutes, and 50 adds
// half a minute that rounds up to a full one. 100 s lie under the cap and stay as they are, and -5
// becomes 0.
TEST_F(OfflinePanelTest, TheTimeAwayIsCapped) {
    struct Case {
        std::int32_t away;
        int limit;
        float modifier;
        std::int32_t counted;
    } cases[] = {{36000, 180, 0.0f, 18000}, {100, 180, 0.0f, 100}, {36000, 180, 6000.0f, 21600},
                 {36000, 180, 50.0f, 18060}, {-5, 180, 0.0f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(OfflinePanel::CountedSeconds(c.away, c.limit, c.modifier), c.counted) << c.away << " " << c.modifier;
}

TEST_F(OfflinePanelTest, TenHoursAwayShowTheCapAndPayOnceEvenByTheBackKey) {
    OfflinePanel* panel = Show(36000);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->offlineTime, 18000);
    EXPECT_EQ(panel->info->text(), "05:00:00");
    const std::int32_t exp = panel->exp;
    EXPECT_EQ(exp, 1800 * 5) << "(18000 / 10) x the experience of checkpoint 1";
    std::map<std::int32_t, std::int32_t> rolled(panel->items.begin(), panel->items.end());
    // 18000 s make 149 rolls between two items, so missing one of them is practically impossible.
    EXPECT_EQ(panel->items.size(), 2u);
    // Each item's cell shows the item's icon on its icon child (the cell's own image is its frame).
    std::set<std::string> icons;
    for (engine::Transform* c : panel->itemInfo->transform().parent()->children()) {
        // The template sits under the same parent as its clones, and must not be counted as a
        // cell.
        if (&c->gameObject() == panel->itemInfo.Get() || !c->gameObject().activeSelf()) continue;
        if (engine::Transform* icon = c->Find("Icon")) icons.insert(icon->gameObject().GetComponent<engine::Image>()->sprite());
    }
    EXPECT_EQ(icons, (std::set<std::string>{"UI/Item/10", "UI/Item/11"}));

    // The panel is destroyed by Back(), so the expected amounts were copied above and only the
    // reference is looked at afterwards.
    engine::Ref<OfflinePanel> ref(panel);
    Back();
    EXPECT_FALSE(ref) << "the back key takes the earnings and closes the panel";
    EXPECT_EQ(PlayerData::Instance().GetPlayerExp(), exp);
    EXPECT_EQ(Num(10), rolled[10]);
    EXPECT_EQ(Num(11), rolled[11]);
}

// 3600 / 120 - 1 makes 29 rolls. Give itself does not close the panel, so it can be called again
// here to show that the refusal comes from the taken flag.
TEST_F(OfflinePanelTest, TheAdvertTriplesAndASecondTakePaysNothing) {
    OfflinePanel* panel = Show(3600);
    EXPECT_EQ(panel->offlineTime, 3600);
    int drops = 0;
    for (auto [id, n] : panel->items) drops += n;
    EXPECT_GE(drops, 29) << "29 rolls, each one drop of 1 or 2";
    const std::int32_t exp = panel->exp;
    const auto items = panel->items;
    ASSERT_TRUE(panel->Give(3));
    EXPECT_FALSE(panel->Give(1));
    EXPECT_FALSE(panel->Give(3));
    EXPECT_EQ(PlayerData::Instance().GetPlayerExp(), 3 * exp);
    for (auto [id, n] : items) EXPECT_EQ(Num(id), 3 * n);
}

// Nine kinds with one piece per drop compete for six places. The check is an upper bound because
// the rolls are random and need not produce every kind.
TEST_F(OfflinePanelTest, OnlyTheSixKindsAddedLastAreKept) {
    tables.Clear("CheckpointConfig");
    modestest::V ids, ones;
    for (int id = 30; id < 39; ++id) {
        Item(id, ItemType::AdTicket);
        ids.push_back(id);
        ones.push_back(1);
    }
    tables.Add("CheckpointConfig", {1, 1, {{"monsterDropProbability", 1000}, {"monsterDropID", ids},
                                           {"monsterDropNum", ones}, {"monsterDropProb", ones}}});
    OfflinePanel* panel = Show(36000);
    EXPECT_LE(panel->items.size(), 6u);
    // One second below the limit of 240.
    EXPECT_EQ(Show(239)->items.size(), 0u) << "under 240 s nothing is rolled";
}

}  // namespace
