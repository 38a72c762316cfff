// Tweens with the fixed headless frame time (1/30 s): end values, timing of callbacks, loops,
// sequences, paths and kills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// Has color() and fillAmount() but no alpha(), so DOFade on it compiles to the branch that
// rewrites the alpha of the colour.
class Tinted : public Behaviour {
public:
    Color color() const { return c_; }
    void SetColor(Color c) { c_ = c; }
    float fillAmount() const { return fill_; }
    void SetFillAmount(float f) { fill_ = f; }

private:
    Color c_ = Color::white;
    float fill_ = 0.0f;
};

// Gives each test a fresh object at the origin. The base SetUp runs first, before any object is
// created.
class TweenTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("mover");
    }
    Transform& tf() { return go->transform(); }
    GameObject* go = nullptr;
};

TEST_F(TweenTest, MoveReachesItsEndAndCompletesInTheLastFrame) {
    int completedAt = -1, completions = 0;
    auto t = DOMove(tf(), {10, 0, 0}, 1.0f);
    t->SetEase(Ease::Linear)->OnComplete([&] {
        completedAt = Time::frameCount();
        ++completions;
    });
    // 15 frames are 0.5 s, half of the move, so x is 5.
    Frames(15);
    EXPECT_NEAR(tf().position().x, 5.0f, 1e-4f);
    EXPECT_TRUE(t->IsPlaying());
    // Runs to frame 35, five past the end, so a second completion would show up in the count.
    Frames(20);
    EXPECT_EQ(completedAt, 30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tf().position(), Vector3(10, 0, 0));
    EXPECT_FALSE(t->IsActive());  // auto-killed
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, EasingsShapeThePathButNotTheEnd) {
    struct Case {
        Ease ease;
        float atQuarter;  // value after a quarter of the time, of 0..1
    };
    // 9 frames are 0.3 s, a quarter of 1.2 s. InQuad gives 0.25 * 0.25 = 0.0625 and OutQuad gives
    // 1 - 0.75 * 0.75 = 0.4375.
    for (Case c : {Case{Ease::Linear, 0.25f}, Case{Ease::InQuad, 0.0625f}, Case{Ease::OutQuad, 0.4375f}}) {
        // The tween reads its start from the Transform, so each case has to begin at 0 again.
        tf().SetLocalPosition({0, 0, 0});
        auto t = DOLocalMoveY(tf(), 1.0f, 1.2f)->SetEase(c.ease);
        Frames(9);
        EXPECT_NEAR(tf().localPosition().y, c.atQuarter, 1e-4f) << static_cast<int>(c.ease);
        Frames(30);
        EXPECT_FLOAT_EQ(tf().localPosition().y, 1.0f);
    }
    // OutBack rises past its end before settling on it (a pop-up label).
    tf().SetLocalPosition({0, 0, 0});
    float highest = 0;
    // The peak falls between two checks of the test, so it is recorded on each update. The tween
    // lasts 6 frames.
    DOLocalMoveY(tf(), 60.0f, 0.2f)->SetEase(Ease::OutBack)->OnUpdate([&] { highest = std::max(highest, tf().localPosition().y); });
    Frames(7);
    EXPECT_GT(highest, 60.0f);
    EXPECT_FLOAT_EQ(tf().localPosition().y, 60.0f);
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItEnds) {
    auto t = DOMoveX(tf(), 10.0f, 0.5f)->SetEase(Ease::Linear)->SetDelay(0.5f);
    Frames(10);
    EXPECT_EQ(tf().position().x, 0.0f);
    tf().SetPosition({4, 0, 0});  // moved while the tween waits: it starts from here
    // The delay takes 15 frames, of which 10 have passed. 15 / 2 is an integer division, so this
    // runs the last 5 and then 7 of the tween's 15 frames: 4 + 6 * 7 / 15 = 6.8.
    Frames(5 + 15 / 2);
    EXPECT_NEAR(tf().position().x, 4.0f + 6.0f * (7.0f / 15.0f), 1e-3f);
    Frames(10);
    EXPECT_FLOAT_EQ(tf().position().x, 10.0f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    int steps = 0;
    DOMoveX(tf(), 1.0f, 0.5f)->SetEase(Ease::Linear)->SetLoops(3, LoopType::Yoyo)->OnStepComplete([&] { ++steps; });
    // One pass takes 15 frames, so this is 5 frames into the second, which runs backwards from 1.
    Frames(20);
    EXPECT_NEAR(tf().position().x, 1.0f - 5.0f / 15.0f, 1e-4f);  // on the way back
    Frames(30);
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(tf().position().x, 1.0f);  // odd count ends at the far end

    GameObject* other = GameObject::Create("inc");
    // The second pass adds the whole change once more, going from 2 to 4 and not from 0 to 2
    // again.
    DOMoveY(other->transform(), 2.0f, 0.5f)->SetEase(Ease::Linear)->SetLoops(2, LoopType::Incremental);
    Frames(40);
    EXPECT_FLOAT_EQ(other->transform().position().y, 4.0f);

    GameObject* forever = GameObject::Create("spin");
    auto t = DOScale(forever->transform(), 2.0f, 0.5f)->SetEase(Ease::Linear)->SetLoops(-1);
    // Six passes use up 90 frames, and the other 10 are two thirds of the seventh, which starts
    // from scale 1 again.
    Frames(100);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_NEAR(forever->transform().localScale().x, 1.0f + 10.0f / 15.0f, 1e-4f);
}

TEST_F(TweenTest, KillStopsCompleteJumpsAndADestroyedTargetEndsItsTweens) {
    int completes = 0, kills = 0;
    auto a = DOMoveX(tf(), 10.0f, 1.0f)->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
    Frames(3);
    float x = tf().position().x;
    a->Kill();
    Frames(3);
    EXPECT_EQ(tf().position().x, x);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);

    DOMoveX(tf(), 7.0f, 1.0f)->OnComplete([&] { ++completes; });
    DOScale(tf(), 3.0f, 1.0f);
    // Both new tweens are counted, but not the one killed above. Completing them puts each at its
    // end value, and completes rises by one because only the move has the callback.
    EXPECT_EQ(DOKill(tf(), true), 2);
    EXPECT_FLOAT_EQ(tf().position().x, 7.0f);
    EXPECT_FLOAT_EQ(tf().localScale().x, 3.0f);
    EXPECT_EQ(completes, 1);

    auto orphan = DOMoveX(tf(), -5.0f, 1.0f);
    // tf() goes through go, so it must not be used after this. The check on the tween works
    // because orphan shares ownership of it.
    Object::DestroyImmediate(go);
    Frames(2);
    EXPECT_FALSE(orphan->IsActive());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    GameObject* ui = GameObject::Create("icon");
    auto scaled = DOMoveX(tf(), 1.0f, 0.5f)->SetEase(Ease::Linear);
    // SetUpdate(true) makes this one follow unscaled time, so its 15 frames pass even at time
    // scale 0.
    auto real = DOScale(ui->transform(), 0.0f, 0.5f)->SetEase(Ease::Linear)->SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Frames(15);
    EXPECT_EQ(tf().position().x, 0.0f);
    EXPECT_TRUE(real->IsComplete());
    // The paused tween has lost nothing: it still needs its full 15 frames, which follow now.
    Time::SetTimeScale(1.0f);
    Frames(15);
    EXPECT_FLOAT_EQ(tf().position().x, 1.0f);
}

