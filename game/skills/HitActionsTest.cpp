/*
 * Steps the damage actions of skills through a small world frame by frame and checks who is hit,
 * how often and with what side effects. After the mask table, the tests place fighters, wrap one
 * action in a skill with a table row, call Use and let frames pass; the outcome is read from the
 * fighters' hits lists, from hooks for buffs and effects, or from the action itself. Frames run at
 * 30 per second, which the expected counts for intervals rest on.
 */
#include <gtest/gtest.h>

#include "ActionTestSupport.h"
#include "engine/base/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "skills/HitActions.h"

namespace {

using namespace actiontest;

class HitActionsTest : public ActionTest {};

constexpr ObjectGroup kHero = ObjectGroup::Hero;
constexpr ObjectGroup kMonster = ObjectGroup::Monster;

int L(ObjectGroup g) { return 1 << static_cast<int>(g); }

TEST_F(HitActionsTest, MasksFollowTheOwnersSide) {
    struct Case {
        // Target bits are read from the owner's side: 16 gives a monster Battlefiled and Hero but
        // a hero only Monster. For a monster 1 and 4 give its own layer, 2 its summons and 32 the
        // summons of the heroes.
        int targets;
        ObjectGroup owner;
        int mask;
    } cases[] = {
        {16, kMonster, L(ObjectGroup::Battlefiled) | L(kHero)},
        {16, ObjectGroup::MonsterSummmon, L(ObjectGroup::Battlefiled) | L(kHero)},
        {1, kMonster, L(kMonster)},
        {2, kMonster, L(ObjectGroup::MonsterSummmon)},
        {32, kMonster, L(ObjectGroup::HeroSummmon)},
        {16, kHero, L(kMonster)},
        {1, ObjectGroup::HeroSummmon, L(ObjectGroup::Battlefiled) | L(kHero)},
        {2 | 32, ObjectGroup::Battlefiled, L(ObjectGroup::HeroSummmon) | L(ObjectGroup::MonsterSummmon)},
        {4, kHero, L(kHero)},
        {4 | 16, kMonster, L(kMonster) | L(ObjectGroup::Battlefiled) | L(kHero)},
        {8, kHero, 0},
        {16, static_cast<ObjectGroup>(3), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActionWorld::GetMask(c.targets, c.owner), c.mask) << c.targets << " for layer " << static_cast<int>(c.owner);
}

TEST_F(HitActionsTest, OnceHitTakesHostilesInTheBoxUpToTheCountPriorityFirst) {
    Fighter* hero = MakeFighter("hero", kHero, {0, 0, 0});
    // near1 and near2 stand equally far from the skill, 1.0 to either side, so distance cannot
    // favour one of them.
    Fighter* near1 = MakeFighter("m1", kMonster, {1.0f, 0, 0});
    Fighter* near2 = MakeFighter("m2", kMonster, {-1.0f, 0, 0});
    Fighter* far = MakeFighter("far", kMonster, {5.0f, 0, 0});
    // Closer than either monster and still spared, so the side decides here and not the distance.
    Fighter* friendHero = MakeFighter("h2", kHero, {0.5f, 0, 0});
    Frames(1);

    const auto* row = Row({{"id", 1}, {"num", 1}});
    Skill::Skill* s = MakeSkill(hero, {0, 0, 0},
                                List(Make<Skill::Damage_OnceHit>("Damage_OnceHit", {{"flag", 1}, {"hitAnimation", true}})), row);
    s->SetAtk(7);
    s->SelectObject = near2;  // the priority target wins the single slot
    s->Use();
    Frames(1);
    ASSERT_EQ(near2->hits.size(), 1u);
    EXPECT_EQ(near2->hits[0].atk, 7);
    EXPECT_EQ(near2->hits[0].flag, 1);
    EXPECT_EQ(near2->hitAnimations, 1);
    EXPECT_TRUE(near1->hits.empty());
    EXPECT_TRUE(far->hits.empty());
    EXPECT_TRUE(friendHero->hits.empty());

    // A count of 5 takes both monsters in the box and nothing else; a dead one is skipped.
    near2->hp = 0;
    Skill::Skill* wide = MakeSkill(hero, {0, 0, 0}, List(Make<Skill::Damage_OnceHit>("Damage_OnceHit")), Row({{"id", 1}, {"num", 5}}));
    wide->SetAtk(3);
    wide->Use();
    Frames(1);
    EXPECT_EQ(near1->hits.size(), 1u);
    EXPECT_EQ(near2->hits.size(), 1u);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_TRUE(friendHero->hits.empty());
    EXPECT_TRUE(hero->hits.empty());
}

TEST_F(HitActionsTest, OnceHitOnSelfHitsOnlyTheOwnerAndSelfWithHostileAddsTheOwnLayer) {
    Fighter* owner = MakeFighter("owner", kMonster, {0, 0, 0});
    Fighter* mate = MakeFighter("mate", kMonster, {0.5f, 0, 0});
    Fighter* hero = MakeFighter("hero", kHero, {0.2f, 0, 0});
    Frames(1);
    const auto* row = Row({{"id", 1}, {"num", 9}});
    // The skill sits at (9, 9, 9), far from its owner, so a hit on the owner shows that Self does
    // not look for targets in the box.
    Skill::Skill* heal = MakeSkill(owner, {9, 9, 9}, List(Make<Skill::Damage_OnceHit>("Damage_OnceHit", {{"targetGroup", "Self"}})), row);
    // A negative attack must arrive unchanged, as -5, not clamped to 0.
    heal->SetAtk(-5);
    heal->Use();
    Frames(1);
    ASSERT_EQ(owner->hits.size(), 1u);
    EXPECT_EQ(owner->hits[0].atk, -5);
    EXPECT_TRUE(mate->hits.empty());
    EXPECT_TRUE(hero->hits.empty());

    // 20 is 16 + 4, the hostile layers plus the owner's own layer. The count of 9 has room for all
    // three fighters.
    Skill::Skill* both = MakeSkill(owner, {0, 0, 0}, List(Make<Skill::Damage_OnceHit>("Damage_OnceHit", {{"targetGroup", 20}})), row);
    both->Use();
    Frames(1);
    EXPECT_EQ(owner->hits.size(), 2u);
    EXPECT_EQ(mate->hits.size(), 1u);
    EXPECT_EQ(hero->hits.size(), 1u);
}

// buffProb 0 must never pass and 1000 must always pass, so both counts are exact although the roll
// is random.
TEST_F(HitActionsTest, BuffRollIsInThousandthsAndSkippedWithoutABuff) {
    Fighter* hero = MakeFighter("hero", kHero, {0, 0, 0});
    Fighter* m = MakeFighter("m", kMonster, {0.5f, 0, 0});
    Frames(1);
    int buffs = 0;
    int lastId = 0;
    BaseObject* lastAttacker = nullptr;
    ActionWorld::hooks().addBuff = [&](BaseObject& target, int id, BaseObject* attacker, Vector3) {
        EXPECT_EQ(&target, m);
        ++buffs;
        lastId = id;
        lastAttacker = attacker;
        return true;
    };
    struct Case {
        int buffID;
        int buffProb;
        int casts;
        int expectBuffs;
        // Whether the casts move the global random state. Probability 0 still draws, but a buffID
        // of 0 or below must skip the roll, or unrelated later draws would shift.
        bool draws;
    } cases[] = {{7, 0, 20, 0, true}, {7, 1000, 20, 20, true}, {0, 1000, 5, 0, false}, {-1, 1000, 5, 0, false}};
    for (const Case& c : cases) {
        buffs = 0;
        const auto* row = Row({{"id", 1}, {"num", 1}, {"buffID", c.buffID}, {"buffProb", c.buffProb}});
        auto before = engine::Random::Global().state();
        for (int i = 0; i < c.casts; ++i) {
            Skill::Skill* s = MakeSkill(hero, {0, 0, 0}, List(Make<Skill::Damage_OnceHit>("Damage_OnceHit")), row);
            s->Use();
            Frames(1);
        }
        EXPECT_EQ(buffs, c.expectBuffs) << "buff " << c.buffID << " prob " << c.buffProb;
        EXPECT_EQ(engine::Random::Global().state() != before, c.draws) << "buff " << c.buffID;
        if (c.expectBuffs > 0) {
            EXPECT_EQ(lastId, c.buffID);
            EXPECT_EQ(lastAttacker, hero);
        }
    }
}

TEST_F(HitActionsTest, HitEffectsFollowCreaturesScaledAndStayFreeOnTheCastle) {
    Fighter* hero = MakeFighter("hero", kHero, {0, 0, 0});
    Fighter* big = MakeFighter("big", kMonster, {0.5f, 0, 0});
    big->scale = 2.0f;
    Frames(1);
    struct Seen {
        Vector3 pos, right;
        float life;
        engine::Transform* parent;
        float size;
    };
    std::vector<Seen> seen;
    ActionWorld::hooks().effect = [&](std::string_view path, Vector3 pos, Vector3 right, float life, engine::Transform* parent,
                                      float size) {
        EXPECT_EQ(path, "Effect/SkillsEffect/hit");
        seen.push_back({pos, right, life, parent, size});
    };
    const auto* row = Row({{"id", 1}, {"num", 1}});
    // No effectType is given, so this half checks the default, which both rotates and follows.
    Skill::Skill* s = MakeSkill(hero, {0, 0, 0},
                                List(Make<Skill::Damage_OnceHit>("Damage_OnceHit", {{"hitEffect", "Effect/SkillsEffect/hit"}, {"effectTime", 0.5}})), row);
    // A quarter turn about forward carries right onto up, so the effect's right must come out as
    // up. Quaternion rounding is why the check below allows 1e-5.
    s->Root()->SetRotation(engine::Quaternion::AngleAxis(90.0f, Vector3::forward));
    s->Use();
    Frames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].pos, big->AttackedPos());
    EXPECT_LT((seen[0].right - Vector3::up).magnitude(), 1e-5f);  // Rotate: the skill's heading
    EXPECT_EQ(seen[0].parent, big->AttackedNode());              // Follow
    // 1 / scale: a fighter of scale 2.0 gets size 0.5, so the effect under its node does not
    // appear doubled.
    EXPECT_FLOAT_EQ(seen[0].size, 0.5f);
    EXPECT_FLOAT_EQ(seen[0].life, 0.5f);

