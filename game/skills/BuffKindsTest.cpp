/*
 * Checks the buff kinds by running them in a small simulated battle. A test describes rows with
 * Buff(id, type, group, values), loads them with Start, puts buffs on fighters with Add and moves
 * the clock with Step; then it compares HP, folded attributes, globals and the calls the fixture
 * recorded. The fixture's maps decide what a fighter is: an entry in scales makes it a creature,
 * one in kinds a hero. Two tests create buffs straight from the factory instead, to look at
 * rounding and row values without a battle.
 */
#include "skills/BuffKinds.h"

#include <gtest/gtest.h>

#include <map>

#include "BuffTestSupport.h"
#include "engine/io/Templates.h"
#include "engine/render/TextMesh.h"

namespace {

using bufftest::MakeFighter;
using bufftest::TestFighter;

// Two paths with different last parts, so a test can tell from an effect's name which one a buff
// chose.
constexpr const char* kFxA = "Effect/SkillsEffect/BuffTestA";
constexpr const char* kFxB = "Effect/SkillsEffect/BuffTestB";

// A battle world with creatures (scale per object), heroes (kind per object) and a recorder of
// state requests and sounds.
class BuffKindsTest : public bufftest::BuffWorldTest {
protected:
    void SetUp() override {
        BuffWorldTest::SetUp();
        for (const char* path : {kFxA, kFxB}) {
            engine::Templates::Register(path, [path](engine::GameObject& root) {
                // Keeps what follows the last slash, so the first template's root is named
                // BuffTestA. The lambda copies the pointer, which refers to a string literal and
                // so stays valid after the loop.
                root.SetName(std::string(std::string_view(path).substr(std::string_view(path).rfind('/') + 1)));
                // The text sits on a child, since CastleAddHpBuff looks for its TextMesh among the
                // effect's children.
                engine::GameObject::Create("Label", &root.transform())->AddComponent<engine::TextMesh>();
            });
        }
        BuffWorld w;
        w.enterState = [this](BaseObject& target, const BuffWorld::StateRequest& r) {
            // The state name is copied into a string, so the record does not depend on the request
            // after the call.
            requests.push_back({&target, std::string(r.state), r.time, r.centerPos, r.distance});
        };
        // No entry means not a creature, which is how BigBuff learns to leave size and HP alone.
        w.creatureScale = [this](const BaseObject& o) -> std::optional<float> {
            auto it = scales.find(&o);
            return it == scales.end() ? std::nullopt : std::optional<float>(it->second);
        };
        // Creates an entry if there is none, so a resize of something that was no creature would
        // show up in the map.
        w.setCreatureScale = [this](BaseObject& o, float s) { scales[&o] = s; };
        // Reads the member at the time of the call, so a test can fill the list after SetUp.
        w.heroes = [this] { return heroes; };
        w.heroType = [this](const BaseObject& o) -> std::optional<HeroType> {
            auto it = kinds.find(&o);
            return it == kinds.end() ? std::nullopt : std::optional<HeroType>(it->second);
        };
        w.playSound = [this](std::string_view clip) { sounds.emplace_back(clip); };
        BaseBuff::SetWorld(std::move(w));
    }
    // The fighter is its own target and there is no attacker; the result tells whether AddBuff
    // took the buff.
    static bool Add(TestFighter* f, int id, engine::Vector3 pos = {}) {
        return f->buffControl()->AddBuff(id, f, nullptr, pos);
    }