TEST_F(TweenTest, RotationCanTurnPastAFullCircle) {
    GameObject* wheel = GameObject::Create("wheel");
    // The end is 1170 degrees. Halfway is 585, which reads as 225 after one full turn; the Fast
    // tween reduces 1170 to 90 and stands at 45.
    DORotate(wheel->transform(), {0, 0, 3 * 360 + 90}, 1.0f, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
    DORotate(tf(), {0, 0, 3 * 360 + 90}, 1.0f, RotateMode::Fast)->SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(wheel->transform().eulerAngles().z, 225.0f, 1e-2f);  // 585 degrees so far
    EXPECT_NEAR(tf().eulerAngles().z, 45.0f, 1e-2f);                 // the short way to 90
    Frames(15);
    EXPECT_NEAR(wheel->transform().eulerAngles().z, 90.0f, 1e-2f);
    EXPECT_NEAR(tf().eulerAngles().z, 90.0f, 1e-2f);
}

TEST_F(TweenTest, SequenceRunsItsPartsInTimeAndCallbacksOnTheirFrame) {
    std::vector<std::string> log;
    GameObject* other = GameObject::Create("other");
    auto seq = Tweens::Sequence();
    // The move and the scale share 0 to 0.5 s, the interval runs to 1 s, the callback sits there
    // at frame 30, and the second move ends at 1.5 s, frame 45. Join and the callbacks add no
    // length.
    seq->Append(DOMoveX(tf(), 3.0f, 0.5f)->SetEase(Ease::Linear))
        ->Join(DOScale(other->transform(), 2.0f, 0.5f)->SetEase(Ease::Linear))
        ->AppendInterval(0.5f)
        ->AppendCallback([&] { log.push_back("cb@" + std::to_string(Time::frameCount())); })
        ->Append(DOMoveY(tf(), 1.0f, 0.5f)->SetEase(Ease::Linear))
        ->InsertCallback(0.0f, [&] { log.push_back("start@" + std::to_string(Time::frameCount())); });
    seq->OnComplete([&] { log.push_back("done@" + std::to_string(Time::frameCount())); });
    EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);  // the parts belong to the sequence

    Frames(15);
    EXPECT_FLOAT_EQ(tf().position().x, 3.0f);
    EXPECT_FLOAT_EQ(other->transform().localScale().x, 2.0f);
    // Falls inside the interval, between the two moves. The y move then runs from 5 to 1, and its
    // setter writes back the x of 4 that it reads.
    tf().SetPosition({4, 5, 0});  // the last part reads its start only when reached
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "cb@30", "done@45"}));
    EXPECT_FLOAT_EQ(tf().position().y, 1.0f);
    EXPECT_FLOAT_EQ(tf().position().x, 4.0f);  // finished parts leave their target alone
}

