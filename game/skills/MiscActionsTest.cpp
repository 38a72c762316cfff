/*
 * Runs the actions inside skills built by the ActionTest helpers and checks what comes out:
 * messages, positions, parents, log lines or hook calls. A test builds its skill with MakeSkill,
 * calls Use and steps the game with Frames before it asserts anything about the result. Frame
 * counts are converted to seconds at 30 frames a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "ActionTestSupport.h"
#include "engine/anim/SkeletonData.h"
#include "framework/log/LogCapture.h"
#include "framework/pool/ResourcesBuilder.h"
#include "skills/MiscActions.h"

namespace {

using namespace actiontest;

class MiscActionsTest : public ActionTest {};

// Both events are due at time 0. The first ends the skill, so the second must stay silent in that
// frame and in the three that follow.
TEST_F(MiscActionsTest, FinishInATimeZeroEventEndsTheSkillInItsFirstFrame) {
    Skill::Skill* s = MakeSkill(nullptr, {0, 0, 0}, List(Make<Skill::Misc_FinishSkill>("Misc_FinishSkill")));
    Skill::ActiveEvent later;
    later.ations.push_back(Make<NoteMessage>("NoteMessage", {{"tag", "later"}}));
    s->activeEvent.push_back(std::move(later));  // also time 0, after the finish
    s->Use();
    Frames(1);
    EXPECT_FALSE(s->IsExecute());
    Frames(3);
    EXPECT_TRUE(Messages().empty());
}

// The cases separate the speed from its switch: AniScale 2 shortens the times only together with
// useCfgSpeed. There the clock gains 2 per second, so it passes 1 after 0.5 s and climbs from -2
// back to 1 in 1.5 s.
TEST_F(MiscActionsTest, TimerSendsAtItsTimeThenEveryTimePlusTwoSeconds) {
    struct Case {
        float aniScale;
        bool useCfgSpeed;
        float firstAt;  // seconds of game time
        float period;
    } cases[] = {{1.0f, false, 1.0f, 3.0f}, {2.0f, true, 0.5f, 1.5f}, {2.0f, false, 1.0f, 3.0f}};
    for (const Case& c : cases) {
        // The cases share one message list, so it is emptied before each new skill runs.
        Messages().clear();
        Skill::Skill* s = MakeSkill(nullptr, {0, 0, 0},
                                    List(Make<Skill::Misc_TimerTrigger>("Misc_TimerTrigger", {{"time", 1.0}, {"useCfgSpeed", c.useCfgSpeed}})));
        Answer(s, "", "timer");
        s->SetAniScale(c.aniScale);
        s->Use();
        std::vector<int> at;
        // 240 frames are 8 s, enough for three sends of the slowest cases at about 1, 4 and 7 s.
        for (int frame = 1; frame <= 240; ++frame) {
            std::size_t before = Messages().size();
            Frames(1);
            if (Messages().size() > before) at.push_back(frame);
        }
        ASSERT_GE(at.size(), 3u) << c.aniScale;
        // The expected value includes one extra frame, because the timer compares with a strict
        // greater-than and a clock standing exactly at its time has to wait for the next frame.
        // The tolerance of 0.07 s is about two frames.
        EXPECT_NEAR(at[0] / 30.0f, c.firstAt + 1 / 30.0f, 0.07f) << c.aniScale;
        EXPECT_NEAR((at[1] - at[0]) / 30.0f, c.period, 0.07f) << c.aniScale;
        EXPECT_NEAR((at[2] - at[1]) / 30.0f, c.period, 0.07f) << c.aniScale;
        // Ends this skill so that its timer cannot add messages to the next case.
        s->Finish();
    }
}

TEST_F(MiscActionsTest, PlayAnimationDrivesTheAnimaEventsWithItsEventsAndEnd) {
    Fighter* hero = MakeFighter("hero", ObjectGroup::Hero, {0, 0, 0});
    auto* skeleton = hero->gameObject().AddComponent<engine::SkeletonAnimation>();
    hero->ani = skeleton;
    // The skeleton is described in place, with one 0.5 s animation and one event at 0.2 s, so the
    // expected times can be read off here.
    json doc = json::parse(R"({"animations": {"attack": {"duration": 0.5, "events": [{"name": "effects", "time": 0.2}]}}})");
    skeleton->SetSkeletonData(engine::SkeletonData::FromJson(doc, "test_hero"));
    Skill::Skill* s = MakeSkill(hero, {0, 0, 0},
                                List(Make<Skill::Misc_PlayAnimation>("Misc_PlayAnimation", {{"animation", "attack"}, {"useCfgSpeed", true}})));
    Answer(s, "attack", "effects", false);
    Answer(s, "attack", "ani_complate", false);
    s->SetAniScale(2.0f);  // twice as fast: effects at 0.1 s, end at 0.25 s
    s->Use();
    // Six frames are 0.2 s: past the event at 0.1 s, but short of the end at 0.25 s. Four more
    // reach 0.33 s and take in the end as well.
    Frames(6);
    EXPECT_EQ(Messages(), std::vector<std::string>{"attack/effects"});
    Frames(4);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"attack/effects", "attack/ani_complate"}));
}

TEST_F(MiscActionsTest, PlacementsFollowRootShootAndFixedPoints) {
    Fighter* hero = MakeFighter("hero", ObjectGroup::Hero, {1, 2, 3});
    // The quarter turn about the up axis makes the local x offset point along z, so a placement
    // that added the offset on world axes or ignored the rotation would miss the expected values.
    const Quaternion turn = Quaternion::AngleAxis(90.0f, Vector3::up);
    hero->transform().SetRotation(turn);
    Castle* castle = MakeCastle({-5, 0, 0});

    Skill::Skill* root = MakeSkill(hero, {0, 0, 0},
                                   List(Make<Skill::Misc_SetToRootPos>("Misc_SetToRootPos", {{"offset", {1, 0, 0}}, {"useOffset", true}, {"rotation", true}})));
    root->Use();
    Frames(1);
    EXPECT_TRUE(Near(root->Root()->position(), hero->transform().TransformPoint({1, 0, 0})));
    EXPECT_TRUE(Near(root->Root()->right(), hero->transform().right()));

    Skill::Skill* shoot = MakeSkill(hero, {0, 0, 0}, List(Make<Skill::Misc_SetToShootPos>("Misc_SetToShootPos")));
    shoot->Use();
    Frames(1);
    EXPECT_TRUE(Near(shoot->Root()->position(), hero->shoot->position()));
    EXPECT_TRUE(Near(shoot->Root()->right(), Vector3::right));  // rotation off

    // The castle is no creature: the skill stays where it is.
    Skill::Skill* onCastle = MakeSkill(castle, {7, 7, 7}, List(Make<Skill::Misc_SetToShootPos>("Misc_SetToShootPos")));
    onCastle->Use();
    Frames(1);
    EXPECT_TRUE(Near(onCastle->Root()->position(), {7, 7, 7}));

    Skill::Skill* fixed = MakeSkill(hero, {0, 0, 0}, List(Make<Skill::Misc_SetPos>("Misc_SetPos", {{"pos", {4, 5, 6}}, {"angle", {0, 0, 90}}})));
    fixed->Use();
    Frames(1);
    EXPECT_TRUE(Near(fixed->Root()->position(), {4, 5, 6}));
    // A turn of 90 degrees about z carries right onto up, which shows that angle is taken in
    // degrees.
    EXPECT_TRUE(Near(fixed->Root()->right(), Vector3::up));

    Skill::Skill* follow = MakeSkill(hero, {0, 0, 0}, List(Make<Skill::Misc_FollowOwner>("Misc_FollowOwner", {{"offset", {0, 1, 0}}})));
    follow->Use();
    Frames(1);
    // The owner moves after the skill has started. Ending at (2, 3, 2), the new position plus the
    // offset, shows that the action follows continuously and does not just place the skill once.
    hero->transform().SetPosition({2, 2, 2});
    Frames(1);
    EXPECT_TRUE(Near(follow->Root()->position(), {2, 3, 2}));
}

TEST_F(MiscActionsTest, SelfEffectsShowWhileTheSkillRunsAndMissingOnesAreLogged) {
    // The template callback adds nothing, so the effect is a bare object and the test needs only
    // its path.
    engine::Templates::Register("Effect/SkillsEffect/test_glow", [](engine::GameObject&) {});
    Fighter* hero = MakeFighter("hero", ObjectGroup::Hero, {1, 0, 0});
    Skill::Skill* s = MakeSkill(hero, {0, 0, 0},
                                List(Make<Skill::Misc_AddSelfEffect>("Misc_AddSelfEffect", {{"res", "Effect/SkillsEffect/test_glow"}}),
                                     Make<Skill::Misc_DisplaySkillRes>("Misc_DisplaySkillRes", {{"res", "Effect/SkillsEffect/test_glow"}})));
    s->Use();
    Frames(1);
    auto* self = FirstAction<Skill::Misc_AddSelfEffect>(s);
    auto* own = dynamic_cast<Skill::Misc_DisplaySkillRes*>(s->activeEvent[0].ations[1].get());
    ASSERT_NE(self->Effect(), nullptr);
    ASSERT_NE(own->Effect(), nullptr);
    EXPECT_EQ(self->Effect()->transform().parent(), &hero->transform());
    EXPECT_EQ(own->Effect()->transform().parent(), s->Root());
    EXPECT_TRUE(Near(self->Effect()->transform().position(), {1, 0, 0}));
    EXPECT_TRUE(self->Effect()->activeSelf());
    // Keeps the raw pointer, because Effect() is null after Finish while the recycled object still
    // exists and has to be inactive.
    engine::GameObject* shown = self->Effect();
    s->Finish();
    EXPECT_EQ(self->Effect(), nullptr);
    EXPECT_EQ(own->Effect(), nullptr);
    EXPECT_FALSE(shown->activeSelf());  // back in its pool

    // Finishing a run whose event never fired hands nothing back.
    Skill::Skill* idle = MakeSkill(hero, {0, 0, 0}, List(Make<Skill::Misc_AddSelfEffect>("Misc_AddSelfEffect", {{"res", "Effect/SkillsEffect/test_glow"}})));
    // At 99 s the event cannot come due within one frame, so the action's Start has not run and
    // Finish meets an empty effect_.
    idle->activeEvent[0].time = 99.0f;
    idle->Use();
    Frames(1);
    idle->Finish();
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);

    LogCapture log;
    Skill::Skill* missing = MakeSkill(hero, {0, 0, 0}, List(Make<Skill::Misc_AddSelfEffect>("Misc_AddSelfEffect", {{"res", "Effect/none_such"}})));
    missing->Use();
    Frames(1);
    bool logged = false;
    for (const std::string& e : log.lines) logged = logged || e.find("特效不存在：Effect/none_such") != std::string::npos;
    EXPECT_TRUE(logged);
    // A missing effect costs only the picture: the skill itself goes on running.
    EXPECT_TRUE(missing->IsExecute());
}

TEST_F(MiscActionsTest, EffectsAndSoundsGoOutWithTheirSettings) {
    std::vector<std::string> sounds;
    // The hooks record what the actions pass on. They capture locals of this test by reference, so
    // they can be called only while its body is running.
    ActionWorld::hooks().sound = [&](std::string_view clip) { sounds.emplace_back(clip); };
    Vector3 right;
    // Starting at -1 tells the expected effect time of 0, the action's default, apart from a hook
    // that was not called.
    float life = -1.0f;
    ActionWorld::hooks().effect = [&](std::string_view, Vector3, Vector3 r, float l, engine::Transform* parent, float size) {
        right = r;
        life = l;
        EXPECT_EQ(parent, nullptr);
        EXPECT_FLOAT_EQ(size, 1.0f);
    };
    Skill::Skill* s = MakeSkill(nullptr, {0, 0, 0},
                                List(Make<Skill::Misc_PlayEffect>("Misc_PlayEffect", {{"effect", "Effect/x"}, {"rotation", true}}),
                                     Make<Skill::Misc_PlaySound>("Misc_PlaySound", {{"sound", "Audio/hit"}})));
    // Turned 90 degrees about forward, the skill's right axis points up. With rotation off the
    // hook would receive Vector3::right instead.
    s->Root()->SetRotation(Quaternion::AngleAxis(90.0f, Vector3::forward));
    s->Use();
    Frames(1);
    EXPECT_TRUE(Near(right, Vector3::up));
    EXPECT_FLOAT_EQ(life, 0.0f);
    EXPECT_EQ(sounds, std::vector<std::string>{"Audio/hit"});
}

}  // namespace
