/*
 * Drives placed skills frame by frame through the action test fixture and checks where each flight
 * action moves them and when each check sends its message. A test builds a skill from a list of
 * actions, sets fields such as Speed or SelectObject, calls Use and then steps time with Frames.
 * Answer names the messages a test listens for, and Messages holds those that came, in order.
 * Thirty frames make one second, so a skill at speed 3 covers about 0.1 units a frame, and the
 * position tolerances leave room for a step or so.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ActionTestSupport.h"
#include "engine/base/Time.h"
#include "skills/ActionMath.h"
#include "skills/FlyActions.h"

namespace {

using namespace actiontest;

class FlyActionsTest : public ActionTest {};

// The heading is the root's right axis, which a 90 degree turn about forward points up. The first
// frame must run before the rotation is reset, so that the action has already started with the old
// heading. Thirty frames at speed 3 then give y near 3, while an action that read the rotation
// every step would drift along x.
TEST_F(FlyActionsTest, LineKeepsTheHeadingItStartedWith) {
    Skill::Skill* s = MakeSkill(nullptr, {0, 0, 0}, List(Make<Skill::Fly_Line>("Fly_Line")));
    s->Speed = 3.0f;
    s->Root()->SetRotation(Quaternion::AngleAxis(90.0f, Vector3::forward));  // heading up
    s->Use();
    Frames(1);
    s->Root()->SetRotation(Quaternion::identity);  // turned later: still flies up
    Frames(29);
    EXPECT_TRUE(Near(s->Root()->position(), {0, 3.0f, 0}, 0.2f));
    EXPECT_NEAR(s->Root()->position().x, 0.0f, 1e-4f);
}

// Covers both modes of the action: the arc from a level heading, and the straight flight that arg
// 1 selects.
TEST_F(FlyActionsTest, ParabolaFallsFromALevelLaunchAndFliesStraightWithArgOne) {
    Skill::Skill* arc = MakeSkill(nullptr, {0, 0, 0}, List(Make<Skill::Fly_Parabola>("Fly_Parabola", {{"g", -10.0}})));
    arc->Speed = 2.0f;
    arc->Use();
    Frames(1);
    // Fetched after one frame, when the action has started and IsLine has its answer for this
    // firing.
    auto* p = FirstAction<Skill::Fly_Parabola>(arc);
    EXPECT_FALSE(p->IsLine());
    Frames(29);
    Vector3 at = arc->Root()->position();
    EXPECT_NEAR(at.x, 2.0f, 0.1f);
    EXPECT_LT(at.y, -4.0f);  // about g t^2 / 2 = -5 after a second
    // After a second the fall speed is about 10 against 2 along x, so a right axis that follows
    // the motion points almost straight down, near y = -0.98.
    EXPECT_LT(arc->Root()->right().y, -0.5f);  // faces its fall

    // arg 1: the whole heading, vertical part included, no gravity.
    Skill::Skill* line = MakeSkill(nullptr, {0, 0, 0}, List(Make<Skill::Fly_Parabola>("Fly_Parabola")));
    line->Speed = 2.0f;
    Vector3 dir = Vector3(1, 1, 0).normalized();
    line->Root()->SetRotation(Quaternion::FromToRotation(Vector3::right, dir));
    line->Use();
    // Set after Use and before the first frame, and IsLine still turns true, so the action has to
    // read arg no earlier than that frame.
    line->arg = 1;
    Frames(30);
    EXPECT_TRUE(FirstAction<Skill::Fly_Parabola>(line)->IsLine());
    EXPECT_TRUE(Near(line->Root()->position(), dir * 2.0f, 0.15f));
    // The heading rises at 45 degrees, so x and y stay equal only while nothing pulls on the
    // vertical part; the tight tolerance would catch even a weak gravity.
    EXPECT_NEAR(line->Root()->position().x, line->Root()->position().y, 1e-4f);
}

// A heading straight down has no horizontal part, so scaling or dividing by its length would give
// NaN. Half a second at speed 2 puts y at -1; a pull of g = -5 on top of that would bring it to
// about -1.6, outside the tolerance.
TEST_F(FlyActionsTest, ParabolaStraightDownStaysFinite) {
    Skill::Skill* s = MakeSkill(nullptr, {0, 0, 0}, List(Make<Skill::Fly_Parabola>("Fly_Parabola")));
    s->Speed = 2.0f;
    s->Root()->SetRotation(Quaternion::FromToRotation(Vector3::right, Vector3::down));
    s->Use();
    Frames(15);
    Vector3 at = s->Root()->position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_NEAR(at.y, -1.0f, 0.1f);
}

// Calls FaceStep directly. A step that is zero or runs along forward gives no direction in the x-y
// plane, so the 30 degree turn must survive both calls. The last step has length 2 and still
// yields the exact down axis, so steps need not be unit length.
TEST_F(FlyActionsTest, AZeroStepKeepsTheRotation) {
    engine::GameObject* go = engine::GameObject::Create("t");
    Quaternion q = Quaternion::AngleAxis(30.0f, Vector3::forward);
    go->transform().SetRotation(q);
    Skill::ActionMath::FaceStep(go->transform(), Vector3::zero);
    Skill::ActionMath::FaceStep(go->transform(), Vector3(0, 0, 2));  // along forward: no facing either
    EXPECT_TRUE(Near(go->transform().right(), q * Vector3::right, 1e-5f));
    Skill::ActionMath::FaceStep(go->transform(), Vector3(0, -2, 0));
    EXPECT_TRUE(Near(go->transform().right(), Vector3::down, 1e-5f));
}

// The target is 3 units away and the skill could cover 8 in the 60 frames, so it arrives early and
// must then stay there. The x limit is checked on every frame, because an overshoot that is
// corrected later would not show in the final position.
TEST_F(FlyActionsTest, FollowHomesWithoutOvershootAndTheDistanceCheckFiresOnce) {
    Fighter* m = MakeFighter("m", ObjectGroup::Monster, {3, 0, 0});
    Skill::Skill* s = MakeSkill(nullptr, {0, 0, 0}, List(Make<Skill::Fly_Follow>("Fly_Follow"), Make<Skill::Fly_DistanceCheck>("Fly_DistanceCheck")));
    Answer(s, "finish");
    s->SelectObject = m;
    s->Speed = 4.0f;
    s->Use();
    float maxY = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        maxY = std::max(maxY, s->Root()->position().y);
        EXPECT_LE(s->Root()->position().x, 3.0f + 1e-4f);
    }
    EXPECT_GT(maxY, 0.2f);  // the upward kick
    EXPECT_TRUE(Near(s->Root()->position(), m->transform().position(), 0.01f));
    EXPECT_EQ(Messages(), std::vector<std::string>{"finish"});
    // Moving the target away and back does not fire it again in this run.
    m->transform().SetPosition({3, 3, 0});
    // Two more seconds are enough to cover the 3 units and touch the target again, yet the count
    // stays at one because the check is spent for this firing.
    Frames(60);
    EXPECT_EQ(Messages().size(), 1u);
}

// With upSpeed 0 there is no climb, so the skill flies straight to the shoot point. Forty frames
// at speed 5 allow about 6.7 units for a start 3 units from the owner. The action and the check
// must both name the shoot point, or the skill would come to rest away from the place being
// measured.
TEST_F(FlyActionsTest, FollowRevertFliesBackToTheOwnersShootPoint) {
    Fighter* hero = MakeFighter("hero", ObjectGroup::Hero, {0, 0, 0});
    Skill::Skill* s = MakeSkill(hero, {3, 0, 0},
                                List(Make<Skill::Fly_FollowRevert>("Fly_FollowRevert", {{"posType", "Shoot"}, {"upSpeed", 0.0}}),
                                     Make<Skill::Fly_DistanceCheck>("Fly_DistanceCheck", {{"checkType", "OwnerShoot"}, {"msg", "back"}})));
    Answer(s, "back");
    s->Speed = 5.0f;
    s->Use();
    Frames(40);
    EXPECT_TRUE(Near(s->Root()->position(), hero->shoot->position(), 0.01f));
    EXPECT_EQ(Messages(), std::vector<std::string>{"back"});
}

// The rotation flag keeps its default of true, so one frame copies both the owner's position and
// its facing.
TEST_F(FlyActionsTest, SelfFollowSticksToTheOwner) {
    Fighter* hero = MakeFighter("hero", ObjectGroup::Hero, {1, 2, 3});
    hero->transform().SetRotation(Quaternion::AngleAxis(45.0f, Vector3::up));
    Skill::Skill* s = MakeSkill(hero, {0, 0, 0}, List(Make<Skill::Fly_SelfFollow>("Fly_SelfFollow")));
    s->Use();
    Frames(1);
    EXPECT_TRUE(Near(s->Root()->position(), {1, 2, 3}));
    EXPECT_TRUE(Near(s->Root()->right(), hero->transform().right()));
}

TEST_F(FlyActionsTest, RangeCheckFiresWhenTheSkillLeavesTheScene) {
    Skill::Skill* s = MakeSkill(nullptr, {0, 0, 0}, List(Make<Skill::Fly_Line>("Fly_Line"), Make<Skill::Fly_RangeCheck>("Fly_RangeCheck")));
    Answer(s, "finish");
    s->sceneLimitX = {-1, 1};
    s->sceneLimitY = {-1, 1};
    s->sceneLimitZ = {-1, 1};
    s->Speed = 3.0f;
    s->Use();
    // Nine frames at speed 3 reach about x = 0.9, inside the limit of 1; three more reach about
    // 1.2 and cross it.
    Frames(9);  // 0.9 s: still inside
    EXPECT_TRUE(Messages().empty());
    Frames(3);
    EXPECT_EQ(Messages(), std::vector<std::string>{"finish"});

    // An offset widens the limit on that axis.
    Messages().clear();
    // The offset {-1, 1} is added to the limits {-1, 1}, so x may run from -2 to 2. Fifteen frames
    // reach about 1.5, which is still inside, and 25 reach about 2.5.
    Skill::Skill* wide = MakeSkill(nullptr, {0, 0, 0},
                                   List(Make<Skill::Fly_Line>("Fly_Line"), Make<Skill::Fly_RangeCheck>("Fly_RangeCheck", {{"xRangeOffset", {-1, 1}}})));
    Answer(wide, "finish");
    wide->sceneLimitX = {-1, 1};
    wide->sceneLimitY = {-1, 1};
    wide->sceneLimitZ = {-1, 1};
    wide->Speed = 3.0f;
    wide->Use();
    Frames(15);
    EXPECT_TRUE(Messages().empty());
    Frames(10);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(FlyActionsTest, DeadChecksWatchTheTargetTheOwnerAndTheCastle) {
    Fighter* hero = MakeFighter("hero", ObjectGroup::Hero, {0, 0, 0});
    Fighter* m = MakeFighter("m", ObjectGroup::Monster, {3, 0, 0});
    Castle* castle = MakeCastle({-3, 0, 0});
    // The castle check finds its castle through this hook and not through the skill, so the hook
    // is set before the skill is used.
    ActionWorld::hooks().castle = [castle] { return castle; };
    Skill::Skill* s = MakeSkill(hero, {0, 0, 0},
                                List(Make<Skill::Fly_DeadCheck>("Fly_DeadCheck", {{"msg", "target"}}),
                                     Make<Skill::Fly_DeadCheckOwner>("Fly_DeadCheckOwner", {{"msg", "owner"}}),
                                     Make<Skill::Fly_BattlefieldDeadCheck>("Fly_BattlefieldDeadCheck", {{"msg", "castle"}})));
    for (const char* msg : {"target", "owner", "castle"}) Answer(s, msg);
    s->SelectObject = m;
    s->Use();
    Frames(3);
    EXPECT_TRUE(Messages().empty());
    // The deaths come one at a time and in another order than the actions in the list, so the
    // message order proves that each check watches its own object.
    m->hp = 0;
    Frames(2);
    castle->hp = 0;
    Frames(2);
    hero->hp = 0;
    Frames(2);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"target", "castle", "owner"}));

    // Without a target object the target check never fires.
    Messages().clear();
    // SelectObject stays unset. The owner and the castle are already dead here, so a target check
    // that fell back to either of them would fire.
    Skill::Skill* none = MakeSkill(hero, {0, 0, 0}, List(Make<Skill::Fly_DeadCheck>("Fly_DeadCheck")));
    Answer(none, "finish");
    none->Use();
    Frames(3);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
