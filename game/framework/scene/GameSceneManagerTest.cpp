/*
 * Drives the manager with small fake scenes that SetUp registers by name, each built by a lambda
 * when it is loaded. Their GameScene writes its lifecycle calls into one shared log, and the tests
 * compare that log, the lookups and the busy flag with what they expect. Load starts a request as
 * a coroutine on the Host object and then runs frames, because a load finishes only over several
 * of them. SetUp empties the log, so a test sees only its own events.
 */
#include "framework/scene/GameSceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace {

using engine::SceneManager;

// Kept outside the scenes because their builders create them and an unload destroys them, while
// the order of events must stay readable afterwards.
std::vector<std::string> g_events;

class TestScene : public GameScene {
public:
    // Set by the builder after AddComponent, so it still holds false while the component is being
    // added.
    bool main = false;
    int updates = 0;
    bool isMainScene() const override { return main; }
    void Init(const std::string& name, engine::Scene scene) override {
        GameScene::Init(name, scene);
        // The flags are read after the base Init has run, so "Init SampleScene paused" means that
        // Init leaves a scene paused and not yet alive.
        g_events.push_back("Init " + name + (isAlive() ? " alive" : "") + (isPause() ? " paused" : ""));
    }
    void Begin() override {
        GameScene::Begin();
        g_events.push_back("Begin " + sceneName());
    }
    void Dispose() override {
        GameScene::Dispose();
        // The name is read after the base Dispose, so it has to survive disposal.
        g_events.push_back("Dispose " + sceneName());
    }
    void OnVisible() override { g_events.push_back("Visible " + sceneName()); }
    void OnInvisible() override { g_events.push_back("Invisible " + sceneName()); }
    // Counts the frames in which the scene really runs; it stands still before Begin and during a
    // pause.
    void OnUpdate() override { ++updates; }
};
// Adds nothing but a distinct type, which gives the typed lookup something to accept or refuse.
class OtherScene : public TestScene {};

// Runs a caller's routine on an object of the first scene.
class Host : public engine::Behaviour {};

class GameSceneManagerTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
        // Host lives in Boot, which no test unloads, so its routines outlast the scenes they load
        // and unload.
        SceneManager::Register("Boot", [](engine::Scene) { engine::GameObject::Create("Host")->AddComponent<Host>(); });
        // Returns a builder that runs only at load time, after SetUp is over, so both flags are
        // captured by value.
        auto place = [](bool main, bool other) {
            return [main, other](engine::Scene) {
                // A root without a GameScene comes first, so the load has to find the component on
                // another object.
                engine::GameObject::Create("Decor");
                auto* go = engine::GameObject::Create("World");
                TestScene* s = other ? go->AddComponent<OtherScene>() : go->AddComponent<TestScene>();
                s->main = main;
            };
        };
        SceneManager::Register("SampleScene", place(true, false));
        SceneManager::Register("SampleScene2", place(true, true));
        SceneManager::Register("Dungeon", place(false, false));
        // Loads properly but holds no GameScene, so there is nothing to register.
        SceneManager::Register("Bare", [](engine::Scene) { engine::GameObject::Create("Nothing"); });
        SceneManager::LoadScene("Boot");
        // Host exists only once Boot has been loaded, so the search has to follow LoadScene.
        host = engine::Object::FindObjectOfType<Host>();
    }
    // Does not check that the load succeeded; that is left to the caller, and some tests load
    // names that register nothing.
    void Load(const std::string& name, int frames = 5) {
        host->StartCoroutine(GameSceneManager::Instance().LoadCopyScene(name));
        Frames(frames);
    }
    Host* host = nullptr;
};

TEST_F(GameSceneManagerTest, LoadRegistersThenBeginAndVisibleInOrder) {
    GameSceneManager& m = GameSceneManager::Instance();
    Load("SampleScene");
    auto* s = m.GetScene<TestScene>("SampleScene");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(g_events, (std::vector<std::string>{"Init SampleScene paused"}));
    EXPECT_EQ(s->sceneName(), "SampleScene");
    EXPECT_TRUE(s->scene().IsValid());
    // The creature node hangs directly under the scene's own transform.
    EXPECT_EQ(s->creatureNode()->parent(), &s->transform());
    EXPECT_EQ(s->updates, 0);
    EXPECT_FALSE(m.busy());

    // Already registered: nothing happens.
    Load("SampleScene");
    // Still the single Init event: the second request neither initialised the scene again nor
    // added another entry.
    EXPECT_EQ(g_events.size(), 1u);
    EXPECT_FALSE(m.busy());
    EXPECT_EQ(m.Scenes().size(), 1u);

    m.ActiveScene("SampleScene");
    // A scene that has not begun is refused with an error, and nothing becomes visible.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "场景没有启用 无法激活：SampleScene");
    EXPECT_EQ(m.visible(), nullptr);

    m.BeginScene("SampleScene");
    m.BeginScene("SampleScene");
    // Only the second BeginScene reports an error; the log further down also holds a single Begin.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1], "场景已经启用：SampleScene");
    Frames(2);
    // Exactly the two frames since Begin; the frames spent in Load counted none.
    EXPECT_EQ(s->updates, 2);

    m.ActiveScene("SampleScene");
    m.ActiveScene("SampleScene");  // the visible one again: hidden, then shown
    EXPECT_EQ(m.visible(), s);
    EXPECT_EQ(g_events, (std::vector<std::string>{"Init SampleScene paused", "Begin SampleScene",
                                                  "Visible SampleScene", "Invisible SampleScene",
                                                  "Visible SampleScene"}));
    // Unknown names do nothing.
    m.BeginScene("Nope");
    m.ActiveScene("Nope");
    EXPECT_EQ(m.GetScene("Nope"), nullptr);
    // Still the two errors from before, so an unknown name is passed over silently.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(GameSceneManagerTest, LookUpByTypeStopsAtTheFirstSceneOfTheName) {
    GameSceneManager& m = GameSceneManager::Instance();
    Load("SampleScene");
    Load("SampleScene2");
    // The name matches but the cast to OtherScene fails, and the lookup returns null without
    // searching on.
    EXPECT_EQ(m.GetScene<OtherScene>("SampleScene"), nullptr);
    EXPECT_NE(m.GetScene<OtherScene>("SampleScene2"), nullptr);
    // OtherScene derives from TestScene, so asking for the base type succeeds too.
    EXPECT_NE(m.GetScene<TestScene>("SampleScene2"), nullptr);
}

