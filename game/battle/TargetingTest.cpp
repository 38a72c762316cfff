// Layer masks, box selection and aim prediction.
#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>

#include "EngineTest.h"
#include "battle/BattleTestSupport.h"
#include "battle/PreJudge.h"
#include "battle/SelectHelp.h"
#include "skills/Skill.h"

namespace {

using battletest::TestBattleScene;
using battletest::TestFighter;
using engine::Vector3;
using ST = Skill::SelectTargets;

TEST(SelectHelpMask, FlagsBySide) {
    auto F = [](ST a, ST b = static_cast<ST>(0)) { return static_cast<int>(a) | static_cast<int>(b); };
    struct Case {
        int flags;
        ObjectGroup group;
        int mask;
    } cases[] = {
        {F(ST::Hostile), ObjectGroup::Monster, 0x600},
        {F(ST::Hostile), ObjectGroup::Hero, 0x800},
        {F(ST::Friendly, ST::Self), ObjectGroup::Hero, 0x600},
        {F(ST::Friendly), ObjectGroup::MonsterSummmon, 1 << 11},
        {F(ST::Self), ObjectGroup::MonsterSummmon, 1 << 15},
        {F(ST::FriendlySummon), ObjectGroup::Monster, 1 << 15},
        {F(ST::FriendlySummon), ObjectGroup::Battlefiled, 1 << 16},
        {F(ST::HostileSummon), ObjectGroup::Monster, 1 << 16},
        {F(ST::HostileSummon), ObjectGroup::HeroSummmon, 1 << 15},
        {F(ST::Hostile, ST::HostileSummon), ObjectGroup::Hero, (1 << 11) | (1 << 15)},
        {F(ST::Neutral), ObjectGroup::Hero, 0},
        {F(ST::Hostile), static_cast<ObjectGroup>(0), 0},
        {F(ST::Hostile, ST::Self), static_cast<ObjectGroup>(12), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectHelp::GetMask(c.flags, c.group), c.mask)
            << static_cast<int>(c.flags) << " for group " << static_cast<int>(c.group);
}

TEST(PreJudgeIntercept, Roots) {
    // A standing point: distance / speed.
    EXPECT_FLOAT_EQ(PreJudge::InterceptTime({10, 0}, {0, 0}, {0, 0}, 5.0f), 2.0f);
    // Equal speeds take the linear root c / 2b: closing at 1 + 1 over 10 units.
    EXPECT_FLOAT_EQ(PreJudge::InterceptTime({10, 0}, {-1, 0}, {0, 0}, 1.0f), 5.0f);
    // Coming towards the shooter: the smaller positive root.
    EXPECT_NEAR(PreJudge::InterceptTime({10, 0}, {-2, 0}, {0, 0}, 3.0f), 2.0f, 1e-5f);
    // Outrunning the shot: no positive root.
    EXPECT_LT(PreJudge::InterceptTime({10, 0}, {10, 0}, {0, 0}, 5.0f), 0.0f);
    // Running across faster than the shot: no real root at all.
    EXPECT_TRUE(std::isnan(PreJudge::InterceptTime({10, 0}, {0, 10}, {0, 0}, 5.0f)));
}

class TargetingTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = TestBattleScene::Create();
    }
    TestFighter* Monster(Vector3 pos) { return scene->Spawn(ObjectGroup::Monster, pos, 100, 1); }
    Skill::Skill* MakeSkill(Vector3 at, BaseObject* target, float speed) {
        auto* s = engine::GameObject::Create("skill")->AddComponent<Skill::Skill>();
        s->transform().SetPosition(at);
        s->SelectObject = target;
        s->SelectPos = {-50, 0, 0};
        s->Speed = speed;
        return s;
    }
    static CreatureIdleState* Walk(TestFighter* f, Vector3 to, float speed) {
        auto* idle = dynamic_cast<CreatureIdleState*>(f->stateMachine()->currentState());
        idle->isMoving = true;
        idle->stopPos = to;
        f->SetSpeed(speed);
        return idle;
    }
    TestBattleScene* scene = nullptr;
};

TEST_F(TargetingTest, BoxSelectPutsThePriorityFirstSkipsTheUnattackableAndStopsAtCount) {
    TestFighter* a = Monster({0, 0, 0});
    TestFighter* b = Monster({1, 0, 0});
    TestFighter* c = Monster({2, 0, 0});
    TestFighter* outside = Monster({3, 0, 0});
    outside->FightRange = {10, 20};  // found by the box, but not attackable
    std::vector<BaseObject*> got;
    const int mask = SelectHelp::GetMask(ST::Hostile, ObjectGroup::Hero);

    SelectHelp::BoxSelect(got, {1.5f, 0, 0}, {5, 5, 5}, mask, 10, c->Collider());
    EXPECT_EQ(got, (std::vector<BaseObject*>{c, b, a}));

    SelectHelp::BoxSelect(got, {1.5f, 0, 0}, {5, 5, 5}, mask, 2, nullptr);
    EXPECT_EQ(got, (std::vector<BaseObject*>{a, b}));

    SelectHelp::BoxSelect(got, {1.5f, 0, 0}, {5, 5, 5}, mask, 0, nullptr);
    EXPECT_TRUE(got.empty());

    std::unordered_set<BaseObject*> exclude{a};
    SelectHelp::BoxSelect(got, exclude, {1.5f, 0, 0}, {5, 5, 5}, mask, 10, nullptr);
    EXPECT_EQ(got, (std::vector<BaseObject*>{b, c}));

    // A mask of the wrong side, or of nobody, finds nothing; a dead creature's box is on layer 0.
    SelectHelp::BoxSelect(got, {1.5f, 0, 0}, {5, 5, 5}, SelectHelp::GetMask(ST::Hostile, ObjectGroup::Monster), 10,
                          nullptr);
    EXPECT_TRUE(got.empty());
    b->Dead();
    SelectHelp::BoxSelect(got, {1.5f, 0, 0}, {5, 5, 5}, mask, 10, nullptr);
    EXPECT_EQ(got, (std::vector<BaseObject*>{a, c}));
}