TEST_F(TweenTest, DelayedCallAndSequenceKill) {
    int calls = 0;
    Tweens::DelayedCall(0.2f, [&] { ++calls; });
    auto seq = Tweens::Sequence();
    // Adds 10 and not 1, so that a callback running after the kill could be told from a second
    // delayed call.
    seq->AppendInterval(0.5f)->AppendCallback([&] { calls += 10; });
    // The delayed call is due after 6 frames and the sequence's callback after 15, so the kill
    // comes between them.
    Frames(7);
    EXPECT_EQ(calls, 1);
    seq->Kill();
    Frames(20);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, SpeedBasedMovesTimeThemselvesFromTheDistance) {
    tf().SetPosition({3, 0, 0});
    // The 2.0 is a speed here: the distance from 3 to -1 is 4, so the move takes 2 s, or 60
    // frames.
    auto t = DOMoveX(tf(), -1.0f, 2.0f)->SetSpeedBased()->SetEase(Ease::Linear);
    // The duration is worked out when the tween starts, so one frame has to run before it can be
    // read.
    Frames(1);
    EXPECT_FLOAT_EQ(t->Duration(), 2.0f);
    Frames(59);
    EXPECT_FLOAT_EQ(tf().position().x, -1.0f);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, CatmullRomPathPassesItsPointsAtAnEvenPace) {
    // The start at 0 makes a straight line of length 6 with three equal segments, so 15 of 45
    // frames end at x = 2.
    std::vector<Vector3> pts = {{2, 0, 0}, {4, 0, 0}, {6, 0, 0}};
    DOPath(tf(), pts, 1.5f, PathType::CatmullRom)->SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(tf().position().x, 2.0f, 1e-3f);  // a third of the length after a third of the time
    Frames(30);
    EXPECT_EQ(tf().position(), Vector3(6, 0, 0));

    // A bent path still goes through its corner point.
    tf().SetPosition({0, 0, 0});
    // The path is symmetric about its corner, so with linear easing the corner is reached at half
    // the length, around frame 15.
    bool nearCorner = false;
    DOPath(tf(), {{2, 2, 0}, {4, 0, 0}}, 1.0f, PathType::CatmullRom, PathMode::Full3D, 10)
        ->SetEase(Ease::Linear)
        ->OnUpdate([&] { nearCorner |= Vector3::Distance(tf().position(), {2, 2, 0}) < 0.1f; });
    Frames(31);
    EXPECT_TRUE(nearCorner);
    EXPECT_EQ(tf().position(), Vector3(4, 0, 0));
}

