// Hits by kind, heals, fly words, fight range and facing, the registry's counts and sweep, and
// summons.
#include "battle/Creature.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "EngineTest.h"
#include "battle/BattleTestSupport.h"
#include "battle/CreatureManager.h"
#include "battle/SummonCreature.h"
#include "engine/render/TextMesh.h"
#include "framework/pool/ResourcesBuilder.h"

namespace {

using battletest::TestBattleScene;
using battletest::TestFighter;
using engine::Vector3;

// The fixture makes only the scene. Each test spawns its own creatures, so that group, place and
// hit points stand beside the checks that depend on them.
class CreatureTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = TestBattleScene::Create();
    }
    // The text of the last fly word shown for path, or "" when none is showing.
    static std::string LastWord(std::string_view path) {
        engine::GameObject* holder = ResourcesBuilder::Instance().Holder(path);
        (void)holder;
        std::string text;
        // A word is recognised by its text mesh's parent, whose name must contain the last part of
        // path. A path without a slash works too, since npos + 1 wraps to 0 and the whole path is
        // compared. The loop does not stop at a match, so the last one found wins.
        for (engine::TextMesh* t : engine::Object::FindObjectsOfType<engine::TextMesh>())
            if (t->transform().parent() && t->transform().parent()->gameObject().name().find(
                                               std::string(path.substr(path.rfind('/') + 1))) != std::string::npos)
                text = t->text();
        return text;
    }
    TestBattleScene* scene = nullptr;
};

TEST_F(CreatureTest, OnInjuredByKind) {
    // Each row starts from 100 hit points. A monster hit for 10 with defence 3 loses 7 and ends at
    // 93; with defence 50 the result is raised to 1, which leaves 99. The hero with defence 3
    // loses the full 10. Flag -2 marks the swipe, which skips the range check.
    struct Case {
        const char* what;
        ObjectGroup group;
        bool inRange;
        int defend;
        int atk;
        int flag;
        int hpAfter;
    } cases[] = {
        {"monster: damage less defence", ObjectGroup::Monster, true, 3, 10, 0, 93},
        {"monster: at least 1", ObjectGroup::Monster, true, 50, 10, 0, 99},
        {"monster: out of range ignores a skill hit", ObjectGroup::Monster, false, 0, 10, 0, 100},
        {"monster: out of range takes a swipe", ObjectGroup::Monster, false, 0, 10, -2, 90},
        {"monster: 0 changes nothing", ObjectGroup::Monster, true, 0, 0, 0, 100},
        {"hero: no defence step", ObjectGroup::Hero, true, 3, 10, 1, 90},
        {"hero: killed at exactly its hit points", ObjectGroup::Hero, true, 0, 100, 0, 0},
    };
    for (const Case& c : cases) {
        TestFighter* f = scene->Spawn(c.group, {0, 0, 0}, 100, 1);
        f->SetDefend(c.defend);
        // The creature stands at x 0, outside 5..10.
        if (!c.inRange) f->FightRange = {5, 10};
        f->OnInjured(c.atk, c.flag);
        EXPECT_EQ(f->HP(), c.hpAfter) << c.what;
        // Checked without running a frame: the state changes within the OnInjured call that takes
        // the last hit point.
        EXPECT_EQ(f->state == Creature::State::Dead, c.hpAfter == 0) << c.what;
    }
}

TEST_F(CreatureTest, HeroOutOfPlayIgnoresEvenSwipes) {
    TestFighter* h = scene->Spawn(ObjectGroup::Hero, {0, 0, 0}, 100, 1);
    // An inactive object counts as out of play for a hero. Flag -2 gets past a monster's fight
    // range, but not past this.
    h->gameObject().SetActive(false);
    h->OnInjured(10, -2);
    EXPECT_EQ(h->HP(), 100);
}