    struct Request {
        const BaseObject* target;
        std::string state;
        float time;
        engine::Vector3 centerPos;
        float distance;
    };
    std::vector<Request> requests;
    std::map<const BaseObject*, float> scales;
    std::map<const BaseObject*, HeroType> kinds;
    std::vector<engine::Ref<BaseObject>> heroes;
    std::vector<std::string> sounds;
};

TEST_F(BuffKindsTest, RegenerationHealsOnlyOnceMoreThanAnIntervalHasGathered) {
    // The long duration keeps the buff alive through the test's ten frames, 2.5 s in all.
    Buff(1, 10, 1, {{"hp", 0.05}, {"interval", 1.0}, {"duration", 100.0}});
    Start();
    TestFighter* f = MakeFighter(100, 50);
    Add(f, 1);
    // The clock starts on activation, after the first frame's update: 1 s gathered after 5
    // frames, not more than the interval.
    Step(5, 0.25f);
    // 0.25 is exact in binary, so the four gathered frames make exactly 1 and this really tests
    // the strict comparison.
    EXPECT_TRUE(f->injuries.empty());
    Step(1, 0.25f);
    // The heal is ceil(0.05 x 100) = 5 and reaches the target as a negative injury.
    EXPECT_EQ(f->injuries, std::vector<int>{-5});
    EXPECT_EQ(f->HP(), 55);
    Step(4, 0.25f);  // the excess was dropped: 1 s again is not enough
    EXPECT_EQ(f->injuries.size(), 1u);
}

TEST_F(BuffKindsTest, HealsUseTheFoldedMaximumAndDoNotCapOnATargetThatDoesNot) {
    Buff(1, 11, 1, {{"hp", 0.25}});
    Buff(2, 15, 2, {{"maxHp", 100.0}});
    Start();
    TestFighter* f = MakeFighter(100, 100);
    // The maximum-HP buff goes on first, so the heal is worked out from 100 + 100 = 200.
    Add(f, 2);
    Add(f, 1);
    Step();
    EXPECT_EQ(f->injuries, std::vector<int>{-50});  // ceil(0.25 x 200)
    EXPECT_EQ(f->HP(), 150);
}

TEST_F(BuffKindsTest, CastleRepairHealsAndShowsTheAmountInItsEffect) {
    Buff(1, 17, 1, {{"hp", 0.01}, {"effects", std::vector<std::string>{kFxA}}});
    Buff(2, 17, 2, {{"hp", 0.01}});
    Start();
    TestFighter* castle = MakeFighter(1234, 1000, "Castle");
    Add(castle, 1);
    Add(castle, 2);
    Step();
    // 0.01 x 1234 = 12.34, rounded up to 13; the buff without an effect heals just as much.
    EXPECT_EQ(castle->injuries, (std::vector<int>{-13, -13}));
    BaseBuff* shown = castle->buffControl()->FindEffect(1);
    ASSERT_TRUE(shown->Effect());
    EXPECT_EQ(shown->Effect()->transform().parent(), &castle->transform());
    EXPECT_EQ(shown->Effect()->GetComponentInChildren<engine::TextMesh>(true)->text(), "+13");
    EXPECT_EQ(castle->buffControl()->FindEffect(2)->Effect(), nullptr);
}

TEST_F(BuffKindsTest, BigBuffGrowsACreatureAndGivesBackOnlyWhatItAdded) {
    Buff(1, 9, 1, {{"maxHp", 0.5}, {"scale", 0.5}, {"atk", 0.5}, {"atkSpeed", 1.0}, {"duration", 1.0}});
    Start();
    TestFighter* m = MakeFighter(100, 40);
    // This entry makes the fighter a creature of size 2.
    scales[m] = 2.0f;
    Add(m, 1);
    Step();
    // Half of 100 is added to both the maximum and the HP, 40 + 50 = 90, and half of the size to
    // the size, 2 + 1 = 3.
    EXPECT_EQ(m->MaxHP(), 150);
    EXPECT_EQ(m->HP(), 90);
    EXPECT_FLOAT_EQ(scales[m], 3.0f);
    EXPECT_EQ(m->buffControl()->GetAtk(10), 15);
    EXPECT_FLOAT_EQ(m->buffControl()->GetAtkSpeed(1.0f), 2.0f);
    // An upgrade adds the bonus again on the current HP.
    m->SetHP(80);
    m->buffControl()->OnUpgrade();
    // The bonus is again 50, not half of the raised maximum of 150, which would have given 155.
    EXPECT_EQ(m->HP(), 130);
    Step(10, 0.1f);
    EXPECT_EQ(m->buffControl()->Count(), 0u);
    EXPECT_EQ(m->HP(), 80);  // min(HP, HP before the last addition)
    EXPECT_FLOAT_EQ(scales[m], 2.0f);

    // Not a creature: attack and attack speed only.
    TestFighter* castle = MakeFighter(100, 40, "Castle");
    Add(castle, 1);
    Step();
    // With no scale, OnActive returns before AddHp, so the bonus stays 0 and the maximum is passed
    // through; the attack fold does not depend on it.
    EXPECT_EQ(castle->MaxHP(), 100);
    EXPECT_EQ(castle->HP(), 40);
    EXPECT_EQ(castle->buffControl()->GetAtk(10), 15);
}

TEST_F(BuffKindsTest, DisablingKindsAskForTheirStateWithTheirValues) {
    Buff(1, 16, 1, {{"duration", 3.0}});
    Buff(2, 19, 2, {{"duration", 4.0}});
    Buff(3, 18, 3, {{"interval", 2.5}});
    Start();
    TestFighter* m = MakeFighter();
    Add(m, 1);
    Add(m, 2);
    Add(m, 3, {1.0f, 2.0f, 3.0f});
    Step();
    // One request per buff, in the order they were added; the checks below rely on that order.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].state, "CreatureFrozenState");
    EXPECT_FLOAT_EQ(requests[0].time, 3.0f);
    EXPECT_EQ(requests[1].state, "CreatureFearState");
    EXPECT_FLOAT_EQ(requests[1].time, 4.0f);
    EXPECT_EQ(requests[2].state, "CreatureBeatBackState");
    EXPECT_EQ(requests[2].centerPos, (engine::Vector3{1.0f, 2.0f, 3.0f}));
    // The row's interval arrives as the distance.
    EXPECT_FLOAT_EQ(requests[2].distance, 2.5f);

    // Without the hook the buffs keep only their clock.
    BaseBuff::SetWorld({});
    TestFighter* n = MakeFighter();
    Add(n, 1);
    Step();
    // Still the three from before: the new frozen buff asked for nothing, yet it stays in the
    // control.
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_EQ(n->buffControl()->Count(), 1u);
}

TEST_F(BuffKindsTest, CastleFrenzyGivesEveryHeroTheHeroBuffWithItsEffectByKind) {
    // CastleAtkSpeedBuff gives ID 21 by constant, so the hero row must stand at 21; these rows
    // just fill the IDs below it.
    for (int id = 1; id <= 20; ++id) Buff(id, 14, id);
    Buff(21, 13, 21, {{"atkSpeed", 0.5}, {"effects", std::vector<std::string>{kFxA, kFxB}}});
    Buff(22, 12, 22);
    Buff(23, 13, 23, {{"atkSpeed", 0.5}, {"effects", std::vector<std::string>{kFxA}}});
    Start();
    TestFighter* castle = MakeFighter(100, 100, "Castle");
    TestFighter* knight = MakeFighter(100, 100, "Knight");
    TestFighter* archer = MakeFighter(100, 100, "Archer");
    kinds[knight] = HeroType::Warrior;
    kinds[archer] = HeroType::Archer;

    Add(castle, 22);
    Step();
    EXPECT_TRUE(sounds.empty());  // no heroes, no sound

    // The empty reference stands for a hero that is gone; the loop must skip it.
    heroes = {knight, archer, nullptr};
    Add(castle, 22);
    Step();
    // Two heroes, one sound: it is played once after the loop.
    EXPECT_EQ(sounds, std::vector<std::string>{"Audio/Sound_CastleBuff_KuangBao_01"});
    // The heroes received their buff during the previous step; this one gives it a frame to become
    // active.
    Step();
    auto* onKnight = dynamic_cast<HeroAttackSpeed*>(knight->buffControl()->FindEffect(21));
    auto* onArcher = dynamic_cast<HeroAttackSpeed*>(archer->buffControl()->FindEffect(21));
    ASSERT_TRUE(onKnight && onArcher);
    // rfind with position 0 tests for a prefix, so anything added after the template's name does
    // not matter.
    EXPECT_EQ(onKnight->effect()->name().rfind("BuffTestA", 0), 0u) << onKnight->effect()->name();
    EXPECT_EQ(onArcher->effect()->name().rfind("BuffTestB", 0), 0u) << onArcher->effect()->name();
    // With 0.5 the cooldown is 2 x 0.5 = 1 and the attack speed 2 x 1.5 = 3.
    EXPECT_FLOAT_EQ(archer->buffControl()->GetSkillCD(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(archer->buffControl()->GetAtkSpeed(2.0f), 3.0f);

    // A row with one path shows it on archers too.
    Add(archer, 23);
    Step();
    auto* single = dynamic_cast<HeroAttackSpeed*>(archer->buffControl()->FindEffect(23));
    ASSERT_TRUE(single && single->effect());
    EXPECT_EQ(single->effect()->name().rfind("BuffTestA", 0), 0u);

    // On the castle (not a hero) the hero buff does nothing.
    Add(castle, 21);
    Step();
    // The buff is on the castle and is asked, but returns the value unchanged.
    EXPECT_FLOAT_EQ(castle->buffControl()->GetSkillCD(2.0f), 2.0f);
    EXPECT_EQ(dynamic_cast<HeroAttackSpeed*>(castle->buffControl()->FindEffect(21))->effect(), nullptr);

    // Its effect goes back when it ends.
    engine::GameObject* fx = onKnight->effect();
    knight->buffControl()->Clear();
    EXPECT_FALSE(fx->activeSelf());
}

TEST_F(BuffKindsTest, MineAndSpawnFlagsHoldWhileTheirBuffsLive) {
    // Durations and frames are multiples of 0.125, exact in binary, so the short buffs end on the
    // fourth frame without rounding drift.
    Buff(1, 4, 1, {{"duration", 0.5}});
    Buff(2, 5, 2, {{"atk", 1.5}, {"duration", 0.5}});
    Buff(3, 5, 3, {{"atk", 3.0}, {"duration", 1.0}});
    Buff(4, 6, 4, {{"atk", 1.0}, {"duration", 0.5}});
    Buff(5, 6, 5, {{"atk", 1.0}, {"duration", 1.0}});
    Start();
    TestFighter* castle = MakeFighter();
    for (int id = 1; id <= 5; ++id) Add(castle, id);
    Step(1, 0.125f);
    EXPECT_TRUE(MagicProperty::StopMonsterCreate);
    EXPECT_FLOAT_EQ(MagicProperty::BuffTurbo, 3.0f);  // the last to update
    EXPECT_FLOAT_EQ(MagicProperty::BuffDoudleGold, 2.0f);
    Step(3, 0.125f);  // the short ones die, after the long one's update of the frame
    EXPECT_FALSE(MagicProperty::StopMonsterCreate);
    // The short buff's end writes 0 although the long one is still alive.
    EXPECT_FLOAT_EQ(MagicProperty::BuffTurbo, 0.0f);
    // Gold is added and subtracted, so the survivor's share remains at once: 2 - 1 = 1.
    EXPECT_FLOAT_EQ(MagicProperty::BuffDoudleGold, 1.0f);
    Step(1, 0.125f);
    EXPECT_FLOAT_EQ(MagicProperty::BuffTurbo, 3.0f);  // set again by the one still alive
    // The two turbo and two gold buffs report their start, and the two short ones their end; the
    // spawn stop sends nothing.
    EXPECT_GE(Count(MsgType::LineBuffChange), 5);
}

TEST_F(BuffKindsTest, AttackAndMaximumHpRoundLikeTheDataFormulasAtTheEdges) {
    // 1e10 and -1e10 drive the product past the int range, while 3e-8 is too small to change 1.0f
    // and leaves a factor of exactly 1.
    const double atks[] = {0.25, -0.5, -2.5, 1e10, -1e10, 0.1, 3e-8};
    const double maxHps[] = {150.9, -20.5, 0.99, -0.99, 5e9, -5e9};
    // The IDs run on through both lists, so the loops below must visit them in the same order to
    // meet the right rows.
    int id = 0;
    for (double a : atks) ++id, Buff(id, 7, id, {{"atk", a}});
    for (double m : maxHps) ++id, Buff(id, 15, id, {{"maxHp", m}});
    Start();
    id = 0;
    for (double a : atks) {
        auto b = BaseBuff::CreateBuff(++id);
        // The minimum is written as a difference because 2147483648 does not fit an int literal.
        for (int v : {10, 3, -3, 7, 0, 2147483647, -2147483647 - 1})
            EXPECT_EQ(b->GetAtk(v), GameDataHelp::CeilToInt((1.0f + static_cast<float>(a)) * static_cast<float>(v))) << a << " " << v;
    }
    // 100 + 150 and 100 - 20 come first, then two fractions cut to 0. 5e9 saturates in both steps;
    // -5e9 becomes -2147483648, and adding 100 gives the last value.
    const int expected[] = {250, 80, 100, 100, 2147483647, -2147483548};  // cut toward zero, saturated
    for (int e : expected) EXPECT_EQ(BaseBuff::CreateBuff(++id)->GetMaxHP(100), e);
}

// Buffs are made and dropped for every hit: a buff made after one of its kind ended takes over
// that one's block, and nothing of the old buff's life carries over to the new target.
TEST_F(BuffKindsTest, ABuffInTheBlockOfAnEndedOneStartsClean) {
    // The three kinds chosen hold state of their own: growth and HP, an effect and a hero flag,
    // and a heal timer.
    Buff(1, 9, 1, {{"maxHp", 0.5}, {"scale", 0.5}, {"atk", 0.5}, {"duration", 0.5}, {"effects", std::vector<std::string>{kFxA}}});
    Buff(2, 13, 2, {{"atkSpeed", 0.5}, {"duration", 0.5}, {"effects", std::vector<std::string>{kFxA, kFxB}}});
    Buff(3, 10, 3, {{"hp", 0.5}, {"interval", 0.3}, {"duration", 0.5}});
    Start();
    for (int id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        // The first life: on a hero that is a creature, through its whole clock.
        TestFighter* first = MakeFighter(100, 40, "Knight");
        scales[first] = 2.0f;
        kinds[first] = HeroType::Warrior;
        ASSERT_TRUE(Add(first, id));
        // Kept for comparing addresses alone; the buff it points to is gone after the next step.
        const BaseBuff* old = first->buffControl()->At(0);
        Step(10, 0.1f);
        ASSERT_EQ(first->buffControl()->Count(), 0u);

        // The second: on the castle, neither hero nor creature.
        TestFighter* castle = MakeFighter(100, 40, "Castle");
        ASSERT_TRUE(castle->buffControl()->AddBuff(id, castle, nullptr, {1.0f, 2.0f, 3.0f}));
        BaseBuff* b = castle->buffControl()->At(0);
        EXPECT_EQ(b, old);  // the same block
        EXPECT_EQ(b->target(), castle);
        EXPECT_EQ(b->attacker(), nullptr);
        EXPECT_FLOAT_EQ(b->passTime(), 0.0f);
        EXPECT_FLOAT_EQ(b->Remain(), 0.5f);
        // Before its first step a buff has neither started nor ended.
        EXPECT_FALSE(b->IsActive() || b->IsDie());
        EXPECT_EQ(b->Effect(), nullptr);
        // The casts pick the check for the kind under test; for the other two kinds they give null
        // and the block is skipped.
        if (auto* big = dynamic_cast<BigBuff*>(b)) {
            EXPECT_TRUE(big->addS == 0.0f && big->addH == 0 && big->remainH == 0);
        }
        if (auto* hero = dynamic_cast<HeroAttackSpeed*>(b)) {
            EXPECT_EQ(hero->effect(), nullptr);
        }
        if (auto* regen = dynamic_cast<RespondHealth*>(b)) {
            EXPECT_FLOAT_EQ(regen->t, 0.0f);
        }

        // It acts as a buff made fresh for the castle: no creature growth, no hero speed, its
        // own clock.
        Step(2, 0.1f);
        EXPECT_EQ(castle->MaxHP(), 100);
        // A leftover growth would have written an entry for the castle.
        EXPECT_FALSE(scales.contains(castle));
        // Unchanged for the hero buff because the castle has no kind, and for BigBuff because its
        // row sets no attack speed.
        EXPECT_FLOAT_EQ(castle->buffControl()->GetAtkSpeed(2.0f), 2.0f);
        EXPECT_EQ(castle->injuries.size(), 0u);  // 0.2 s gathered: no heal yet
        EXPECT_EQ(castle->buffControl()->Count(), 1u);
        // 0.2 s and 0.3 s make up the whole duration, so the second life has its full length and
        // is not shortened by the first.
        Step(3, 0.1f);
        EXPECT_EQ(castle->buffControl()->Count(), 0u);
    }
}

TEST_F(BuffKindsTest, FactoryFillsFromTheRowAndSharesItsEffects) {
    Buff(1, 7, 3, {{"isMix", 2}, {"isOnlyOne", 1}, {"keepOld", 1}, {"persist", 1}, {"atk", 0.5}, {"hp", 0.25},
                   {"effects", std::vector<std::string>{kFxA}}});
    Start();
    auto a = BaseBuff::CreateBuff(1);
    auto b = BaseBuff::CreateBuff(1);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(dynamic_cast<ED*>(a.get()));
    // The two were created one after the other, so their unique IDs differ by one.
    EXPECT_EQ(b->UniqueID(), a->UniqueID() + 1);
    // Compares addresses: both buffs refer to one list of paths, not to equal copies.
    EXPECT_EQ(&a->Effcets(), &b->Effcets());
    // The row holds 2 here, and this does not count as true, unlike the 1 of the other flags.
    EXPECT_FALSE(a->IsMix());
    EXPECT_TRUE(a->IsOnlyOne() && a->KeepOld() && a->Persist());
    EXPECT_EQ(a->GroupID(), 3);
    EXPECT_FLOAT_EQ(a->Atk(), 0.5f);
    EXPECT_FLOAT_EQ(a->Hp(), 0.25f);
    // Asks for 40 s left of 30. The elapsed time would be -10 and is held at 0; with 10 s left it
    // becomes 30 - 10 = 20.
    a->ModifyRemainTime(30.0f, 40.0f);
    EXPECT_FLOAT_EQ(a->passTime(), 0.0f);
    a->ModifyRemainTime(30.0f, 10.0f);
    EXPECT_FLOAT_EQ(a->passTime(), 20.0f);
    EXPECT_FLOAT_EQ(a->Remain(), 10.0f);
}

} // namespace