TEST_F(TweenTest, ColourFadeFillAndFrom) {
    auto* t = go->AddComponent<Tinted>();
    DOColor(*t, Color(1, 0.5f, 0.25f, 1), 0.3f)->SetEase(Ease::InQuad);
    DOFillAmount(*t, 2.0f, 0.3f);  // clamped to 1
    Frames(10);
    EXPECT_EQ(t->color(), Color(1, 0.5f, 0.25f, 1));
    EXPECT_FLOAT_EQ(t->fillAmount(), 1.0f);
    // 0.25 s is 7.5 frames, so the fade ends in the eighth. Green must stay at 0.5, since only the
    // alpha is replaced.
    auto fade = DOFade(*t, 0.5f, 0.25f);
    Frames(8);
    EXPECT_FLOAT_EQ(t->color().a, 0.5f);
    EXPECT_FLOAT_EQ(t->color().g, 0.5f);
    EXPECT_FALSE(fade->IsActive());

    tf().SetLocalScale({1, 1, 1});
    // The scale of 1 set above becomes the end value, because From reads the current value when it
    // is called.
    DOScale(tf(), 0.0f, 0.3f)->From();  // shows 0 at once, grows back to 1
    EXPECT_FLOAT_EQ(tf().localScale().x, 0.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(tf().localScale().x, 1.0f);
}

}  // namespace

namespace {

TEST_F(TweenTest, LoopingSequencesRewindOrTurnRound) {
    int calls = 0;
    auto seq = Tweens::Sequence();
    seq->Append(DOMoveX(tf(), 1.0f, 0.5f)->SetEase(Ease::Linear))->AppendCallback([&] { ++calls; });
    seq->SetLoops(2, LoopType::Restart);
    // 15 frames finish the first pass, and 3 more are a fifth of the second, so x is 0.2 only if
    // the move began again from 0.
    Frames(18);  // 0.1 s into the second pass
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(tf().position().x, 0.2f, 1e-4f);
    Frames(12);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(tf().position().x, 1.0f);
    EXPECT_FALSE(seq->IsActive());

    GameObject* other = GameObject::Create("yoyo");
    auto yoyo = Tweens::Sequence();
    yoyo->Append(DOMoveY(other->transform(), 2.0f, 0.5f)->SetEase(Ease::Linear));
    yoyo->SetLoops(2, LoopType::Yoyo);
    // 6 frames into the backward pass the move has undone 0.4 of its way: 2 * 0.6 = 1.2. The
    // remaining 9 frames bring it back to 0.
    Frames(21);  // 0.2 s on the way back
    EXPECT_NEAR(other->transform().position().y, 1.2f, 1e-4f);
    Frames(9);
    EXPECT_NEAR(other->transform().position().y, 0.0f, 1e-4f);
}

}  // namespace