TEST_F(CreatureTest, HealsAreCappedAtMaxHpWithoutOverflow) {
    TestFighter* m = scene->Spawn(ObjectGroup::Monster, {0, 0, 0}, INT_MAX, 1);
    m->SetHP(INT_MAX - 5);
    // A negative amount heals. Adding 1000 to INT_MAX - 5 would overflow an int, so the heal has
    // to be limited to the 5 points missing, and the fly word shows those 5 rather than the 1000
    // asked for.
    m->OnInjured(-1000, 0);
    EXPECT_EQ(m->HP(), INT_MAX);
    EXPECT_EQ(LastWord(Creature::kFlyWord1), "+5");

    TestFighter* h = scene->Spawn(ObjectGroup::Hero, {0, 0, 0}, 100, 1);
    h->SetHP(40);
    h->OnInjured(-30, 0);
    EXPECT_EQ(h->HP(), 70);
    // INT_MIN has no positive counterpart in an int, so simply negating it would overflow. The
    // heal must still end at the maximum.
    h->OnInjured(INT_MIN, 0);
    EXPECT_EQ(h->HP(), 100);
}

TEST_F(CreatureTest, FlyWordShowsTheAmountLeftOnAKillAndFlagOneUsesTheSecondEffect) {
    TestFighter* m = scene->Spawn(ObjectGroup::Monster, {0, 0, 0}, 30, 1);
    m->OnInjured(12, 1);
    EXPECT_EQ(LastWord(Creature::kFlyWord2), "-12");
    // 30 less 12 leaves 18. The hit of 500 takes only those, and the word shows -18.
    m->OnInjured(500, 0);
    EXPECT_EQ(LastWord(Creature::kFlyWord1), "-18");
    EXPECT_TRUE(m->IsDead());
    // A dying creature takes nothing more: no second death, no word.
    m->OnInjured(5, -2);
    EXPECT_EQ(m->HP(), 0);
}

TEST_F(CreatureTest, FightRangeBoundsAreExclusiveAndFacingKeepsTheModelUpright) {
    TestFighter* m = scene->Spawn(ObjectGroup::Monster, {0, 0, 0}, 10, 1);
    // An empty range runs from 0 to 0 and contains nothing, not even a creature standing at 0.
    m->FightRange = {};
    EXPECT_FALSE(m->IsInFightRange());
    m->FightRange = {0, 5};
    EXPECT_FALSE(m->IsInFightRange());
    m->transform().SetPosition({5, 0, 0});
    EXPECT_FALSE(m->IsInFightRange());
    m->transform().SetPosition({2.5f, 0, 0});
    EXPECT_TRUE(m->IsInFightRange());

    m->Towards({2.5f, 0, 3});  // same x: +x
    EXPECT_NEAR(m->transform().right().x, 1.0f, 1e-6f);
    // Turning to the other side has to leave the up axis at 1, so the model faces about without
    // ending upside down.
    m->Towards({-1, 0, 0});
    EXPECT_NEAR(m->transform().right().x, -1.0f, 1e-6f);
    EXPECT_NEAR(m->transform().up().y, 1.0f, 1e-6f);
    EXPECT_GT(m->HUD()->position().y, m->transform().position().y);
}

TEST_F(CreatureTest, MissingChildPointsAreLoggedAndAimFallsBackToTheRoot) {
    // This model has a collider but none of the child points a fighter looks up. Setup must get
    // through without them, leaving the node and the general skill null.
    engine::Templates::Register("Test/Fighter/Bare", [](engine::GameObject& root) {
        engine::GameObject::Create("body", &root.transform())->AddComponent<engine::BoxCollider>();
    });
    auto* f = CreatureManager::Instance().Spawn<TestFighter>(scene, "Test/Fighter/Bare", {3, 0, 0});
    ASSERT_NE(f, nullptr);
    f->Setup(scene, ObjectGroup::Monster, 10, 1, 1);
    EXPECT_EQ(f->AttackedNode(), nullptr);
    EXPECT_EQ(f->AttackedPos(), (Vector3{3, 0, 0}));
    EXPECT_EQ(f->generalSkill(), nullptr);
    // An unregistered model path gives null, so callers of Spawn have to check the result.
    EXPECT_EQ(CreatureManager::Instance().Spawn<TestFighter>(scene, "Test/Fighter/None", {}), nullptr);
}