TEST_F(GameSceneManagerTest, ARequestWhileBusyWaitsItsTurnAndItsCallerFindsTheScene) {
    GameSceneManager& m = GameSceneManager::Instance();
    std::vector<std::string> seen;
    // The name is a by-value parameter and so lives in the coroutine's frame. The reference to
    // seen lives in the lambda object, which therefore has to outlast the routines it starts.
    auto caller = [&](std::string name) -> engine::Routine {
        co_await GameSceneManager::Instance().LoadCopyScene(name);
        seen.push_back(name + (GameSceneManager::Instance().GetScene(name) ? " ready" : " missing"));
    };
    host->StartCoroutine(caller("SampleScene"));
    host->StartCoroutine(caller("SampleScene2"));
    host->StartCoroutine(caller("SampleScene"));  // registered already when its turn comes
    // Busy before any frame has run: StartCoroutine carries the first request up to its first
    // wait.
    EXPECT_TRUE(m.busy());
    Frames(12);
    EXPECT_EQ(seen, (std::vector<std::string>{"SampleScene ready", "SampleScene2 ready", "SampleScene ready"}));
    // Three requests leave two entries, because the third found its scene registered.
    ASSERT_EQ(m.Scenes().size(), 2u);
    EXPECT_EQ(m.Scenes()[0]->sceneName(), "SampleScene");
    EXPECT_EQ(m.Scenes()[1]->sceneName(), "SampleScene2");
    EXPECT_FALSE(m.busy());
    EXPECT_TRUE(errors.empty());
}

TEST_F(GameSceneManagerTest, UnloadDisposesWaitsAFrameAndUnloads) {
    GameSceneManager& m = GameSceneManager::Instance();
    Load("SampleScene");
    Load("Dungeon");
    m.BeginScene("Dungeon");
    m.ActiveScene("Dungeon");
    TestScene* d = m.GetScene<TestScene>("Dungeon");
    // The raw pointer d dangles once the scene is unloaded; this handle turns null instead and can
    // be tested then.
    engine::Ref<TestScene> ref(d);
    host->StartCoroutine(m.UnloadCopySceneProc("Dungeon"));
    // No frame has run yet, so unregistering and disposing happen before the routine first waits.
    // The object itself still exists, which is why d may be read below.
    EXPECT_EQ(m.GetScene("Dungeon"), nullptr);
    EXPECT_EQ(g_events.back(), "Dispose Dungeon");
    EXPECT_FALSE(d->isAlive());
    EXPECT_TRUE(d->isPause());
    EXPECT_TRUE(m.busy());
    // A load asked for meanwhile waits for the unload.
    Load("SampleScene2", 10);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(SceneManager::GetSceneByName("Dungeon").IsValid());
    EXPECT_NE(m.GetScene("SampleScene2"), nullptr);
    EXPECT_FALSE(m.busy());
    // Unloading what is not registered does nothing.
    host->StartCoroutine(m.UnloadCopySceneProc("Dungeon"));
    // Checked without running a frame: the routine ended at once and did not keep the manager
    // busy.
    EXPECT_FALSE(m.busy());
}

TEST_F(GameSceneManagerTest, PauseTouchesOnlyMainScenes) {
    GameSceneManager& m = GameSceneManager::Instance();
    for (const char* n : {"SampleScene", "SampleScene2", "Dungeon"}) {
        Load(n);
        // Init leaves a scene paused, so each one has to begin before a pause can show a
        // difference.
        m.BeginScene(n);
    }
    m.PauseMainScene(true);
    EXPECT_TRUE(m.GetScene("SampleScene")->isPause());
    EXPECT_TRUE(m.GetScene("SampleScene2")->isPause());
    EXPECT_FALSE(m.GetScene("Dungeon")->isPause());
    auto* main = m.GetScene<TestScene>("SampleScene");
    const int before = main->updates;
    Frames(3);
    // Three paused frames add no update.
    EXPECT_EQ(main->updates, before);
    m.PauseMainScene(false);
    EXPECT_FALSE(m.GetScene("SampleScene2")->isPause());
}

TEST_F(GameSceneManagerTest, ScenesWithoutAComponentOrUnknownLeaveTheManagerFree) {
    GameSceneManager& m = GameSceneManager::Instance();
    Load("Bare");
    // The engine scene stays loaded even though the manager has no entry for it.
    EXPECT_TRUE(SceneManager::GetSceneByName("Bare").IsValid());
    EXPECT_EQ(m.GetScene("Bare"), nullptr);
    EXPECT_FALSE(m.busy());
    Load("Missing");
    EXPECT_FALSE(m.busy());
    // A normal load afterwards proves that neither case left the queue blocked.
    Load("SampleScene");
    EXPECT_NE(m.GetScene("SampleScene"), nullptr);
}

}  // namespace
