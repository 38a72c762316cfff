// What a renderer knows about itself each frame: visibility from a camera, its material (grey
// included), and sorting and bounds set every frame without allocating.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/io/Templates.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/RenderTypes.h"

// Heap allocations of this test program while a test counts them.
namespace {
// Both are atomic because the replaced operators below serve every thread of the program, not just
// the one running the test.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

// GCC at -O3 sees free() of memory from the replaced new and warns, though both sides are ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, so an array allocation is counted once.
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // The nothrow form reports failure by returning null, as its callers expect, where the plain
    // form throws.
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
// All the delete forms end in free() to match the malloc() above. Releases are not counted.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace engine;

namespace {

// Sorting layers, shared materials and layer masks are process-wide, so they are reset on both
// sides of a test: before it to ignore what ran earlier, after it to leave nothing behind.
class DrawableTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        SortingLayer::Reset();
        Material::ResetShared();
        LayerMask::Reset();
    }
    void TearDown() override {
        SortingLayer::Reset();
        Material::ResetShared();
        LayerMask::Reset();
        Templates::Clear();
        EngineTest::TearDown();
    }
    static Camera* MakeCamera(bool ortho) {
        GameObject* go = GameObject::Create("Cam");
        go->transform().SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        cam->SetOrthographic(ortho);
        // An aspect of 1 overrides the 540 x 960 screen shape, which makes the orthographic view a
        // 10 x 10 square.
        cam->SetAspect(1.0f);
        cam->SetOrthographicSize(5.0f);
        // Measured from the camera at z = -10, so the view ends at z = 90.
        cam->SetFarClipPlane(100.0f);
        return cam;
    }
    static SpriteRenderer* MakeSprite(Vector3 at) {
        GameObject* go = GameObject::Create("S");
        go->transform().SetPosition(at);
        return go->AddComponent<SpriteRenderer>();
    }
};

TEST_F(DrawableTest, VisibleFromACameraByBoundsMaskAndState) {
    for (bool ortho : {true, false}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Application::Shutdown();
        Camera* cam = MakeCamera(ortho);
        // Orthographic: 10 x 10 units around the axis. Perspective (60 degrees): at z = 0,
        // 10 units in front, the half height is 5.77.
        struct Case {
            Vector3 at;
            bool seen;
        };
        // The view's edge is at 5, yet a sprite centred at 5.4 must count as seen because its
        // bounds reach back over the edge; at 5.9 they no longer do. The perspective view is wider
        // at this depth, 5.77, so its miss moves out to 6.4. The last two cases lie behind the
        // camera and past the far plane.
        for (const Case& c : {Case{{0, 0, 0}, true}, Case{{5.4f, 0, 0}, true}, Case{{0, -5.4f, 0}, true},
                              Case{{5.9f + (ortho ? 0 : 0.5f), 0, 0}, false}, Case{{20, 0, 0}, false},
                              Case{{0, 0, -20}, false}, Case{{0, 0, 95}, false}}) {
            SpriteRenderer* s = MakeSprite(c.at);
            EXPECT_EQ(s->IsVisibleFrom(*cam), c.seen) << c.at.x << "," << c.at.y << "," << c.at.z;
            EXPECT_EQ(s->isSeenByAnyCamera(), c.seen);
        }
        SpriteRenderer* s = MakeSprite({0, 0, 0});
        s->gameObject().SetLayer(8);
        // The default mask includes layer 8, so the later miss comes from clearing that one bit.
        // The value -1 has all bits set and brings every layer back.
        EXPECT_TRUE(s->IsVisibleFrom(*cam));
        cam->SetCullingMask(~LayerMask::Bit(8));
        EXPECT_FALSE(s->IsVisibleFrom(*cam));
        cam->SetCullingMask(-1);
        s->SetEnabled(false);
        EXPECT_FALSE(s->IsVisibleFrom(*cam));
        s->SetEnabled(true);
        // Bounds set by hand decide, until reset.
        s->transform().SetPosition({30, 0, 0});
        EXPECT_FALSE(s->IsVisibleFrom(*cam));
        // The sprite still stands at x = 30; the view test now uses these bounds at the origin and
        // ignores the transform.
        s->SetBounds(Bounds({0, 0, 0}, {1, 1, 1}));
        EXPECT_TRUE(s->IsVisibleFrom(*cam));
        s->ResetBounds();
        EXPECT_FALSE(s->IsVisibleFrom(*cam));
        cam->SetEnabled(false);
        s->transform().SetPosition({0, 0, 0});
        // The sprite is back in the middle of the view, so the disabled camera is the sole reason
        // it is not seen.
        EXPECT_FALSE(s->isSeenByAnyCamera());
    }
}