    // The castle: no parent, size 1, at the skill; without Rotate the world right.
    Fighter* monster = MakeFighter("monster", kMonster, {5, 0, 0});
    // Castle and monster stand more than 4 units from the first pair, so the castle is the only
    // hostile within reach.
    Castle* castle = MakeCastle({5.5f, 0, 0});
    Frames(1);
    seen.clear();
    Skill::Skill* m = MakeSkill(monster, {5.2f, 0, 0},
                                List(Make<Skill::Damage_OnceHit>("Damage_OnceHit", {{"hitEffect", "Effect/SkillsEffect/hit"}, {"effectType", "Follow"}})), row);
    m->Use();
    Frames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].pos, Vector3(5.2f, 0, 0));
    EXPECT_EQ(seen[0].right, Vector3::right);
    EXPECT_EQ(seen[0].parent, nullptr);
    EXPECT_FLOAT_EQ(seen[0].size, 1.0f);
    EXPECT_EQ(castle->hp, 100 - m->Atk());
}

TEST_F(HitActionsTest, ContinueHitRepeatsOrHitsEachTargetOncePerRun) {
    Fighter* hero = MakeFighter("hero", kHero, {0, 0, 0});
    Fighter* m = MakeFighter("m", kMonster, {0.5f, 0, 0});
    Frames(1);
    const auto* row = Row({{"id", 1}, {"num", 3}});
    Skill::Skill* repeat = MakeSkill(hero, {0, 0, 0}, List(Make<Skill::Damage_ContinueHit>("Damage_ContinueHit", {{"interval", 0.2}})), row);
    repeat->SetAtk(1);
    repeat->Use();
    Frames(30);  // one second: a pass at the first update, then every 0.2 s (plus a frame)
    // One second holds five intervals of 0.2 s, so with the pass at the start there are at most 6.
    // A frame lost per pass spaces them 7 frames apart, on frames 1, 8, 15, 22 and 29, which makes
    // 5.
    EXPECT_GE(m->hits.size(), 4u);
    EXPECT_LE(m->hits.size(), 6u);
    // Ended here because a skill still running would go on hitting m and spoil the count of 1
    // below.
    repeat->Finish();

    m->hits.clear();
    // Interval 0 tries to hit in each update, so only the record of targets already hit holds the
    // count at 1 over three frames.
    Skill::Skill* once = MakeSkill(hero, {0, 0, 0},
                                   List(Make<Skill::Damage_ContinueHit>("Damage_ContinueHit", {{"useRepeatSelect", false}, {"interval", 0.0}})), row);
    once->Use();
    Frames(3);
    EXPECT_EQ(m->hits.size(), 1u);
    // Leaves the box and comes back: not hit again in this run.
    m->transform().SetPosition({9, 0, 0});
    Frames(3);
    m->transform().SetPosition({0.5f, 0, 0});
    Frames(3);
    EXPECT_EQ(m->hits.size(), 1u);
    // A new run starts a new record.
    once->Finish();
    once->Use();
    Frames(2);
    // The list was not cleared, so this is the hit of the old run plus one of the new; the second
    // frame adds none.
    EXPECT_EQ(m->hits.size(), 2u);
}