TEST_F(CreatureTest, DestroyedCreaturesStayListedUntilTheEndOfTheFrameThenAreRecycled) {
    auto& manager = CreatureManager::Instance();
    int removed = 0;
    manager.CreatureDead = [&](Creature*) { ++removed; };
    TestFighter* h = scene->Spawn(ObjectGroup::Hero, {0, 0, 0}, 10, 1);
    TestFighter* m = scene->Spawn(ObjectGroup::Monster, {5, 0, 0}, 10, 1);
    EXPECT_EQ(manager.Count(), 2);
    EXPECT_EQ(manager.MonsterCount(), 1);
    EXPECT_EQ(manager.HeroCount(), 1);
    // Refers to the game object, not the creature, because the object is expected to outlive the
    // component on it.
    engine::Ref<engine::GameObject> model(&m->gameObject());
    m->Destroy();
    // Destroy alone changes no count and calls no CreatureDead. Both happen in the sweep at the
    // end of the frame, so code running earlier in that frame still finds the creature listed.
    EXPECT_EQ(manager.Count(), 2);
    EXPECT_EQ(manager.MonsterCount(), 1);
    Frames(1);
    EXPECT_EQ(manager.Count(), 1);
    EXPECT_EQ(manager.MonsterCount(), 0);
    EXPECT_EQ(removed, 1);
    // The model went back to its pool, without the creature but with its companions.
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->activeSelf());
    EXPECT_EQ(model->GetComponent<TestFighter>(), nullptr);
    EXPECT_NE(model->GetComponent<StateMachine>(), nullptr);
    // The next monster gets the same game object back. Its state machine was kept along with it,
    // so it must start again from idle instead of carrying on in its former state.
    TestFighter* again = scene->Spawn(ObjectGroup::Monster, {1, 0, 0}, 10, 1);
    EXPECT_EQ(&again->gameObject(), model.Get());
    EXPECT_EQ(again->stateMachine()->currentType(), "TestIdleState");
    (void)h;
}

TEST_F(CreatureTest, SummonTakesItsOwnersSideLivesItsLifeAndDiesWithItsOwner) {
    battletest::RegisterTestFighters();
    auto& manager = CreatureManager::Instance();
    // Far apart: the two owners do not meet during the test.
    TestFighter* hero = scene->Spawn(ObjectGroup::Hero, {-19, 0, 0}, 100, 1);
    TestFighter* monster = scene->Spawn(ObjectGroup::Monster, {19, 0, 0}, 100, 1);
    SummonCreature::Stats stats;
    stats.baseHP = 20;
    stats.baseAtk = 4;
    stats.baseSpeed = 1.5f;
    // The two summons end for different reasons: s1 outlives its 0.5 s, while s2 has 100 s to
    // spend and can only go because of its owner.
    SummonCreature* s1 = manager.Summon(hero, battletest::kMonsterModel, stats, 0.5f, {-18, 0, 0});
    SummonCreature* s2 = manager.Summon(monster, battletest::kMonsterModel, stats, 100.0f, {18, 0, 0});
    ASSERT_TRUE(s1 && s2);
    EXPECT_EQ(s1->Group(), ObjectGroup::Hero);
    // The collider's layer follows the side taken from the owner, 10 for heroes and 11 for
    // monsters.
    EXPECT_EQ(s1->Collider()->gameObject().layer(), 10);
    EXPECT_EQ(s2->Group(), ObjectGroup::Monster);
    EXPECT_EQ(s2->Collider()->gameObject().layer(), 11);
    EXPECT_EQ(s1->state, Creature::State::Alive);
    EXPECT_EQ(s1->FightRange, hero->FightRange);
    EXPECT_EQ(manager.Count(), 4);
    EXPECT_EQ(manager.MonsterCount(), 1);  // summons count nowhere
    EXPECT_EQ(manager.HeroCount(), 1);

    // A swipe reaches a summon that cannot be attacked.
    s2->FightRange = {100, 200};
    s2->OnInjured(5, 0);
    EXPECT_EQ(s2->HP(), 20);
    s2->OnInjured(5, -2);
    EXPECT_EQ(s2->HP(), 15);

    // 0.5 s of life: dead on the frame its lived time reaches it (15 frames of 1/30 s).
    Frames(14);
    EXPECT_EQ(s1->state, Creature::State::Alive);
    Frames(2);
    EXPECT_NE(s1->state, Creature::State::Alive);
    // Only the owner's hit points are set to 0, with no hit and no Dead call. One frame later the
    // summon has noticed by itself.
    monster->SetHP(0);
    Frames(1);
    EXPECT_NE(s2->state, Creature::State::Alive);
    Frames(60);  // "die" ends, both are swept
    // The two left are the owners. The monster is still listed although it has no hit points,
    // since SetHP by itself does not remove a creature.
    EXPECT_EQ(manager.Count(), 2);
}

}  // namespace