TEST_F(DrawableTest, MaterialsTintAndGreySpritesShareTheUiGrey) {
    SpriteRenderer* s = MakeSprite({0, 0, 0});
    s->SetColor({1, 1, 1, 0.5f});
    auto tinted = std::make_shared<Material>();
    tinted->SetColor({0.5f, 1, 1, 1});
    tinted->SetFloat("_Glow", 2.0f);
    Material::Register("Tinted", tinted);
    s->SetMaterialName("Tinted");
    ASSERT_EQ(s->sharedMaterial(), tinted);
    MaterialPropertyBlock block;
    block.SetColor("_Color", {1, 0.5f, 1, 1});
    s->SetPropertyBlock(block);
    // Red is 1 x 0.5 x 1, green 1 x 1 x 0.5, and alpha stays at the sprite's own 0.5 since
    // material and block both have 1.
    EXPECT_EQ(s->drawColor(), Color(0.5f, 0.5f, 1, 0.5f));  // material, then block
    EXPECT_FLOAT_EQ(tinted->GetFloat("_Glow"), 2.0f);
    tinted->SetTransparent(false);
    // An opaque material sets the alpha to 1, and the block's alpha of 1 leaves it there.
    EXPECT_FLOAT_EQ(s->drawColor().a, 1.0f);

    std::vector<DrawItem> items;
    s->CollectDrawItems(items);
    EXPECT_FALSE(items.back().grey);
    s->SetGrey(true);
    EXPECT_EQ(s->sharedMaterial(), Material::Grey());
    EXPECT_EQ(Material::Grey()->shader(), Material::kGreyShader);
    s->CollectDrawItems(items);
    // The vector is not cleared between the two calls, so back() is what picks the item of the
    // latest one.
    EXPECT_TRUE(items.back().grey);
    s->SetGrey(false);  // back to the named material
    EXPECT_EQ(s->sharedMaterial(), tinted);
    EXPECT_EQ(Material::Find("Nope"), nullptr);

    // A data template names the grey material.
    RenderTypes::Register();
    Templates::Register("fx/Locked", [](GameObject& root) {
        Component* c = root.AddComponent("SpriteRenderer");
        // This stores just the name. The material itself is looked up in OnEnable, once the
        // instance is live, and the check below depends on that.
        TypeRegistry::SetField(*c, "material", "Grey");
    });
    GameObject* locked = Templates::Instantiate("fx/Locked");
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->GetComponent<SpriteRenderer>()->grey());
    EXPECT_TRUE(errors.empty());
}

TEST_F(DrawableTest, PerFrameSettersAllocateNothing) {
    SortingLayer::Add("Units");
    // A setter that built a temporary string from this name would have to go to the heap and show
    // up in the count; a short name alone could hide it.
    SortingLayer::Add("A layer name too long for any small-string buffer");
    Camera* cam = MakeCamera(true);
    SpriteRenderer* s = MakeSprite({0, 0, 0});
    std::vector<DrawItem> items;
    items.reserve(4);
    long before = g_allocations.load();
    g_counting = true;
    // Results are gathered in a flag so that no gtest macro runs inside the counted stretch.
    bool seen = true;
    for (int frame = 0; frame < 100; ++frame) {
        s->SetSortingOrder(-frame);
        s->SetSortingLayerName(frame % 2 ? "Units" : "A layer name too long for any small-string buffer");
        seen = seen && !s->sortingLayerName().empty();
        // The centre climbs from 0 to 0.99 with a half height of 1, well inside the view's 5, so
        // the sprite must be seen in every frame.
        s->SetBounds(Bounds({0, static_cast<float>(frame) * 0.01f, 0}, {1, 2, 0}));
        seen = seen && s->IsVisibleFrom(*cam);
        // On at frame 0, off at 1, unchanged at 2, on again at 3: switching both ways and the
        // early return are all exercised.
        s->SetGrey(frame % 3 == 0);
    }
    // Counting stops before the checks, whose own allocations must not be included.
    g_counting = false;
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_TRUE(seen);
    // The last frame is 99: odd, so "Units", with order -99.
    EXPECT_EQ(s->sortingLayerName(), "Units");
    EXPECT_EQ(s->sortingOrder(), -99);
}

}  // namespace
