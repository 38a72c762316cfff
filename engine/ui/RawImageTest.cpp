/*
 * Checks that a raw image's texture, UV part and colour all reach the single draw item it
 * produces.
 */
#include "engine/ui/RawImage.h"

#include <gtest/gtest.h>

#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTestFixture.h"

namespace {

class RawImageTest : public mktest::UiTest {};

TEST_F(RawImageTest, DrawsItsTextureOverTheUvRect) {
    engine::GameObject* go = engine::UiFactory::CreateObject("Background", nullptr);
    auto* raw = go->AddComponent<engine::RawImage>();
    raw->SetTexture("UI/Bg/scroll");
    // Differs from the default x of 0 and width of 1, so a dropped uvRect would fail.
    raw->SetUvRect({0.25f, 0, 0.5f, 1});
    raw->SetColor(engine::Color::red);
    engine::GraphicDraw draw;
    // Set by hand, so the corner checked below must come from this draw.
    draw.corners = {engine::Vector3{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}};
    std::vector<engine::DrawItem> items;
    raw->Populate(draw, items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].sprite, "UI/Bg/scroll");
    EXPECT_EQ(items[0].uv.x, 0.25f);
    EXPECT_EQ(items[0].uv.width, 0.5f);
    EXPECT_EQ(items[0].color.r, 1.0f);
    EXPECT_EQ(items[0].color.g, 0.0f);
    EXPECT_EQ(items[0].corners[2].x, 10.0f);
}

}  // namespace
