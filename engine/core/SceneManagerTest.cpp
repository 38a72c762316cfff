// Scene loading and unloading over frames.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// The shared log of the tests: Marker and the two scene handlers append to it in the order things
// happen, so one vector shows how object callbacks and scene events interleave.
std::vector<std::string> g_events;

// Awake and Start log the scene's name, OnDestroy logs the object's. That is why the tests look
// for "awake Extra" but for "destroy ExtraRoot".
class Marker : public Behaviour {
protected:
    void Awake() override { g_events.push_back("awake " + gameObject().scene().name()); }
    void Start() override { g_events.push_back("start " + gameObject().scene().name()); }
    void OnDestroy() override { g_events.push_back("destroy " + name()); }
};

class SceneManagerTest : public mktest::EngineTest {
protected:
    // Registration order matters here: Main gets build index 0 and Extra index 1, which the tests
    // use. The builders create objects without naming a scene and count on them landing in the one
    // being built. ExtraRoot2 carries no Marker, so a load of Extra logs one awake and one start
    // though it has two roots.
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
        SceneManager::Register("Main", [](Scene) { GameObject::Create("MainRoot")->AddComponent<Marker>(); });
        SceneManager::Register("Extra", [](Scene s) {
            EXPECT_EQ(s.name(), "Extra");
            GameObject::Create("ExtraRoot")->AddComponent<Marker>();
            GameObject::Create("ExtraRoot2");
        });
        loaded_ = SceneManager::sceneLoaded().Add(
            [](Scene s, LoadSceneMode) { g_events.push_back("loaded " + s.name()); });
        unloaded_ = SceneManager::sceneUnloaded().Add([](Scene s) { g_events.push_back("unloaded " + s.name()); });
    }
    void TearDown() override {
        // Both handlers go before the base teardown, so a scene unloaded by it would no longer be
        // logged.
        SceneManager::sceneLoaded().Remove(loaded_);
        SceneManager::sceneUnloaded().Remove(unloaded_);
        EngineTest::TearDown();
    }
    int loaded_ = 0, unloaded_ = 0;
};

TEST_F(SceneManagerTest, AdditiveLoadRunsOverFramesWithProgressAndCompletion) {
    // No frame is running and nothing is queued, so the load is finished when the call returns and
    // the active scene can be read at once.
    SceneManager::LoadScene("Main");
    Scene main = SceneManager::GetActiveScene();
    ASSERT_TRUE(main.isLoaded());
    EXPECT_EQ(main.name(), "Main");
    EXPECT_EQ(main.buildIndex(), 0);
    // Lets Main's Start run before the log is cleared; otherwise "start Main" would turn up in the
    // exact comparison below.
    Frames(1);
    g_events.clear();

    AsyncOperation op = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    ASSERT_TRUE(op.valid());
    int completed = 0;
    op.OnCompleted([&](AsyncOperation o) {
        EXPECT_TRUE(o.isDone());
        ++completed;
    });
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(op.progress(), 0.0f);
    Frames(1);
    EXPECT_FALSE(op.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 0.5f);
    // At 0.5 only the values have been read. The scene comes into being at activation, so a lookup
    // by name still finds nothing.
    EXPECT_FALSE(SceneManager::GetSceneByName("Extra").IsValid());
    Frames(1);
    // The second frame does the ready step, the activation and Start together. With activation
    // allowed, 0.9 is never seen between frames: progress goes 0, 0.5, 1.
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(op.progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"awake Extra", "loaded Extra", "start Extra"}));

    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), main);  // additive keeps the active scene
    Scene extra = SceneManager::GetSceneByName("Extra");
    EXPECT_EQ(extra.rootCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(1), extra);
    EXPECT_NE(GameObject::Find("ExtraRoot"), nullptr);
    EXPECT_TRUE(SceneManager::SetActiveScene(extra));
    // With no builder running, a new object goes to the active scene, which is now Extra.
    EXPECT_EQ(GameObject::Create("New")->scene(), extra);

    // Extra is the active scene at this point, so its unload also has to hand the active role back
    // to Main.
    AsyncOperation un = SceneManager::UnloadSceneAsync(extra);
    ASSERT_TRUE(un.valid());
    Frames(1);
    EXPECT_TRUE(un.isDone());
    EXPECT_FALSE(extra.IsValid());
    EXPECT_EQ(GameObject::Find("ExtraRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), main);
    // The unload event is the last entry, so the destroy entry searched for below must have come
    // before it.
    EXPECT_EQ(g_events.back(), "unloaded Extra");
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "destroy ExtraRoot"), g_events.end());

    // The last scene stays.
    EXPECT_FALSE(SceneManager::UnloadSceneAsync(main).valid());
    // The refusal just above is the single error of the whole test; the loads and the unload
    // before it logged none.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SceneManagerTest, ActivationWaitsForPermission) {
    SceneManager::LoadScene("Main");
    AsyncOperation op = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    op.SetAllowSceneActivation(false);
    // Five frames are more than the two a load needs, so it is the missing permission that holds
    // progress at 0.9. The waiting scene is not counted yet.
    Frames(5);
    EXPECT_FALSE(op.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // Later requests queue behind it.
    AsyncOperation second = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
    // The held load keeps its place at the head of the queue, so the second request does not even
    // read its values and stays at 0.
    Frames(2);
    EXPECT_EQ(second.progress(), 0.0f);
    op.SetAllowSceneActivation(true);
    // One frame is enough, since the first load was already at 0.9. The second then needs its own
    // two frames.
    Frames(1);
    EXPECT_TRUE(op.isDone());
    Frames(2);
    EXPECT_TRUE(second.isDone());
    // Main, Extra and Main again: loading a scene that is already loaded additively makes another
    // one under the same name.
    EXPECT_EQ(SceneManager::sceneCount(), 3);
}

