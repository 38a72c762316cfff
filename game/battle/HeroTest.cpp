// Castle heroes on test data: warriors fight and fall (slot freed, death recorded), archers are
// never hit, the last ready skill wins, numbers follow the record, and the vampire hides while
// it attacks, with or without a manual skill.
#include "battle/Hero.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/BattleTestSupport.h"
#include "battle/HeroStates.h"
#include "engine/io/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "player/PlayerTestWorld.h"
#include "skills/MagicProperty.h"
#include "skills/MainSkill.h"
#include "skills/SkillTemplates.h"
#include "skills/SkillTestSupport.h"

namespace {

using battletest::TestBattleScene;
using battletest::TestFighter;
using engine::Vector3;

// Registers a skill with two timed events: the hit at 0 and the finish at length, which sets how
// long an attack state lasts. Path and data are captured by value because the builder runs after
// this function has returned.
void SkillTemplate(const std::string& path, int flag, float length) {
    nlohmann::json data = {{"class", "MainSkill"},
                           {"finishDestory", false},
                           {"activeEvent",
                            {{{"time", 0}, {"ations", {{{"type", "Tests.HitTarget"}, {"flag", flag}}}}},
                             {{"time", length}, {"ations", {{{"type", "Tests.FinishSkill"}}}}}}}};
    engine::Templates::Register(path, [path, data](engine::GameObject& root) { Skill::SkillTemplates::Build(root, data, path); });
}

// A player world with 17 heroes on small tables and one battle scene. A test makes its heroes and
// monsters with the two helpers and moves time on with Frames.
class HeroTest : public ptest::PlayerWorld {
protected:
    // The order matters: test actions and skill templates first, then the tables that name them,
    // then Start, and the hero hooks before any hero is made.
    void SetUp() override {
        PlayerWorld::SetUp();
        skilltest::RegisterTestActions();
        SkillTemplate("Skills/t_hero_general", 0, 0.2f);
        SkillTemplate("Skills/t_hero_manual", 1, 0.4f);
        // Heroes 1 (general + manual), 15 and 16 (general only) and 17 (both); stars 1..2.
        for (int id = 1; id <= 17; ++id) {
            // All heroes share model and base numbers; starConfig is the hero's own id, so the
            // skill lists can differ.
            tables.Add("HeroConfig", {id, 1, {{"type", 1}, {"res", std::vector<std::string>{"Test/HeroModel"}},
                                             {"size", 1.0}, {"baseHp", 100}, {"baseAttack", 10}, {"baseSpeed", 2.0},
                                             {"baseStar", 1}, {"starConfig", id}, {"growthConfig", 1}}});
            std::vector<std::int32_t> skills = id == 15 || id == 16 ? std::vector<std::int32_t>{1}
                                                                    : std::vector<std::int32_t>{1, 2};
            // The row key is the hero id times ten plus the star: hero 16 at star 2 is row 162.
            // Star 2 gives both skills to every hero, which the knight test relies on.
            tables.Add("StarConfig", {id * 10 + 1, id, {{"skillIDs", skills}}});
            tables.Add("StarConfig", {id * 10 + 2, id, {{"skillIDs", std::vector<std::int32_t>{1, 2}}}});
        }
        tables.Add("GrowthConfig", {1, 1, {{"factorHp", 1.0}, {"factorAttack", 1.0}, {"factorSpeed", 1.0}}});
        tables.Add("SkillConfig", {1, 1, {{"atk", 5}, {"atkSpeed", 1.0}, {"cd", 1.0}, {"rangLength", 2.0},
                                          {"rangWidth", 1.5}, {"num", 1}, {"res", std::string("Skills/t_hero_general")}}});
        tables.Add("SkillConfig", {2, 1, {{"atk", 50}, {"atkSpeed", 1.0}, {"cd", 3.0}, {"rangLength", 2.0},
                                          {"rangWidth", 1.5}, {"num", 1}, {"res", std::string("Skills/t_hero_manual")}}});
        Start();
        Hero::Install();
        scene = TestBattleScene::Create();
    }
    void TearDown() override {
        // The bonuses are static; a doubled maximum left behind would change the hit points in the
        // next test.
        MagicProperty::ResetAll();
        PlayerWorld::TearDown();
    }

