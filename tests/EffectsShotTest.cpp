// A headless screenshot of a small battle-effects scene, taken the way minekeep --headless
// --screenshot takes one: a fighter mid hit flash beside an unhit twin, a damage word popping up
// from the shipped fly-word template, and a burst of coins flying to a counter.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "EngineTest.h"
#include "TestSupport.h"
#include "engine/Modules.h"
#include "engine/base/Time.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelCheck.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "skills/CameraControl.h"
#include "skills/EffectHelp.h"
#include "skills/EffectTypes.h"
#include "skills/Fly.h"
#include "skills/HitEffect.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr int kShotFrame = 30;
constexpr float kDepth = -9.0f;  // one unit in front of the camera: the shear lifts it by 1

// Plays the effects at set frames so that all three are under way in the shot.
class ShowcaseDriver : public engine::Behaviour {
public:
    engine::Ref<HitEffect> hit;
    engine::Ref<Fly> fly;
    engine::Ref<engine::Transform> word;

protected:
    void Update() override {
        const int f = engine::Time::frameCount();
        if (f == 4 && fly) fly->Play(Vector3(1.5f, -3.0f, kDepth), Vector3(3.5f, 6.5f, kDepth));
        if (f == kShotFrame - 8) {
            engine::Transform* t =
                EffectHelp::PlayEffect("Effect/UiEffect/P_FlyWord_01", Vector3(-3.5f, 0.5f, kDepth), Vector3::right, 1.0f,
                                       nullptr, 1.0f);
            if (t) {
                word = t;
                if (auto* text = t->gameObject().GetComponentInChildren<engine::TextMesh>(true)) text->SetText("-128");
            }
        }
        if (f == kShotFrame - 2 && hit) hit->Play();
    }
};

GameObject* Fighter(const char* name, Vector3 pos) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(pos);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("Hero/Knight");
    sprite->SetSize({1.6f, 2.2f});
    sprite->SetColor(Color(0.45f, 0.45f, 0.45f, 1.0f));
    return go;
}

void BuildShowcase() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition(Vector3(0, 0, -10));
    cam->AddComponent<engine::Camera>();
    cam->AddComponent<CameraControl>();

    GameObject* flashing = Fighter("Flashing", Vector3(-2.0f, -5.0f, kDepth));
    HitEffect* hit = flashing->AddComponent<HitEffect>();
    hit->time = 0.3f;
    Fighter("Unhit", Vector3(2.0f, -5.0f, kDepth));

    GameObject* counter = GameObject::Create("GoldCounter");
    counter->transform().SetPosition(Vector3(3.5f, 6.5f, kDepth));
    auto* bag = counter->AddComponent<engine::SpriteRenderer>();
    bag->SetSprite("UI/GoldCounter");
    bag->SetSize({1.2f, 0.8f});

    GameObject* rewards = GameObject::Create("Rewards");
    rewards->SetActive(false);
    GameObject* coin = GameObject::Create("Coin", &rewards->transform());
    coin->SetActive(false);
    auto* coinSprite = coin->AddComponent<engine::SpriteRenderer>();
    coinSprite->SetSprite("Icon/Coin");
    coinSprite->SetSize({0.45f, 0.45f});
    coinSprite->SetSortingOrder(50);
    Fly* fly = rewards->AddComponent<Fly>();
    fly->template_ = coin;
    fly->count = 8;
    fly->_randomSpeed = {3.0f, 4.0f};
    fly->_randomWait = {0.1f, 0.3f};
    fly->_boomTime = 0.3f;
    fly->_deadDistance = 0.3f;
    rewards->SetActive(true);

    ShowcaseDriver* driver = GameObject::Create("Driver")->AddComponent<ShowcaseDriver>();
    driver->hit = hit;
    driver->fly = fly;
}

