// World drawables: what they submit, sorting, property blocks, particles over their lifetime.
#include <gtest/gtest.h>

#include <array>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/CaptureBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {

// Starts each test with default sorting layers, an empty queue, a 540x960 screen and a backend
// that records the submitted items. The base fixture is set up first and torn down last.
class RenderComponentsTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SortingLayer::Reset();
        RenderQueue::Clear();
        Screen::SetSize(540, 960);
        capture = mktest::InstallCapture();
    }
    void TearDown() override {
        // Detaches the capture backend before the shared state is reset.
        Renderer::SetBackend(nullptr);
        RenderQueue::Clear();
        SortingLayer::Reset();
        EngineTest::TearDown();
    }
    // The default mask of -1 has every bit set, so the camera sees all layers.
    Camera* MakeCamera(int mask = -1) {
        GameObject* go = GameObject::Create("cam");
        go->transform().SetPosition({0, 0, -10});
        auto* c = go->AddComponent<Camera>();
        c->SetOrthographic(true);
        c->SetCullingMask(mask);
        return c;
    }
    ParticleSystem* MakeParticles() {
        auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        // Works whether Awake has run or not: the generator is seeded at once, and a later Awake
        // reuses the stored seed.
        ps->SetRandomSeed(3);
        return ps;
    }
    mktest::CaptureBackend* capture = nullptr;
};

TEST_F(RenderComponentsTest, SpritesSubmitTheirQuadToTheViewsThatSeeTheirLayer) {
    int front = SortingLayer::Add("Front");
    SortingLayer::Add("UI");
    // Clears bit 5 alone, so the object put on layer 5 below must not be submitted.
    MakeCamera(~(1 << 5));
    GameObject* a = GameObject::Create("castle");
    a->transform().SetPosition({1, 2, 0});
    a->transform().SetLocalScale({2, 1, 1});
    auto* s = a->AddComponent<SpriteRenderer>();
    s->SetSprite("Battle/castle");
    s->SetSortingLayerName("Front");
    s->SetSortingOrder(3);
    s->SetFlipX(true);
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetLayer(5);
    hidden->AddComponent<SpriteRenderer>();

    Frames(1);
    ASSERT_EQ(capture->world.size(), 1u);
    const DrawItem& item = capture->world[0].item;
    EXPECT_EQ(item.sprite, "Battle/castle");
    // A unit quad centred on (1, 2) with x scaled by 2 spans x from 0 to 2 and y from 1.5 to 2.5.
    // The flip appears in the negative uv width, not in the corners.
    EXPECT_EQ(item.corners[0], Vector3(0, 1.5f, 0));
    EXPECT_EQ(item.corners[2], Vector3(2, 2.5f, 0));
    EXPECT_EQ(item.sortingLayer, 1);
    EXPECT_EQ(item.sortingOrder, 3);
    EXPECT_LT(item.uv.width, 0.0f);
    EXPECT_EQ(s->sortingLayerID(), front);
    EXPECT_EQ(s->sortingLayerName(), "Front");
    // An unknown name puts the renderer on the default layer.
    s->SetSortingLayerName("Nope");
    EXPECT_EQ(s->sortingLayerName(), "Default");
}

TEST_F(RenderComponentsTest, PropertyBlocksTintAndFlash) {
    auto* s = GameObject::Create("orc")->AddComponent<SpriteRenderer>();
    s->SetColor({1, 0.5f, 0.5f, 1});
    EXPECT_FALSE(s->HasPropertyBlock());
    MaterialPropertyBlock block;
    block.SetColor("_Color", {0.5f, 1, 1, 1});
    block.SetFloat("_Cutoff", 0.25f);
    s->SetPropertyBlock(block);
    // The block's "_Color" multiplies the sprite's own: (1, 0.5, 0.5) times (0.5, 1, 1) is 0.5 in
    // all three channels.
    EXPECT_EQ(s->drawColor(), Color(0.5f, 0.5f, 0.5f, 1));
    block.SetColor("_EmissionColor", {1, 1, 1, 0.5f});
    s->SetPropertyBlock(block);
    // Fits emission added by its alpha, 0.5 + 1 x 0.5 = 1; an even blend towards white would stop
    // at 0.75.
    EXPECT_EQ(s->drawColor(), Color(1, 1, 1, 1));
    MaterialPropertyBlock read;
    s->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_Cutoff"), 0.25f);
    EXPECT_EQ(read.GetColor("_Missing"), Color(0, 0, 0, 0));
    // Setting an empty block counts as having none.
    s->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(s->HasPropertyBlock());
}