TEST_F(HitActionsTest, FlyHitWithoutIntervalHitsOnlyTheFirstContactAndSignalsIt) {
    Fighter* hero = MakeFighter("hero", kHero, {0, 0, 0});
    Fighter* a = MakeFighter("a", kMonster, {3.0f, 0, 0});
    Frames(1);
    const auto* row = Row({{"id", 1}, {"num", 5}});
    Skill::Skill* s = MakeSkill(hero, {0, 0, 0}, List(Make<Skill::Damage_FlyHit>("Damage_FlyHit", {{"interval", 0.0}})), row);
    Skill::AnimaEvent onCollide;
    onCollide.aniName = "";
    onCollide.eventName = "collide";
    // canRepeat is on, so the single message expected below speaks for one signal from the action.
    onCollide.canRepeat = true;
    onCollide.ations.push_back(Make<NoteMessage>("NoteMessage", {{"tag", "collide"}}));
    s->animaEvent.push_back(std::move(onCollide));
    s->Use();
    Frames(3);  // no contact yet
    EXPECT_TRUE(a->hits.empty());
    s->Root()->SetPosition({2.5f, 0, 0});
    Frames(5);
    EXPECT_EQ(a->hits.size(), 1u);
    // b stands nearer than a and the count of 5 has room left, but the first contact has already
    // used up the skill.
    Fighter* b = MakeFighter("b", kMonster, {2.8f, 0, 0});
    Frames(5);
    EXPECT_EQ(a->hits.size(), 1u);
    EXPECT_TRUE(b->hits.empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{"collide"});
    EXPECT_EQ(FirstAction<Skill::Damage_FlyHit>(s)->HitCount(), 1);
}