#include "data/ConfigMgr.h"
#include "data/DataSetTestSupport.h"
#include "data/GameDataHelp.h"
#include "player/HeroData.h"
#include "skills/MagicProperty.h"

namespace {

TEST(CreatureFactoryData, HeroModelsByStarAndDungeonHeroNumbers) {
    datatest::DataSet data;
    // Three model paths, for stars 1 to 3, and a base star of 2. The star and growth tables need a
    // row for each star as well, told apart by sub_id, because the numbers below are asked for at
    // star 3.
    data.Add("HeroConfig", {{"id", 1}, {"baseHp", 100}, {"baseAttack", 50}, {"baseSpeed", 1.5f}, {"size", 1.2f},
                            {"baseStar", 2}, {"res", std::vector<std::string>{"H/s1", "H/s2", "H/s3"}},
                            {"starConfig", 1}, {"growthConfig", 1}})
        .Add("StarConfig", {{"id", 1}, {"skillIDs", std::vector<int>{7, 8}}})
        .Add("StarConfig", {{"id", 1}, {"sub_id", 2}, {"skillIDs", std::vector<int>{7, 9}}})
        .Add("StarConfig", {{"id", 1}, {"sub_id", 3}, {"skillIDs", std::vector<int>{7, 9}}})
        .Add("GrowthConfig", {{"id", 1}, {"factorHp", 1.0f}, {"factorAttack", 1.0f}})
        .Add("GrowthConfig", {{"id", 1}, {"sub_id", 2}, {"factorHp", 1.0f}, {"factorAttack", 1.0f}})
        .Add("GrowthConfig", {{"id", 1}, {"sub_id", 3}, {"factorHp", 1.0f}, {"factorAttack", 1.0f}});
    datatest::FakeAssets assets;
    data.Fill(assets);
    DezureduzE::ConfigMgr mgr(assets.Source());
    GameDataHelp help(mgr);
    const DezureduzE::HeroConfig* cfg = help.GetHeroConfig(1);
    ASSERT_NE(cfg, nullptr);

    HeroData owned;
    owned.id = 1;
    owned.level = 1;
    owned.star = 3;
    EXPECT_EQ(CreatureManager::HeroModelPath(*cfg, nullptr), "H/s2");  // not owned: base star
    EXPECT_EQ(CreatureManager::HeroModelPath(*cfg, &owned), "H/s3");
    HeroData tooHigh = owned;
    tooHigh.star = 4;
    // Star 4 lies past the end of the three paths, which gives an empty path instead of a read
    // beyond the list.
    EXPECT_EQ(CreatureManager::HeroModelPath(*cfg, &tooHigh), "");

    EXPECT_FALSE(CreatureManager::GetCopyHeroStats(help, 1, nullptr, 0.0f).has_value());  // not owned
    EXPECT_FALSE(CreatureManager::GetCopyHeroStats(help, 5, &owned, 0.0f).has_value());   // no record
    const float saved = MagicProperty::maxHp;
    MagicProperty::maxHp = 0.25f;
    auto stats = CreatureManager::GetCopyHeroStats(help, 1, &owned, 0.3f);
    // The bonus is a static shared by the whole program. It is put back before the first ASSERT,
    // because a failing ASSERT leaves the test at once and would carry 0.25 over into later tests.
    MagicProperty::maxHp = saved;
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->res, "H/s3");
    // The last argument is added to the configured size: 1.2 + 0.3 = 1.5.
    EXPECT_FLOAT_EQ(stats->size, 1.5f);
    const int hp = help.GetHeroHp(1, 1, 3);
    // Guards the next check, which would also hold if both sides were 0.
    EXPECT_GT(hp, 0);
    // A bonus of 0.25 multiplies the hit points by 1.25 and rounds up, so 101 would become 127.
    // The attack below is unaffected by it.
    EXPECT_EQ(stats->maxHP, GameDataHelp::CeilToInt(1.25f * static_cast<float>(hp)));
    EXPECT_EQ(stats->atk, help.GetHeroAtk(1, 1, 3));
}

}  // namespace
