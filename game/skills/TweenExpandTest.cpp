// Sprite colour and fade tweens and the speed-based ones.
#include "skills/TweenExpand.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {

class TweenExpandTest : public mktest::EngineTest {
protected:
    // Tweens are killed before the base teardown, so none is left running into it or into the next
    // test.
    void TearDown() override {
        engine::Tweens::KillAll();
        EngineTest::TearDown();
    }
    engine::SpriteRenderer* Sprite() {
        return engine::GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    }
};

TEST_F(TweenExpandTest, SpeedBasedTweensTakeDistanceOverSpeed) {
    auto* s = Sprite();
    auto fade = TweenExpand::DOFadeE(*s, 0.5f, 2.0f);
    // The sprite starts opaque, so the gap is 0.5 - 1 = -0.5, and 0.5 / 2 gives 0.25 s.
    EXPECT_FLOAT_EQ(fade->Duration(), 0.25f);
    s->transform().SetPosition({3, 5, 0});
    auto x = TweenExpand::DOMoveXE(s->transform(), -1.0f, 2.0f, false);
    EXPECT_FLOAT_EQ(x->Duration(), 2.0f);
    auto y = TweenExpand::DOMoveYE(s->transform(), 6.0f, 4.0f, false);
    EXPECT_FLOAT_EQ(y->Duration(), 0.25f);
    // The x move is the longest at 4 / 2 = 2 s, or 60 frames; one more makes sure it has ended.
    Frames(61);
    EXPECT_FLOAT_EQ(s->color().a, 0.5f);
    EXPECT_FLOAT_EQ(s->transform().position().x, -1.0f);
    EXPECT_FLOAT_EQ(s->transform().position().y, 6.0f);
    EXPECT_FALSE(x->IsActive());

    s->transform().SetPosition({0, 0, 0});
    auto snap = TweenExpand::DOMoveXE(s->transform(), 3.0f, 1.0f, true);
    Frames(40);  // 1.33 s into 3 s
    // Comparing x with its own rounding checks for a whole number without depending on how far the
    // easing has got.
    EXPECT_FLOAT_EQ(s->transform().position().x, std::round(s->transform().position().x));
}

TEST_F(TweenExpandTest, ASpeedThatIsNotAboveZeroCompletesAtTheFirstUpdate) {
    // Infinity is above 0 yet not finite, so it takes the same zero duration path as the others.
    for (float speed : {0.0f, -2.0f, NAN, INFINITY}) {
        auto* s = Sprite();
        s->transform().SetPosition({3, 0, 0});
        bool done = false;
        auto fade = TweenExpand::DOFadeE(*s, 0.0f, speed);
        auto move = TweenExpand::DOMoveXE(s->transform(), 8.0f, speed, false);
        move->OnComplete([&] { done = true; });
        EXPECT_FLOAT_EQ(move->Duration(), 0.0f) << speed;
        // One frame is enough for both tweens to land, and done is still in scope when the
        // callback writes to it.
        Frames(1);
        EXPECT_FLOAT_EQ(s->color().a, 0.0f) << speed;
        EXPECT_FLOAT_EQ(s->transform().position().x, 8.0f) << speed;
        EXPECT_TRUE(done) << speed;
        EXPECT_FALSE(fade->IsActive()) << speed;
    }
}

TEST_F(TweenExpandTest, ColourAndFadeRunOverTheirDuration) {
    auto* s = Sprite();
    // The half way check needs linear easing: green falls from 1 to 0, and 8 frames are 0.27 s of
    // 0.5 s, leaving about 0.47.
    TweenExpand::DOColor(*s, engine::Color(1, 0, 0, 1), 0.5f)->SetEase(engine::Ease::Linear);
    Frames(8);  // about half way
    EXPECT_NEAR(s->color().g, 0.5f, 0.05f);
    // Sixteen frames make 0.53 s, just past the end, so the colour can be compared exactly.
    Frames(8);
    EXPECT_EQ(s->color(), engine::Color(1, 0, 0, 1));
    TweenExpand::DOFade(*s, 0.0f, 1.0f);
    Frames(31);
    EXPECT_FLOAT_EQ(s->color().a, 0.0f);
    // Red from the finished colour tween survives, since the fade changes alpha alone.
    EXPECT_FLOAT_EQ(s->color().r, 1.0f);
}

}  // namespace
