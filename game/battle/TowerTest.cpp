// Towers of the second scene: locked below their castle level, begun once when it is reached
// (one task event each), firing at an attackable monster from the muzzle, keeping their cooldown
// through an upgrade, hidden and without a skill when stopped.
#include "battle/TowerManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/BattleTestSupport.h"
#include "battle/Battlefield.h"
#include "battle/MainScene.h"
#include "engine/anim/Animation.h"
#include "engine/io/Templates.h"
#include "player/PlayerTestWorld.h"
#include "skills/MainSkill.h"
#include "skills/SkillTemplates.h"
#include "skills/SkillTestSupport.h"

namespace {

using battletest::TestFighter;

// Every SetUp builds the same world: two tower types, skills they can fire, a battlefield level
// one short of the first unlock, and a TowerManager initialised last, on top of all that.
class TowerTest : public ptest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        skilltest::RegisterTestActions();
        nlohmann::json data = {{"class", "MainSkill"},
                               {"finishDestory", false},
                               {"activeEvent",
                                {{{"time", 0}, {"ations", {{{"type", "Tests.HitTarget"}}}}},
                                 {{"time", 0.1}, {"ations", {{{"type", "Tests.FinishSkill"}}}}}}}};
        // The lambda holds its own copy of the JSON because the registered builder is called after
        // SetUp's local is gone.
        engine::Templates::Register("Skills/t_tower", [data](engine::GameObject& root) {
            Skill::SkillTemplates::Build(root, data, "Skills/t_tower");
        });
        tables.Add("SkillConfig", {1, 1, {{"atk", 9}, {"cd", 2.0}, {"rangLength", 14.0}, {"rangWidth", 2.0},
                                          {"num", 1}, {"res", std::string("Skills/t_tower")}}});
        // Skill 2 differs from skill 1 only in atk, 20 against 9. Both have a cd of 2.0, so a
        // changed cooldown after the upgrade could not come from the table.
        tables.Add("SkillConfig", {2, 1, {{"atk", 20}, {"cd", 2.0}, {"rangLength", 14.0}, {"rangWidth", 2.0},
                                          {"num", 1}, {"res", std::string("Skills/t_tower")}}});
        // Type 1 has two rows, both unlocking at 60, and type 2 has one at 65. The test expects
        // two towers from these three rows: one per type, not one per row.
        tables.Add("TurretSkillConfig", {1, 1, {{"type", 1}, {"unlockLV", 60}, {"skillID", 1}}});
        tables.Add("TurretSkillConfig", {2, 1, {{"type", 1}, {"unlockLV", 60}, {"skillID", 2}}});
        tables.Add("TurretSkillConfig", {3, 1, {{"type", 2}, {"unlockLV", 65}, {"skillID", 1}}});
        Start();
        // At 59 both types are still locked, and raising the level by one opens type 1 alone.
        PlayerData::Instance().SetBattlefieldLevel(59);
        scene = battletest::TestBattleScene::Create();  // the monsters' side
        auto* go = engine::GameObject::Create("Scene2");
        main = go->AddComponent<MainScene2>();
        auto* castleGo = engine::GameObject::Create("Castle", &go->transform());
        castle = castleGo->AddComponent<Battlefield>();
        main->m_battlefield = castle;
        manager = engine::GameObject::Create("Towers", &go->transform())->AddComponent<TowerManager>();
        manager->Init(main);
    }
    // This is a running total, so a second reading of 1 means that nothing was sent in between.
    int TaskEvents() const { return Count(MsgType::TaskEvent); }
    // The manager is updated by hand before each frame, so towers choose and fire first and the
    // frame then advances what they started.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            manager->OnUpdate();
            Frames(1);
        }
    }

    battletest::TestBattleScene* scene = nullptr;
    MainScene2* main = nullptr;
    Battlefield* castle = nullptr;
    TowerManager* manager = nullptr;
};

TEST_F(TowerTest, UnlockByCastleLevelFireAndKeepTheCooldownThroughAnUpgrade) {
    ASSERT_EQ(manager->m_towers.size(), 2u);
    manager->Begin();
    // Begin at level 59 must leave both towers hidden and send no task event.
    EXPECT_EQ(TaskEvents(), 0);
    for (auto& t : manager->m_towers) EXPECT_FALSE(t->gameObject().activeSelf());

    // The level is stored before the message goes out, since the message itself carries no level.
    PlayerData::Instance().SetBattlefieldLevel(60);
    MsgCenter::Instance().SendMsg(MsgType::BattlefieldUpgrade);
    EXPECT_EQ(TaskEvents(), 1);
    Tower* t1 = manager->GetTower(1);
    EXPECT_FALSE(t1->pause());
    EXPECT_TRUE(t1->gameObject().activeSelf());
    // Tower 2 needs 65, so level 60 leaves it paused.
    EXPECT_TRUE(manager->GetTower(2)->pause());
    MsgCenter::Instance().SendMsg(MsgType::BattlefieldUpgrade);
    EXPECT_EQ(TaskEvents(), 1);  // a running tower is not begun twice

    // Placing the monster relative to the muzzle keeps the distance at 5, well under the
    // rangLength of 14, wherever the tower stands.
    engine::Vector3 muzzle = t1->m_shootNode->position();
    TestFighter* m = scene->Spawn(ObjectGroup::Monster, {muzzle.x + 5.0f, 0, muzzle.z}, 1000, 0, 0.0f);
    Run(75);  // past the first cooldown of 2 s
    EXPECT_GE(m->hits, 1);
    EXPECT_EQ(t1->target.Get(), m);

    // The upgrade swaps the skill and keeps its cooldown.
    float last = t1->skill()->lastPlayTime;
    // UpgradeTower is given only the tower number, so the new level 2 has to be in the player data
    // first.
    PlayerData::Instance().SetBattlefieldTowerLevel(1, 2);
    manager->UpgradeTower(1);
    EXPECT_EQ(t1->level(), 2);
    // Exact float equality is right here: the time is carried over, not recomputed, and no frame
    // runs between the two readings.
    EXPECT_EQ(t1->skill()->lastPlayTime, last);
    EXPECT_FALSE(t1->skill()->IsReady());

    manager->Stop();
    EXPECT_TRUE(t1->pause());
    EXPECT_EQ(t1->skill(), nullptr);
    EXPECT_FALSE(t1->gameObject().activeSelf());
}

}  // namespace