TEST_F(SceneManagerTest, SingleModeReloadsTheFirstScene) {
    SceneManager::LoadScene("Main");
    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // The reference tells the old object from the new: after the reload it tests false, while a
    // search for the same name finds the rebuilt root.
    Ref<GameObject> oldRoot = GameObject::Find("MainRoot");
    g_events.clear();
    // Index 0 is Main, and the mode defaults to Single, so both loaded scenes have to go, the old
    // Main included.
    AsyncOperation op = SceneManager::LoadSceneAsync(0);
    Frames(2);
    ASSERT_TRUE(op.isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    EXPECT_FALSE(oldRoot);
    EXPECT_NE(GameObject::Find("MainRoot"), nullptr);
    // Old scenes go first, then the new one wakes.
    auto pos = [](const std::string& e) { return std::find(g_events.begin(), g_events.end(), e) - g_events.begin(); };
    // An entry that is missing gets the position size(), which is less than no other position, so
    // an unload that was not logged fails the check too.
    EXPECT_LT(pos("unloaded Main"), pos("awake Main"));
    EXPECT_LT(pos("unloaded Extra"), pos("awake Main"));
}

TEST_F(SceneManagerTest, UnknownScenesAreRefused) {
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Nope").valid());
    // The fixture registers two scenes, so 7 lies past the end of the build list. Each refused
    // call logs one error.
    EXPECT_FALSE(SceneManager::LoadSceneAsync(7).valid());
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(SceneManagerTest, DesignerValuesComeFromTheInstalledReader) {
    // One answer of each kind: an object, JSON that is not an object, and nothing.
    SceneManager::SetValuesReader([](const std::string& name) -> std::optional<nlohmann::json> {
        if (name == "Tuned") return nlohmann::json{{"speed", 2}};
        if (name == "Listed") return nlohmann::json::array({1, 2});
        return std::nullopt;
    });
    std::vector<nlohmann::json> seen;
    for (const char* name : {"Tuned", "Listed", "Plain"})
        SceneManager::Register(name, [&](Scene s) { seen.push_back(s.values()); });
    // Each load completes within its call, so the builders fill seen in the order of these lines.
    SceneManager::LoadScene("Tuned");
    SceneManager::LoadScene("Listed");
    SceneManager::LoadScene("Plain");
    SceneManager::SetValuesReader(nullptr);
    SceneManager::LoadScene("Tuned");  // no reader: no values
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], (nlohmann::json{{"speed", 2}}));
    EXPECT_EQ(seen[1], nlohmann::json::object());  // not an object: logged, left out
    EXPECT_EQ(seen[2], nlohmann::json::object());
    EXPECT_EQ(seen[3], nlohmann::json::object());
    // Only the array is an error. A scene without values and a missing reader both pass silently,
    // and the message names the scene concerned.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Listed"), std::string::npos);
}

TEST_F(SceneManagerTest, LoadSceneInsideAFrameCompletesAtTheNextFrame) {
    class Loader : public Behaviour {
    protected:
        void Update() override {
            // The flag limits this to one request; without it each further frame would ask for
            // another Extra.
            if (!done) SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
            done = true;
        }
        bool done = false;
    };
    SceneManager::LoadScene("Main");
    GameObject::Create("L")->AddComponent<Loader>();
    Frames(1);
    // A request made inside a frame is only queued, so the count is still 1 when that frame ends.
    // The next frame runs all steps of the load at once, without the 0.5 stop of the async form.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    Frames(1);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
}

} // namespace