TEST_F(HitActionsTest, FlyHitWithAnIntervalHitsAStandingTargetOncePerWindow) {
    Fighter* hero = MakeFighter("hero", kHero, {0, 0, 0});
    Fighter* a = MakeFighter("a", kMonster, {0.5f, 0, 0});
    Frames(1);
    Skill::Skill* s = MakeSkill(hero, {0, 0, 0}, List(Make<Skill::Damage_FlyHit>("Damage_FlyHit", {{"interval", 0.2}})), Row({{"id", 1}, {"num", 5}}));
    s->Use();
    Frames(30);
    EXPECT_GE(a->hits.size(), 4u);
    EXPECT_LE(a->hits.size(), 6u);
    // A newcomer is hit in the frame it arrives, inside the current window.
    std::size_t before = a->hits.size();
    Fighter* b = MakeFighter("b", kMonster, {-0.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(b->hits.size(), 1u);
    // a's own window may run out in this very frame, so one more hit is allowed.
    EXPECT_LE(a->hits.size(), before + 1);
}

TEST_F(HitActionsTest, FireStreamHitsAroundItsParticlesOncePerTick) {
    Fighter* hero = MakeFighter("hero", kHero, {0, 0, 0});
    Fighter* a = MakeFighter("a", kMonster, {2.0f, 0, 0});
    Fighter* b = MakeFighter("b", kMonster, {4.0f, 0, 0});
    Fighter* c = MakeFighter("c", kMonster, {9.0f, 0, 0});
    Skill::Skill* s = MakeSkill(hero, {0, 0, 0}, List(Make<Skill::Damage_KnightFireHit>("Damage_KnightFireHit", {{"m_fireRange", {0.5, 0.5, 0.5}}})),
                                Row({{"id", 1}, {"num", 3}}));
    auto* fire = engine::GameObject::Create("FireFloow", &engine::GameObject::Create("body", s->Root())->transform());
    auto* ps = fire->AddComponent<engine::ParticleSystem>();
    // World space makes the positions set below world coordinates, comparable with those of the
    // fighters whatever the skill's root does.
    ps->main.simulationSpace = engine::ParticleSimulationSpace::World;
    Frames(1);

    s->SetAtk(2);
    s->Use();
    Frames(6);  // no live particles: nothing
    EXPECT_TRUE(a->hits.empty());

    // Two particles on a, one on b: each hit once per tick.
    std::vector<engine::Particle> parts(3);
    parts[0].position = {2.0f, 0, 0};
    parts[1].position = {2.1f, 0, 0};
    parts[2].position = {4.0f, 0, 0};
    // A lifetime far longer than the test keeps the three particles alive, and the pause below
    // keeps them where they were put.
    for (auto& p : parts) p.remainingLifetime = p.startLifetime = 100.0f;
    ps->SetParticles(parts);
    ps->Pause();
    Frames(3);  // the next 0.1 s tick
    // Two particles touch a, yet it takes one hit, because targets are counted once per tick and
    // not per particle.
    EXPECT_EQ(a->hits.size(), 1u);
    EXPECT_EQ(b->hits.size(), 1u);
    EXPECT_TRUE(c->hits.empty());
    Frames(9);  // 0.3 s: about three more ticks
    // Three ticks of 0.1 s on top of the first hit make about 4; one either way is allowed for
    // frame rounding.
    EXPECT_GE(a->hits.size(), 3u);
    EXPECT_LE(a->hits.size(), 5u);
    EXPECT_EQ(a->hits.size(), b->hits.size());
}

TEST_F(HitActionsTest, ChainGrowsToTheCountAndADeadLinkStaysDrawnWithoutDamage) {
    Fighter* hero = MakeFighter("hero", kHero, {0, 0, 0});
    Fighter* a = MakeFighter("a", kMonster, {0.5f, 0, 0});
    Fighter* b = MakeFighter("b", kMonster, {-0.5f, 0, 0});
    Fighter* c = MakeFighter("c", kMonster, {0, 0.5f, 0});
    // num 2 with three monsters in reach leaves one of a and c outside the chain. Which one is not
    // fixed, hence the sums of their hits below.
    Skill::Skill* s = MakeSkill(hero, {0, 0, 0},
                                List(Make<Skill::Damage_LightningChainHit>("Damage_LightningChainHit", {{"damageInterval", 0.5}})),
                                Row({{"id", 1}, {"num", 2}}));
    auto* body = engine::GameObject::Create("body", s->Root());
    auto* line = body->AddComponent<engine::LineRenderer>();
    auto* glow = engine::GameObject::Create("Glow", &body->transform());
    glow->SetActive(false);
    s->SelectObject = b;
    s->SetAtk(4);
    Frames(1);
    s->Use();
    Frames(1);
    auto* chain = FirstAction<Skill::Damage_LightningChainHit>(s);
    ASSERT_EQ(chain->LinkCount(), 2u);
    EXPECT_EQ(chain->Link(0).obj.Get(), b);  // the target first
    EXPECT_EQ(b->hits.size(), 1u);          // a new link is hit at once
    EXPECT_EQ(a->hits.size() + c->hits.size(), 1u);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_TRUE(chain->Link(0).point->activeSelf());

    // b dies where it stands, then moves: its link keeps the last place and takes no more hits.
    Vector3 last = b->transform().position();
    b->hp = 0;
    // A frame between death and move lets the chain notice the death while b is still at its old
    // place.
    Frames(1);
    b->transform().SetPosition({7, 7, 7});
    Frames(30);
    EXPECT_EQ(b->hits.size(), 1u);
    EXPECT_EQ(chain->LinkCount(), 2u);  // full: no growth past the count
    // The dead fighter is let go but its link still fills a slot, so the third monster cannot
    // join.
    EXPECT_EQ(chain->Link(0).obj.Get(), nullptr);
    EXPECT_EQ(line->positions()[0], last);
    // One hit on joining and, in the 31 frames since, two more at 0.5 s each make 3.
    EXPECT_GE(a->hits.size() + c->hits.size(), 3u);  // the live link every 0.5 s
}

}  // namespace
