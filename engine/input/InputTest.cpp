// Input state per frame.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

class InputTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Input::InstallHook();
    }
    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(InputTest, AClickInOneFrameIsSplitAndTheMouseIsTheFirstTouch) {
    Input::QueueMouseMove({10, 20});
    Input::QueueMouseButton(0, true);
    Input::QueueMouseMove({14, 20});
    Input::QueueMouseButton(0, false);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(14, 20));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range: a default touch, logged
    EXPECT_EQ(errors.size(), 1u);

    // A second press soon after and close by is a double click; Escape is the back key.
    Input::QueueMouseButton(0, true);
    Input::QueueKey(KeyCode::Escape, true);
    Frames(1);
    EXPECT_TRUE(Input::mouseDoubleClick());
    EXPECT_TRUE(Input::backKeyDown());
    Input::QueueKey(KeyCode::Escape, false);
    Frames(1);
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Real touches next to the mouse; with multi-touch off only the first is reported.
    Input::QueueTouch(5, TouchPhase::Began, {100, 100});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 2);
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::touchCount(), 1);
    Input::SetMultiTouchEnabled(true);
    Input::QueueTouch(5, TouchPhase::Moved, {120, 100});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(20, 0));
}

}  // namespace