    // Puts a castle hero into the scene ready to fight: range set, object active, Begin called,
    // then entered among the fighters. It returns null when the factory gives nothing or another
    // class, so tests assert the result first.
    Hero* MakeHero(int id, HeroType kind, Vector3 pos = {0, 0, 0}) {
        CastleHero* h = CastleHero::factory(scene, id, pos, kind);
        if (!h) return nullptr;
        h->FightRange = {-20.0f, 20.0f};
        h->gameObject().SetActive(true);
        h->Begin();
        scene->fighters.emplace_back(h);
        return dynamic_cast<Hero*>(h);
    }
    TestFighter* Monster(Vector3 pos, int hp = 1000, int atk = 0) {
        TestFighter* m = scene->Spawn(ObjectGroup::Monster, pos, hp, atk, 0.0f);
        // With speed 0 and the lane ending at its own x, the monster stays where the test put it,
        // so distances stay as written.
        if (auto* idle = m->stateMachine()->GetState<battletest::TestIdleState>("TestIdleState")) idle->laneEnd = pos.x;
        return m;
    }

    TestBattleScene* scene = nullptr;
};

TEST_F(HeroTest, WarriorFightsThenFallsFreeingItsSlot) {
    HeroDataManager& roster = HeroDataManager::Instance();
    // Gives the hero slot 0 in the roster, so the check after its death has a slot to find freed.
    roster.SetHeroUseList(0, 1);
    Hero* hero = MakeHero(1, HeroType::Warrior);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->MaxHP(), GameDataHelp::CeilToInt(static_cast<float>(GameDataHelp::Instance().GetHeroHp(1, 1, 1))));
    EXPECT_EQ(hero->HP(), hero->MaxHP());  // a full record
    EXPECT_EQ(hero->Collider()->gameObject().layer(), static_cast<int>(ObjectGroup::Hero));
    EXPECT_EQ(hero->stateMachine()->currentType(), "HeroIdleState");

    TestFighter* m = Monster({1.0f, 0, 0});
    // Skills are ready once their first cooldown has run (1 s); the warrior then hits on its own.
    Frames(90);
    EXPECT_GE(m->hits, 2);

    // One less than the hit points leaves 1 and saves it; exactly the rest kills.
    int hp = hero->HP();
    // With 100 hit points this is a hit of 99: the hero lives, and the record must follow at once
    // and not only on death.
    hero->OnInjured(hp - 1, 0);
    EXPECT_EQ(hero->HP(), 1);
    EXPECT_EQ(roster.GetHero(1)->hp, 1);
    // Forgets earlier messages, so the count below covers the killing hit alone.
    heard.clear();
    hero->OnInjured(1, 0);
    EXPECT_EQ(hero->state, Creature::State::Dead);
    EXPECT_FALSE(roster.IsHeroUse(1));
    // The two terms add 120 to the present time.
    EXPECT_EQ(roster.GetHero(1)->reviveTime, now + 1 * 30 + 90);
    ASSERT_EQ(Count(MsgType::HeroDead), 1);
    for (const auto& h : heard)
        if (h.type == MsgType::HeroDead) {
            EXPECT_EQ(MsgArg<int>(h.args, 0), 1);
        }
}

TEST_F(HeroTest, ArcherIsNeverHitAndShootsFromTheWall) {
    Hero* archer = MakeHero(1, HeroType::Archer, {0, 1, 0});
    ASSERT_TRUE(archer);
    // Layer 0 instead of the hero layer the warrior test expects.
    EXPECT_EQ(archer->Collider()->gameObject().layer(), 0);
    EXPECT_FALSE(archer->CanBeAttacked());
    int hp = archer->HP();
    // Twice the hit points would surely kill if the hit counted, so unchanged points show it was
    // dropped.
    archer->OnInjured(hp * 2, 0);
    EXPECT_EQ(archer->HP(), hp);
    EXPECT_EQ(archer->state, Creature::State::Alive);

    // The archer stands 1 above the ground and the monster 1 to the side, about 1.41 apart and so
    // inside the general skill's reach of 2.0.
    TestFighter* m = Monster({1.0f, 0, 0});
    Vector3 at = archer->transform().position();
    Frames(75);
    EXPECT_GE(m->hits, 1);
    EXPECT_EQ(archer->transform().position().x, at.x);  // it never moves
}

