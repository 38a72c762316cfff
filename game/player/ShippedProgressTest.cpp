// The progression managers on the data set the game ships.
#include <gtest/gtest.h>

#include "PlayerTestWorld.h"
#include "engine/io/Resources.h"
#include "player/RedDotManager.h"

namespace {

class ShippedProgress : public ptest::PlayerWorld {
protected:
    PlayerData& StartShipped() {
        DropAll();
        DezureduzE::SetConfigAssetRoot(engine::Resources::DefaultRoot());
        PlayerData& pd = PlayerData::Instance();
        pd.SetES3Setting(PlayerData::kSaveFileName);
        pd.IsFirstLogin(true);
        return pd;
    }
};

TEST_F(ShippedProgress, NewPlayerRunsWithoutDataErrors) {
    PlayerData& pd = StartShipped();
    const auto& roster = HeroDataManager::Instance();
    EXPECT_GE(roster.GetHeroList().size(), 21u);
    for (const auto& hero : roster.GetHeroList()) {
        EXPECT_FALSE(hero->isUnlock);
        EXPECT_EQ(hero->level, HeroDataManager::GetHeroMaxLevel(hero->star)) << hero->id;
    }

    int daily = 0;
    for (const auto& [id, task] : TaskManager::Instance().Tasks()) daily += task->State() == TaskState::Daily;
    EXPECT_EQ(daily, 4);

    // Every novice task pays gold or diamonds, so the chain can always move on.
    const auto& noob = NoobTaskManager::Instance();
    ASSERT_NE(noob.CurrentTask(), nullptr);
    for (const auto& cfg : DezureduzE::ConfigMgr::Instance().GetAllConfig<DezureduzE::TaskConfig>()) {
        if (cfg.type() != 3) continue;
        EXPECT_TRUE(cfg.reward_type() == 1 || cfg.reward_type() == 2) << cfg.id();
        EXPECT_FALSE(cfg.num().empty()) << cfg.id();
    }

    // Unlock, level and star up every hero as far as the data goes; the red dots walk it all.
    for (const auto& hero : HeroDataManager::Instance().GetHeroList()) {
        HeroDataManager::Instance().UnlockHero(hero->id);
        HeroDataManager::Instance().UpHero(hero->id);
    }
    pd.AddDiamond(20000);
    auto* dots = engine::GameObject::Create("home")->AddComponent<RedDotManager>();
    RedDotManager::SetMainSceneActive([] { return true; });
    (void)dots->Evaluate();
    RedDotManager::SetMainSceneActive({});
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

} // namespace