TEST_F(TargetingTest, FindAroundObjectTakesTheNearestAttackableOfTheGroup) {
    TestFighter* self = scene->Spawn(ObjectGroup::Hero, {0, 0, 0}, 100, 1);
    TestFighter* far = Monster({4, 0, 0});
    TestFighter* nearButOut = Monster({1, 0, 0});
    nearButOut->FightRange = {10, 20};
    auto* idle = dynamic_cast<CreatureState*>(self->stateMachine()->currentState());
    EXPECT_EQ(idle->FindAroundObject({0, 0, 0}, 6, 4, ObjectGroup::Monster), far);
    EXPECT_EQ(idle->FindAroundObject({0, 0, 0}, 6, 4, ObjectGroup::Hero), self);
    EXPECT_EQ(idle->FindAroundObject({0, 0, 0}, 2, 4, ObjectGroup::Monster), nullptr);
    // Range edges: lower inside, upper outside.
    EXPECT_TRUE(idle->CheckCreatueInRange(4, 1, nearButOut));
    far->transform().SetPosition({4, 0, 0});
    EXPECT_FALSE(idle->CheckCreatueInRange(4, 1, far));
    far->transform().SetPosition({-4, 0, 0});
    EXPECT_TRUE(idle->CheckCreatueInRange(4, 1, far));
}

TEST_F(TargetingTest, JudgeAimsByTheTargetsState) {
    TestFighter* m = Monster({10, 0, 0});
    const Vector3 P = m->AttackedPos();
    Skill::Skill* skill = MakeSkill({0, 0, 0}, m, 5.0f);
    float speed = 0;

    // Standing in its idle state: its attacked point, in all three forms.
    EXPECT_EQ(PreJudge::Judge(*skill), P);
    EXPECT_EQ(PreJudge::Judge(*skill, &speed), P);
    EXPECT_EQ(PreJudge::Judge(*skill, 1.0f), P);

    // Walking towards the shooter at 1: meets the shot (speed 5) at t = 10 / 6.
    Walk(m, {0, 0, 0}, 1.0f);
    Vector3 aim = PreJudge::Judge(*skill);
    EXPECT_NEAR(aim.x, 10.0f - 10.0f / 6.0f, 1e-4f);
    EXPECT_FLOAT_EQ(aim.y, P.y);
    // Lead form: flight time over the current distance, speed adjusted to the lead point.
    Vector3 lead = PreJudge::Judge(*skill, &speed);
    const float flight = P.magnitude() / 5.0f;
    EXPECT_NEAR(lead.x, P.x - flight, 1e-4f);
    EXPECT_NEAR(speed, lead.magnitude() / flight, 1e-4f);
    EXPECT_NEAR(PreJudge::Judge(*skill, 2.0f).x, P.x - 2.0f, 1e-5f);
    EXPECT_NEAR(PreJudge::Judge(*skill, 100.0f).x, 0.0f, 1e-5f);  // stops at its destination

    // Walking away faster than the shot: no meeting, aim at the destination.
    Walk(m, {30, 0, 2}, 10.0f);
    aim = PreJudge::Judge(*skill);
    EXPECT_FLOAT_EQ(aim.x, 30.0f);
    EXPECT_FLOAT_EQ(aim.z, 2.0f);
    EXPECT_FLOAT_EQ(aim.y, P.y);

    // A shot without speed, or a walk of no length, aims at the target.
    skill->Speed = 0.0f;
    EXPECT_EQ(PreJudge::Judge(*skill), P);
    skill->Speed = 5.0f;
    Walk(m, m->transform().position(), 1.0f);
    EXPECT_EQ(PreJudge::Judge(*skill), P);

    // Not in an idle state: the attacked point for the intercept form, the cast point otherwise.
    m->stateMachine()->Enter("CreatureFrozenState");
    m->stateMachine()->OnUpdate();
    EXPECT_EQ(PreJudge::Judge(*skill), P);
    EXPECT_EQ(PreJudge::Judge(*skill, 1.0f), skill->SelectPos);

    // Not attackable, or the castle's group: the cast point.
    m->FightRange = {20, 30};
    EXPECT_EQ(PreJudge::Judge(*skill), skill->SelectPos);
    m->FightRange = {-20, 20};
    m->group = ObjectGroup::Battlefiled;
    EXPECT_EQ(PreJudge::Judge(*skill), skill->SelectPos);
}

}  // namespace
