// The interface form of a skeleton draws inside its canvas and animates like the world form.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/CaptureBackend.h"
#include "engine/ui/UiTestFixture.h"

using namespace engine;

namespace {

class SkeletonGraphicTest : public mktest::UiTest {};

// Open lasts 0.5 s, and the 16 frames must carry it past its end so that the queued Shut becomes
// current. The counter hangs on Open's own entry, so completing Shut would not add to it.
TEST_F(SkeletonGraphicTest, DrawsItsCurrentAnimationInTheCanvas) {
    auto* capture = mktest::InstallCapture();
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    GameObject* go = UiFactory::CreateObject("Curtain", &canvas->transform());
    Rt(go).SetSizeDelta({400, 300});
    auto* skel = go->AddComponent<SkeletonGraphic>();
    skel->SetSkeletonData(SkeletonData::FromJson(
        nlohmann::json::parse(R"({"animations": {"Open": {"duration": 0.5}, "Shut": {"duration": 0.5}}})"), "curtain"));
    int completes = 0;
    skel->animationState().SetAnimation(0, "Open", false)->onComplete.Add([&](TrackEntry&) { ++completes; });
    skel->animationState().AddAnimation(0, "Shut", false);
    Frames(16);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(skel->animationName(), "Shut");
    bool found = false;
    // The sprite is the data's name and the current animation joined by a slash, so finding it
    // shows that the queued animation reached the canvas drawing.
    for (const auto& item : capture->overlay) found |= item.sprite == "curtain/Shut";
    EXPECT_TRUE(found);
    // Detaches the capture back-end so that it does not stay installed after this test.
    Renderer::SetBackend(nullptr);
}

}  // namespace