// Mean brightness of a square of the shot around a world point.
float Brightness(const engine::PixelBuffer& shot, const engine::Camera& cam, Vector3 world, int half = 6) {
    const Vector3 s = cam.WorldToScreenPoint(world);
    float sum = 0.0f;
    int n = 0;
    for (int y = static_cast<int>(s.y) - half; y <= static_cast<int>(s.y) + half; ++y)
        for (int x = static_cast<int>(s.x) - half; x <= static_cast<int>(s.x) + half; ++x) {
            if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
            const engine::Color32 c = shot.At(x, y);
            sum += (c.r + c.g + c.b) / 3.0f;
            ++n;
        }
    return n ? sum / static_cast<float>(n) : 0.0f;
}

// Pixels of a screen rectangle that differ from the clear colour.
int Drawn(const engine::PixelBuffer& shot, int x0, int y0, int x1, int y1, engine::Color32 clear) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!mktest::Near(shot.At(x, y), clear, 8)) ++n;
    return n;
}

class EffectsShotTest : public mktest::EngineTest {};

TEST_F(EffectsShotTest, HitFlashPopUpWordAndFlyingRewardsShowInAHeadlessShot) {
    engine::InstallModules();
    RegisterEffectTypes();
    engine::Screen::SetSize(540, 960);
    engine::SceneManager::Register("EffectsShowcase", [](engine::Scene) { BuildShowcase(); });
    engine::SceneManager::LoadScene("EffectsShowcase");

    const std::filesystem::path png = mktest::BinaryDir() / "tests" / "effects-shot.png";
    std::filesystem::create_directories(png.parent_path());
    std::filesystem::remove(png);
    engine::Renderer::RequestScreenshot(png.string(), kShotFrame);
    // The same frame's draw list, read back before it is cleared.
    std::optional<engine::PixelBuffer> shot;
    const int hook = engine::Application::AddHook(engine::FramePhase::EndOfFrame, [&] {
        if (engine::Time::frameCount() == kShotFrame) shot = engine::Screenshot::RenderPixels(540, 960);
    }, 0);
    engine::Application::RunFrames(kShotFrame);
    engine::Application::RemoveHook(hook);

    ASSERT_TRUE(engine::Renderer::screenshotWritten());
    ASSERT_TRUE(std::filesystem::exists(png));
    ASSERT_TRUE(shot.has_value());
    EXPECT_TRUE(errors.empty()) << errors.front();

    const engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    // The flash lights the hit fighter well above its unhit twin.
    const float lit = Brightness(*shot, *cam, Vector3(-2.0f, -5.0f, kDepth));
    const float plain = Brightness(*shot, *cam, Vector3(2.0f, -5.0f, kDepth));
    EXPECT_GT(lit, plain + 60.0f) << lit << " vs " << plain;

    const engine::Color32 clear = Color(cam->backgroundColor());
    // The damage word: drawn above where it was spawned, having risen.
    const Vector3 word = cam->WorldToScreenPoint(Vector3(-3.5f, 1.0f, kDepth));
    EXPECT_GT(Drawn(*shot, static_cast<int>(word.x) - 10, static_cast<int>(word.y), static_cast<int>(word.x) + 90,
                    static_cast<int>(word.y) + 80, clear),
              50);
    // Coins in flight, between the burst and the counter.
    Fly* fly = engine::Object::FindObjectOfType<Fly>();
    ASSERT_NE(fly, nullptr);
    EXPECT_FALSE(fly->flyDatas().empty());
    int coinsShown = 0;
    for (const Fly::FlyData& d : fly->flyDatas()) {
        const Vector3 p = d._flyObj->position();
        EXPECT_GT(Vector3::Distance(p, Vector3(3.5f, 6.5f, kDepth)), 0.3f);
        const Vector3 s = cam->WorldToScreenPoint(p);
        if (Drawn(*shot, static_cast<int>(s.x) - 4, static_cast<int>(s.y) - 4, static_cast<int>(s.x) + 4,
                  static_cast<int>(s.y) + 4, clear) > 20)
            ++coinsShown;
    }
    EXPECT_GT(coinsShown, 0);
}

}  // namespace