TEST_F(HeroTest, UpdateAttributeKeepsAWoundCappedAtTheNewMaximum) {
    Hero* hero = MakeHero(1, HeroType::Warrior, {-5, 0, 0});
    ASSERT_TRUE(hero);
    int max = hero->MaxHP();
    MagicProperty::maxHp = 1.0f;  // doubles the maximum
    // A full record must follow the new maximum, while a wounded one keeps its number; the test
    // goes through both cases in turn.
    HeroDataManager::Instance().GetHero(1)->hp = HeroDataManager::kFullHp;
    hero->UpdateAttribute();
    EXPECT_EQ(hero->MaxHP(), GameDataHelp::CeilToInt(2.0f * static_cast<float>(max)));
    EXPECT_EQ(hero->HP(), hero->MaxHP());  // full record: full again
    hero->OnInjured(10, 0);
    int wounded = hero->HP();
    MagicProperty::maxHp = 0.0f;
    hero->UpdateAttribute();
    // A maximum of 200 and a hit of 10 leave 190; back at a maximum of 100 the hero must be cut to
    // 100.
    EXPECT_EQ(hero->HP(), std::min(wounded, hero->MaxHP()));
    // The skills' numbers: ceil((1 + skillHurt) x (Atk + row atk)).
    EXPECT_EQ(hero->GetSkill(0)->Atk(), hero->Atk() + 5);
    EXPECT_EQ(hero->GetSkill(1)->Atk(), hero->Atk() + 50);

    HeroDataManager::Instance().GetHero(1)->star = 2;
    hero->OnStarUpgrade();
    // The hero had two skills at star 1 as well, so two after the upgrade means the list was
    // replaced and not added to.
    EXPECT_EQ(hero->GetSkillEnumerator().size(), 2u);
}

TEST_F(HeroTest, VampireCannotBeHitWhileAttackingEvenWithoutAManualSkill) {
    Hero* v = MakeHero(Hero::kVampire, HeroType::Warrior);
    ASSERT_TRUE(v);
    // Guards the set-up: at star 1 this hero's row lists the general skill alone.
    ASSERT_EQ(v->ManualSkill(), nullptr);
    EXPECT_EQ(v->GetAttackState(), "VampireAttackState");
    TestFighter* m = Monster({1.0f, 0, 0});
    bool hidden = false;
    // Steps one frame at a time, because the attack lasts only about 0.2 s and a longer jump could
    // miss it.
    for (int i = 0; i < 90 && !hidden; ++i) {
        Frames(1);
        hidden = v->stateMachine()->currentType() == "VampireAttackState";
    }
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(v->CanBeAttacked());
    int hp = v->HP();
    // Calls the hit directly, so it tests the hero's own refusal and not just that searches pass
    // it by.
    v->OnInjured(5, 0);
    EXPECT_EQ(v->HP(), hp);
    Frames(30);
    EXPECT_GE(m->hits, 1);
    // Waits, for at most 60 frames, until the vampire is out of its attack, since only leaving the
    // state makes it a target again.
    for (int i = 0; i < 60 && v->stateMachine()->currentType() == "VampireAttackState"; ++i) Frames(1);
    EXPECT_TRUE(v->CanBeAttacked());
}

TEST_F(HeroTest, KnightChargesWithItsManualSkillWhateverTheDistance) {
    Hero* k = MakeHero(Hero::kKnight, HeroType::Warrior);
    ASSERT_TRUE(k);
    // The star is written straight into the record; OnStarUpgrade then makes the hero read its
    // skills anew.
    HeroDataManager::Instance().GetHero(Hero::kKnight)->star = 2;
    k->OnStarUpgrade();  // star 2 has a manual skill
    ASSERT_NE(k->ManualSkill(), nullptr);
    // At 3.0 it is nearer than the guard range of 3.5 but beyond the reach of 2.0, so only the
    // charge can bring the knight to attack without walking up first.
    TestFighter* m = Monster({3.0f, 0, 0});  // in the guard box, outside the reach box
    for (int i = 0; i < 120 && k->stateMachine()->currentType() != "KnightHeroAttackState"; ++i) Frames(1);
    EXPECT_EQ(k->stateMachine()->currentType(), "KnightHeroAttackState");
    Frames(30);
    EXPECT_GE(m->hits, 1);

    // On an archer slot the knight keeps the ordinary archer states.
    Hero* onWall = MakeHero(Hero::kKnight, HeroType::Archer, {0, 2, 3});
    ASSERT_TRUE(onWall);
    // The slot's kind decides the idle state here, even for a hero that has its own on the ground.
    EXPECT_EQ(onWall->GetIdleState(), "HeroFixedIdleState");
}

}  // namespace
