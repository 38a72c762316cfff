// Object layers by name.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/LayerMask.h"

using namespace engine;

namespace {

class LayerMaskTest : public mktest::EngineTest {
protected:
    void TearDown() override {
        // The name table is static and outlives the test, so names set here would otherwise still
        // be there for later tests in the same process.
        LayerMask::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(LayerMaskTest, LayersByName) {
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
    LayerMask::SetLayerName(8, "Enemy");
    LayerMask::SetLayerName(9, "Hero");
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);
    EXPECT_EQ(LayerMask::LayerToName(9), "Hero");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "Hero", "Nope"}), (1 << 8) | (1 << 9));
    // Layer 31 is the sign bit, so its mask is a negative int; compare masks with zero by != and
    // not by >.
    EXPECT_EQ(LayerMask::Bit(31), static_cast<int>(0x80000000u));
    LayerMask::SetLayerName(32, "Bad");
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(LayerMask::NameToLayer("Bad"), -1);
}

}  // namespace
