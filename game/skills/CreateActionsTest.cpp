/*
 * Fires skills that hold a single action and checks what comes out: the number, place, heading,
 * speed and arg of the copies read back from Launches(), or the calls made to the summon hook. Two
 * tests go straight to the arithmetic of GetForward and BallisticLaunch, and later ones use
 * BallisticLaunch for their expected headings. Frames advances the game in steps of 1/30 s, so
 * intervals are checked as frame counts. Launches() gathers across skills, which is why looped
 * cases clear it before each run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ActionTestSupport.h"
#include "data/GameOtherConfig.h"
#include "skills/ActionMath.h"
#include "skills/CreateActions.h"

namespace {

using namespace actiontest;

class CreateActionsTest : public ActionTest {
protected:
    // Adds the shared sub-skill template to an action's own fields. Without it Copy would have
    // nothing to make and Launches() would stay empty.
    json Sub(json fields = json::object()) {
        fields["subSkill"] = kSub;
        return fields;
    }
    static bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};

TEST_F(CreateActionsTest, VolleyHeadingsFanOutPlusThenMinus) {
    std::vector<Vector3> out;
    Vector3 h = Vector3::right;
    Skill::Create_MulArcher::GetForward(h, 1, 30.0f, out);
    ASSERT_EQ(out.size(), 1u);
    // Exact equality holds because the first heading is pushed as given, without passing through a
    // rotation.
    EXPECT_EQ(out[0], h);
    // The same vector is reused on purpose: 4 after 1, and later 0 after 4, come out right only if
    // GetForward clears it first, even when it returns early.
    Skill::Create_MulArcher::GetForward(h, 4, 30.0f, out);
    ASSERT_EQ(out.size(), 4u);
    const float turns[] = {0.0f, 30.0f, -30.0f, 60.0f};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Near(out[static_cast<std::size_t>(i)], Quaternion::AngleAxis(turns[i], Vector3::up) * h)) << i;
    Skill::Create_MulArcher::GetForward(h, 0, 30.0f, out);
    EXPECT_TRUE(out.empty());
}

TEST_F(CreateActionsTest, BallisticLaunchReachesTheTargetHeightAndNeverGivesNaN) {
    const float g = -5.0f;
    // Level target 4 away at speed 2: two seconds, vy = -g t / 2 = 5.
    bool straight = true;
    // The flag starts out true, so the check below proves that the call clears it. Worked through:
    // 4 / 2 = 2 s of flight, and 5 * 2 - 5 * 2 * 2 / 2 = 0, level with the start.
    Vector3 v = Skill::ActionMath::BallisticLaunch({0, 0, 0}, {4, 0, 0}, 2.0f, g, &straight);
    EXPECT_FALSE(straight);
    EXPECT_TRUE(Near(v, {2, 5, 0}));
    // Far below: clamped to -15.
    v = Skill::ActionMath::BallisticLaunch({0, 100, 0}, {0.5f, 0, 0}, 10.0f, g, &straight);
    // Falling 100 within 0.5 / 10 = 0.05 s would take a vertical speed near -2000, so the lower
    // bound must apply.
    EXPECT_FLOAT_EQ(v.y, -15.0f);
    // No flat distance, no speed: straight and finite.
    struct Case {
        Vector3 b;
        float s;
        Vector3 expect;
    } cases[] = {{{0, -3, 0}, 2.0f, {0, -1, 0}}, {{4, 0, 0}, 0.0f, {1, 0, 0}}, {{4, 0, 0}, -1.0f, {1, 0, 0}}, {{0, 0, 0}, 2.0f, {0, 0, 0}}};
    // In table order: a target right below gives down, zero and negative speed both give the unit
    // vector towards the target, and a target at the start gives a zero vector, where a plain
    // division would give NaN.
    for (const Case& c : cases) {
        v = Skill::ActionMath::BallisticLaunch({0, 0, 0}, c.b, c.s, g, &straight);
        EXPECT_TRUE(straight);
        EXPECT_TRUE(Finite(v));
        EXPECT_TRUE(Near(v, c.expect)) << c.s;
    }
}

TEST_F(CreateActionsTest, ArrowsFlyStraightBelowTheParabolaLimitAndInAnArcFromIt) {
    Fighter* hero = MakeFighter("hero", ObjectGroup::Hero, {0, 0, 0});
    // The limit itself is one of the cases because CreateArrow compares with >=: a distance equal
    // to it already flies in an arc. The skill stands at the origin, so dx is the x distance with
    // no rounding from the subtraction.
    const float limit = GameOtherConfig::Instance().parabolaLimit;
    struct Case {
        float dx;
        int arg;
    } cases[] = {{limit * 0.5f, 1}, {limit, 0}, {3.0f, 0}};
    for (const Case& c : cases) {
        Launches().clear();
        Skill::Skill* s = MakeSkill(hero, {0, 0, 0}, List(Make<Skill::Create_MulArcher>("Create_MulArcher", Sub({{"num", 2}}))));
        s->Speed = 4.0f;
        s->SelectPos = {c.dx, 1.0f, 0.3f};
        s->SetAtk(9);
        s->Use();
        Frames(2);
        ASSERT_EQ(Launches().size(), 2u) << c.dx;
        for (const Launch& l : Launches()) {
            EXPECT_EQ(l.arg, c.arg) << c.dx;
            EXPECT_EQ(l.atk, 9);
            EXPECT_FLOAT_EQ(l.speed, 4.0f);
            EXPECT_TRUE(Near(l.position, {0, 0, 0}));
        }
        // The first launch carries the unturned heading. The second is turned by the default 30
        // degrees, so only the first can be compared with the direct aim.
        Vector3 first = Launches()[0].right;
        if (c.arg == 1) {
            EXPECT_TRUE(Near(first, Vector3(c.dx, 1.0f, 0.3f).normalized()));
        } else {
            // The launch vector holds a speed as well as a direction, while the copy's right axis
            // has unit length, hence the normalizing before the comparison.
            Vector3 launch = Skill::ActionMath::BallisticLaunch({0, 0, 0}, s->SelectPos, 4.0f, GameOtherConfig::Instance().gravity);
            EXPECT_TRUE(Near(first, launch.normalized()));
        }
        s->Finish();
    }
}

TEST_F(CreateActionsTest, SkyDropsCountFractionsUpAndFallInsideTheDisc) {
    Fighter* hero = MakeFighter("hero", ObjectGroup::Hero, {0, 0, 0});
    // A count of 2.5 lets k = 0, 1 and 2 through, so three copies; a count of 0 stops before the
    // first.
    struct Case {
        float num;
        std::size_t copies;
    } cases[] = {{2.5f, 3}, {0.0f, 0}, {1.0f, 1}};
    for (const Case& c : cases) {
        Launches().clear();
        Skill::Skill* s = MakeSkill(hero, {0, 0, 0},
                                    List(Make<Skill::Create_RandomInSky>("Create_RandomInSky", Sub({{"num", c.num}, {"center", {1, 2, 3}}, {"radius", 2.0}, {"angle", 90.0}}))));
        s->Use();
        Frames(2);
        EXPECT_EQ(Launches().size(), c.copies) << c.num;
        for (const Launch& l : Launches()) {
            EXPECT_FLOAT_EQ(l.position.y, 2.0f);
            // The points are random, so only the bound is checked: flat distance from the centre
            // (1, 2, 3) within the radius 2, plus a little for rounding.
            EXPECT_LE(std::hypot(l.position.x - 1.0f, l.position.z - 3.0f), 2.0f + 1e-4f);
            // Down turned 90 degrees about forward points along +x.
            EXPECT_TRUE(Near(l.right, Vector3::right));
        }
        s->Finish();
    }
}

TEST_F(CreateActionsTest, CannonballsComeOnePerUpdateAtTheIntervalAtTheAimFixedAtStart) {
    Fighter* hero = MakeFighter("hero", ObjectGroup::Hero, {0, 0, 0});
    Fighter* target = MakeFighter("m", ObjectGroup::Monster, {4, 0, 0});
    // Zero-width ranges take the random offset away, so all three balls must share one exact
    // heading.
    Skill::Skill* s = MakeSkill(hero, {0, 0, 0},
                                List(Make<Skill::Create_RangeRandom>("Create_RangeRandom", Sub({{"num", 3}, {"interval", 0.3}, {"rangX", {0, 0}}, {"rangZ", {0, 0}}}))),
                                Row({{"id", 1}, {"speed", 2.0}}));
    s->SelectObject = target;
    s->SelectPos = target->AttackedPos();  // as a cast sets it; a target not walking is aimed there
    s->Use();
    std::vector<int> firedAt;
    for (int frame = 1; frame <= 40; ++frame) {
        std::size_t before = Launches().size();
        Frames(1);
        EXPECT_LE(Launches().size(), before + 1);  // never two in one update
        if (Launches().size() > before) firedAt.push_back(frame);
        // Moved while shots are still to come. The heading check at the end covers all three
        // launches, so an action that read the aim again for each shot would fail there.
        if (frame == 3) s->SelectPos = {9, 0, 0};  // the aim stays
    }
    // Fired at the first update, then 0.3 s (9 frames) apart, three in all.
    ASSERT_EQ(firedAt.size(), 3u);
    // Gaps are compared rather than frame numbers, which keeps the test independent of the frame
    // on which the skill makes its first update.
    EXPECT_EQ(firedAt[1] - firedAt[0], 9);
    EXPECT_EQ(firedAt[2] - firedAt[1], 9);
    // The aim is the target's AttackedPos, 0.25 above its position at (4, 0, 0), and the speed is
    // the 2.0 of the skill's row.
    Vector3 expect = Skill::ActionMath::BallisticLaunch({0, 0, 0}, {4, 0.25f, 0}, 2.0f, GameOtherConfig::Instance().gravity);
    for (const Launch& l : Launches()) {
        EXPECT_FLOAT_EQ(l.speed, 2.0f);
        EXPECT_EQ(l.arg, 0);
        EXPECT_TRUE(Near(l.right, expect.normalized()));
    }
}

TEST_F(CreateActionsTest, ACannonballWithNoSpeedOrStraightBelowFliesStraight) {
    Fighter* hero = MakeFighter("hero", ObjectGroup::Hero, {0, 0, 0});
    // Combines both reasons for having no arc: the row speed is 0 and the aim lies 5 straight
    // below. The single ball must still get a finite heading, down, and be marked as flying
    // straight.
    Skill::Skill* s = MakeSkill(hero, {0, 5, 0}, List(Make<Skill::Create_RangeRandom>("Create_RangeRandom", Sub({{"rangX", {0, 0}}, {"rangZ", {0, 0}}}))),
                                Row({{"id", 1}, {"speed", 0.0}}));
    s->SelectPos = {0, 0, 0};
    s->Use();
    Frames(2);
    ASSERT_EQ(Launches().size(), 1u);
    EXPECT_EQ(Launches()[0].arg, 1);
    EXPECT_TRUE(Finite(Launches()[0].right));
    EXPECT_TRUE(Near(Launches()[0].right, Vector3::down));
}

TEST_F(CreateActionsTest, PlacedCopiesTakeTheirPointsAndTurns) {
    Fighter* hero = MakeFighter("hero", ObjectGroup::Hero, {0, 0, 0});
    Fighter* target = MakeFighter("m", ObjectGroup::Monster, {3, 0, 0});
    // A visible turn on the firing skill separates the actions that inherit its rotation (General
    // by default, TargetPos) from those that must ignore it (FixedPos, TargetDrop).
    const Quaternion turned = Quaternion::AngleAxis(40.0f, Vector3::forward);
    struct Case {
        const char* name;
        // A factory instead of a ready action, because ownership of the unique_ptr passes on when
        // the case builds its skill.
        std::function<std::unique_ptr<Skill::SkillAction>()> make;
        Vector3 position;
        Vector3 right;
    };
    // The two points differ in height, so an action that mixed up the predicted aim and the
    // target's own position would fail its case.
    const Vector3 aim = target->AttackedPos();           // where aim prediction points
    const Vector3 node = target->transform().position();  // where the skill's target is
    Case cases[] = {
        {"FixedPos", [&] { return Make<Skill::Create_FixedPos>("Create_FixedPos", Sub({{"pos", {1, 2, 3}}})); }, {1, 2, 3}, Vector3::right},
        {"GeneralSkill", [&] { return Make<Skill::Create_General>("Create_General", Sub()); }, {0, 1, 0}, turned * Vector3::right},
        {"GeneralCustom", [&] { return Make<Skill::Create_General>("Create_General", Sub({{"forwardType", "Custom"}, {"customForward", {0, 1, 0}}})); },
         {0, 1, 0}, Vector3::up},
        {"GeneralJudge", [&] { return Make<Skill::Create_General>("Create_General", Sub({{"forwardType", 2}})); }, {0, 1, 0},
         (aim - Vector3(0, 1, 0)).normalized()},
        {"TargetPos", [&] { return Make<Skill::Create_TargetPos>("Create_TargetPos", Sub()); }, node, turned * Vector3::right},
        {"TargetDrop", [&] { return Make<Skill::Create_TargetDrop>("Create_TargetDrop", Sub({{"high", 5.0}})); }, aim + Vector3(0, 5, 0), Vector3::down},
    };
    for (Case& c : cases) {
        Launches().clear();
        Skill::Skill* s = MakeSkill(hero, {0, 1, 0}, List(c.make()));
        s->Root()->SetRotation(turned);
        s->SelectObject = target;
        s->SelectPos = aim;
        // Gives TargetDrop a lead of 5 / 2 = 2.5 s. The target is standing, so the predicted point
        // is still the aim and the copy starts 5 above it.
        s->Speed = 2.0f;
        s->Use();
        Frames(2);
        ASSERT_EQ(Launches().size(), 1u) << c.name;
        EXPECT_TRUE(Near(Launches()[0].position, c.position)) << c.name;
        EXPECT_TRUE(Near(Launches()[0].right, c.right)) << c.name;
        s->Finish();
    }
}

TEST_F(CreateActionsTest, AMissingSubSkillTemplateMakesNothing) {
    Fighter* hero = MakeFighter("hero", ObjectGroup::Hero, {0, 0, 0});
    Skill::Skill* s = MakeSkill(hero, {0, 0, 0}, List(Make<Skill::Create_General>("Create_General", {{"subSkill", "skills/none_such"}})));
    s->Use();
    Frames(2);
    EXPECT_TRUE(Launches().empty());
    // A copy that cannot be made ends only the action's work: the skill itself goes on executing,
    // and the failure shows up as a logged error.
    EXPECT_TRUE(s->IsExecute());
    EXPECT_FALSE(errors.empty());
}

TEST_F(CreateActionsTest, SummonsComeAtTheIntervalWhileTheOwnerLives) {
    Fighter* boss = MakeFighter("boss", ObjectGroup::Monster, {1, -105, 101});
    struct Summon {
        BaseObject* owner;
        int id;
        float life;
        Vector3 at;
    };
    std::vector<Summon> summons;
    std::vector<int> frames;
    int frame = 0;
    // Stands in for the real summoning and notes the frame of each call. It captures frame by
    // reference, so the loops below must count with that same variable and not declare their own.
    ActionWorld::hooks().summon = [&](BaseObject* owner, int id, float life, Vector3 at) {
        summons.push_back({owner, id, life, at});
        frames.push_back(frame);
    };
    Skill::Skill* s = MakeSkill(boss, {1, -105, 101}, List(Make<Skill::SummonHit>("SummonHit")), Row({{"id", 1}, {"buffID", 12}}));
    s->Use();
    for (frame = 1; frame <= 30; ++frame) Frames(1);
    // Thirty frames leave room for a fourth summon at 6 or 7 updates each (4 * 7 = 28), so exactly
    // three shows that m_createNum stops it.
    ASSERT_EQ(summons.size(), 3u);
    // 0.2 s at 1/30 s: the sixth or seventh update after the first.
    EXPECT_GE(frames[0], 6);
    EXPECT_LE(frames[0], 8);
    for (const Summon& m : summons) {
        EXPECT_EQ(m.owner, boss);
        EXPECT_EQ(m.id, 12);
        EXPECT_FLOAT_EQ(m.life, 10.0f);
        // The default m_creatRange of 1 is a half-width around the skill's position, not the world
        // origin; the height must stay exactly the skill's.
        EXPECT_LE(std::fabs(m.at.x - 1.0f), 1.0f + 1e-4f);
        EXPECT_FLOAT_EQ(m.at.y, -105.0f);
        EXPECT_LE(std::fabs(m.at.z - 101.0f), 1.0f + 1e-4f);
    }

    // The owner dies after the first summon: no more.
    summons.clear();
    s->Finish();
    // Using the skill again only summons because Start resets the count; left at three, the action
    // would count as finished.
    s->Use();
    for (frame = 1; frame <= 8; ++frame) Frames(1);
    ASSERT_EQ(summons.size(), 1u);
    boss->hp = 0;
    // Long enough for the two summons still owed, so an unchanged count can only come from the
    // dead owner.
    Frames(20);
    EXPECT_EQ(summons.size(), 1u);
}

}  // namespace