TEST_F(RenderComponentsTest, LinesAndTextMeshes) {
    MakeCamera();
    auto* line = GameObject::Create("chain")->AddComponent<LineRenderer>();
    std::array<Vector3, 3> pts = {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(2, 2, 0)};
    line->SetPositions(pts);
    line->SetStartWidth(0.2f);
    line->SetEndWidth(0.2f);
    line->SetStartColor(Color::red);
    line->SetEndColor(Color::blue);
    // Growing repeats the last point; shrinking back to 3 leaves two segments to draw.
    line->SetPositionCount(4);
    EXPECT_EQ(line->GetPosition(3), Vector3(2, 2, 0));
    line->SetPositionCount(3);
    line->SetPosition(7, {});  // logged, ignored
    EXPECT_EQ(errors.size(), 1u);

    GameObject* label = GameObject::Create("label");
    auto* text = label->AddComponent<TextMesh>();
    text->SetText("+120");
    text->SetAnchor(TextAnchor::MiddleCenter);
    label->AddComponent<MeshRenderer>()->SetSortingOrder(9);
    Frames(1);
    const auto& items = capture->world;
    // Two line quads and one text item.
    ASSERT_EQ(items.size(), 3u);
    // Half of width 0.2 is 0.1. The first segment runs along +x, so its first corner lies 0.1
    // below the start; the second runs up, so its second corner lies 0.1 to the right of the end.
    EXPECT_EQ(items[0].item.corners[0], Vector3(0, -0.1f, 0));
    EXPECT_EQ(items[1].item.corners[1], Vector3(2.1f, 2, 0));
    EXPECT_EQ(items[2].item.kind, DrawKind::Text);
    EXPECT_EQ(items[2].item.text, "+120");
    EXPECT_EQ(items[2].item.sortingOrder, 9);
    Vector3 c = (items[2].item.corners[0] + items[2].item.corners[2]) * 0.5f;
    EXPECT_NEAR(c.x, 0.0f, 1e-4f);  // centred on the object
}

TEST_F(RenderComponentsTest, ParticlesLiveTheirLifetimeAndStopEmitting) {
    ParticleSystem* ps = MakeParticles();
    ps->main.startLifetime = 1.0f;
    ps->main.startSpeed = 2.0f;
    ps->main.duration = 1.0f;
    ps->emission.rateOverTime = 30.0f;
    // All particles start at the emitter's origin, so the distance from it is speed times age.
    ps->shape.type = ParticleShape::Point;
    Frames(30);
    // Thirty frames stand for about one second, hence some 30 births; the tolerance allows for one
    // at the edge.
    EXPECT_NEAR(ps->particleCount(), 29, 1);
    Frames(30);
    EXPECT_NEAR(ps->particleCount(), 30, 1);  // as many born as die
    std::array<Vector3, 64> pos;
    int n = ps->GetWorldPositions(pos);
    float oldest = 0;
    for (int i = 0; i < n; ++i) oldest = std::max(oldest, pos[i].magnitude());
    EXPECT_NEAR(oldest, 2.0f, 0.1f);  // speed x lifetime

    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    // One frame more than the lifetime of one second, so the youngest particle is gone too.
    Frames(31);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(RenderComponentsTest, BurstsOnceWithoutLoopAndManualEmission) {
    ParticleSystem* ps = MakeParticles();
    ps->main.loop = false;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = {0.2f, 0.4f};
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0.0f, 12, 1, 0.0f}};
    // Awake may already have started the system, and Play does nothing while it emits. Stopping
    // first makes Play start over and size the burst counters for the new list.
    ps->Stop(ParticleStopBehavior::StopEmittingAndClear);
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 12);
    // The longest lifetime, 0.4 s, is 12 frames; a particle is not aged in the step that creates
    // it.
    Frames(12);
    EXPECT_EQ(ps->particleCount(), 0);
    // Runs past the duration of 0.5 s, after which a system without looping and without particles
    // stops playing.
    Frames(30);
    EXPECT_FALSE(ps->isPlaying());
    // Manual emission works on a stopped system.
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 5);
    std::array<Particle, 8> buf;
    ASSERT_EQ(ps->GetParticles(buf), 5);
    EXPECT_GE(buf[0].startLifetime, 0.2f);
    EXPECT_LE(buf[0].startLifetime, 0.4f);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderComponentsTest, SameSeedSameParticles) {
    auto run = [&] {
        ParticleSystem* ps = MakeParticles();
        // A range, so that the speeds really depend on the generator; equal ends would draw
        // nothing from it.
        ps->main.startSpeed = {1.0f, 5.0f};
        ps->Simulate(0.5f);
        // Sized beforehand, because GetWorldPositions fills the span it is given and no more.
        std::vector<Vector3> out(ps->particleCount());
        ps->GetWorldPositions(out);
        Object::DestroyImmediate(&ps->gameObject());
        return out;
    };
    auto a = run(), b = run();
    // Two empty results would also be equal and prove nothing.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
}

}  // namespace
