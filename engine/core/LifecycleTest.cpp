// Callback order, destruction and the traversal guard.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Time.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// Shared by the recording behaviours and read by the tests. SetUp empties it, and a test clears it
// again when only the callbacks from that point on matter.
std::vector<std::string> g_log;

// Records every callback as "<object>.<callback>".
class Recorder : public Behaviour {
public:
    // Turn off to keep the per-frame entries out, so that a test can compare the whole log with
    // just the lifecycle callbacks.
    bool logUpdates = true;

protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override {
        if (logUpdates) Log("Update");
    }
    void LateUpdate() override {
        if (logUpdates) Log("LateUpdate");
    }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool f) override { Log(f ? "Focus" : "Blur"); }
    void Log(const char* what) { g_log.push_back(name() + "." + what); }
};

class LifecycleTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
    // Position of the first such entry, or -1 when it was never logged.
    static int IndexOf(const std::string& entry) {
        for (size_t i = 0; i < g_log.size(); ++i)
            if (g_log[i] == entry) return static_cast<int>(i);
        return -1;
    }
    static int Count(const std::string& entry) {
        int n = 0;
        for (auto& e : g_log) n += e == entry;
        return n;
    }
};

TEST_F(LifecycleTest, LoadedSceneAwakesAllBeforeAnyStartAndStartsBeforeFirstUpdate) {
    SceneManager::Register("Level", [](Scene) {
        GameObject::Create("A")->AddComponent<Recorder>();
        GameObject* b = GameObject::Create("B");
        b->AddComponent<Recorder>();
        GameObject::Create("C", &b->transform())->AddComponent<Recorder>();
        // Nothing has woken while the scene is still being built.
        EXPECT_TRUE(g_log.empty());
    });
    SceneManager::LoadScene("Level");
    // Awake and OnEnable run as a pair for each object before the next object wakes; they are not
    // two passes over the scene.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake",
                                                "C.OnEnable"}));
    g_log.clear();
    Frames(1);
    // Within a frame each phase finishes for all objects before the next begins: three Starts,
    // three Updates, then three LateUpdates.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update",
                                                "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateWakesAtOnceAndStartsNextFrame) {
    class Spawner : public Behaviour {
    protected:
        void Update() override {
            // The flag limits this to the first frame; without it the second frame would create
            // another Recorder and its Awake would show up in the log.
            if (!done) GameObject::Create("Late")->AddComponent<Recorder>();
            done = true;
        }
        bool done = false;
    };
    GameObject::Create("S")->AddComponent<Spawner>();
    Frames(1);
    // The frame that creates the object gives it neither Start nor Update, and no LateUpdate
    // either, although that phase was still to come.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Late.Awake", "Late.OnEnable"}));
    g_log.clear();
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Late.Start", "Late.Update", "Late.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationOrderAndAwakeDeferredForInactiveObjects) {
    GameObject* parent = GameObject::Create("P");
    // Off before the child exists, so the child is created under an inactive parent: its own flag
    // is set, but it is not active in the hierarchy.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Ch", &parent->transform());
    auto* r = child->AddComponent<Recorder>();
    r->logUpdates = false;
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_TRUE(g_log.empty());  // no Awake while inactive

    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Ch.Awake", "Ch.OnEnable"}));
    g_log.clear();
    // Toggling the component gives the first two entries expected below and switching off the
    // parent gives the third. Awake does not run again.
    r->SetEnabled(false);
    r->SetEnabled(true);
    parent->SetActive(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Ch.OnDisable", "Ch.OnEnable", "Ch.OnDisable"}));
    g_log.clear();
    // No frame has run so far, so Start is still owed; it comes in the first frame in which the
    // behaviour is active, after the new OnEnable.
    parent->SetActive(true);
    Frames(1);
    // Start only once, even after being disabled before it could run.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Ch.OnEnable", "Ch.Start"}));
    g_log.clear();
    // Destroying the parent takes the child along, and the child's Recorder is disabled before it
    // is destroyed.
    Object::DestroyImmediate(parent);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Ch.OnDisable", "Ch.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndNoCallbackReachesTheObjectAfter) {
    class Killer : public Behaviour {
    public:
        Ref<GameObject> victim;

    protected:
        void Update() override {
            if (victim) {
                Destroy(victim);
                // Still there until the end of the frame.
                EXPECT_TRUE(static_cast<bool>(victim));
            }
        }
    };
    GameObject* killer = GameObject::Create("K");
    GameObject* v = GameObject::Create("V");
    GameObject* child = GameObject::Create("VC", &v->transform());
    auto* k = killer->AddComponent<Killer>();
    v->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    Ref<GameObject> victim = v, victimChild = child;
    Ref<Recorder> rec = child->GetComponent<Recorder>();
    // Uses up the first frame, with its Start calls, so that the log cleared next covers only the
    // frame of the destruction.
    Frames(1);
    g_log.clear();
    // The Killer was added before the Recorders, so its Update runs first and V is already
    // condemned when its own turn comes.
    k->victim = victim;
    Frames(1);
    // Update of V came after K's Update in the same frame: it must not have run.
    EXPECT_EQ(Count("V.Update"), 0);
    EXPECT_EQ(Count("V.LateUpdate"), 0);
    EXPECT_LT(IndexOf("V.OnDisable"), IndexOf("V.OnDestroy"));
    EXPECT_LT(IndexOf("VC.OnDisable"), IndexOf("VC.OnDestroy"));
    // Handles to the object, to its child and to a component on the child all go null together
    // once the frame has ended.
    EXPECT_FALSE(victim);
    EXPECT_FALSE(victimChild);
    EXPECT_FALSE(rec);
    EXPECT_TRUE(victim == nullptr);
    EXPECT_EQ(GameObject::Find("V"), nullptr);

    // A fresh object may reuse the slot; the old handle still resolves to null.
    g_log.clear();
    for (int i = 0; i < 4; ++i) GameObject::Create("New");
    EXPECT_FALSE(victim);
    // Pausing calls OnApplicationPause on active behaviours, so a Recorder that was still
    // reachable would log here even without an Update.
    Application::SetPaused(true);
    Frames(2);
    EXPECT_TRUE(g_log.empty());
    Application::SetPaused(false);
}

TEST_F(LifecycleTest, DestroyImmediateInsideOwnUpdateIsSafe) {
    class SelfDestruct : public Behaviour {
    protected:
        void Update() override {
            // The object must stay in memory until this Update returns, since IsDestroying is
            // called on it right after; handles to it are null by the time the test looks.
            DestroyImmediate(&gameObject());
            // The object is gone for everybody, but this frame is still on the stack.
            EXPECT_TRUE(IsDestroying());
        }
    };
    GameObject* a = GameObject::Create("A");
    a->AddComponent<SelfDestruct>();
    GameObject::Create("B")->AddComponent<Recorder>();
    Ref<GameObject> ra = a;
    Frames(2);
    EXPECT_FALSE(ra);
    // One update for each of the two frames: A vanishing in the middle of the first one neither
    // skips B nor runs it twice.
    EXPECT_EQ(Count("B.Update"), 2);
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
    class Thrower : public Behaviour {
    protected:
        // Throws in every frame. The behaviour is not switched off for it, which is why three
        // frames log three errors.
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("R")->AddComponent<Recorder>();
    Frames(3);
    EXPECT_EQ(Count("R.Update"), 3);
    EXPECT_EQ(Count("R.LateUpdate"), 3);
    ASSERT_EQ(errors.size(), 3u);
    // The logged message has to name the callback and the object and carry the exception's text.
    EXPECT_NE(errors[0].find("Update"), std::string::npos);
    EXPECT_NE(errors[0].find("'T'"), std::string::npos);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(Time::frameCount(), 3);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("G");
    auto* r = go->AddComponent<Recorder>();
    r->logUpdates = false;
    Ref<Recorder> ref = r;
    // The look-up stops offering the component at once, but OnDisable, OnDestroy and the clearing
    // of handles wait for the end of the frame.
    Object::Destroy(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);  // no longer offered
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(g_log, (std::vector<std::string>{"G.Awake", "G.OnEnable", "G.OnDisable", "G.OnDestroy"}));
    Object::Destroy(&go->transform());  // refused: the Transform goes with its object only
    EXPECT_EQ(errors.size(), 1u);
    Frames(1);
    EXPECT_NE(go->GetComponent<Transform>(), nullptr);
}

TEST_F(LifecycleTest, TimedDestroyWaitsForScaledTime) {
    GameObject* go = GameObject::Create("G");
    Ref<GameObject> ref = go;
    Object::Destroy(go, 0.5f);
    // The steps avoid the exact limit: 14/30 s is about 0.47, still short of 0.5, and two more
    // frames make 16/30 s, about 0.53.
    Frames(14);  // 14/30 s
    EXPECT_TRUE(ref);
    Frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, UpdateOrderIsCreationOrderAcrossObjects) {
    GameObject* b = GameObject::Create("B");
    GameObject* a = GameObject::Create("A");
    // The objects are made B first but the components A first. A's Update must lead, so what
    // counts is the order in which components were added, not objects.
    auto* ra = a->AddComponent<Recorder>();
    auto* rb = b->AddComponent<Recorder>();
    ra->logUpdates = rb->logUpdates = true;
    Frames(1);
    EXPECT_LT(IndexOf("A.Update"), IndexOf("B.Update"));
}

// Logs LateUpdate only: it is in the LateUpdate list and not in the Update one.
class LateOnly : public Behaviour {
protected:
    void LateUpdate() override { g_log.push_back(name() + ".LateUpdate"); }
};

class Silent : public Behaviour {};

// The per-frame lists drop behaviours that override nothing and leave holes for the destroyed:
// whatever is dropped or removed, the others run in creation order, every frame.
TEST_F(LifecycleTest, FrameListsKeepCreationOrderThroughRemovals) {
    std::vector<Ref<GameObject>> objs;
    for (const char* n : {"A", "B", "C", "D", "E"}) {
        GameObject* go = GameObject::Create(n);
        // Each object also carries a behaviour without callbacks, so that entries to be dropped
        // lie between those that have to keep their order.
        go->AddComponent<Silent>();
        if (std::string(n) == "C")
            go->AddComponent<LateOnly>();
        else
            go->AddComponent<Recorder>();
        objs.emplace_back(go);
    }
    // Lets every Start run and the lists fill before anything is taken out of them.
    Frames(2);
    Object::Destroy(objs[1]);  // B
    objs[3]->SetActive(false);  // D
    Frames(1);
    GameObject::Create("F")->AddComponent<Recorder>();
    // D was off for one frame and F was added meanwhile, yet D must return to its old place before
    // E and not go behind F.
    objs[3]->SetActive(true);
    g_log.clear();
    Frames(2);
    std::vector<std::string> updates, lates;
    for (auto& e : g_log) {
        if (e.ends_with(".Update")) updates.push_back(e);
        if (e.ends_with(".LateUpdate")) lates.push_back(e);
    }
    // B was destroyed and C has only a LateUpdate, so neither appears here; C does appear among
    // the late entries.
    EXPECT_EQ(updates, (std::vector<std::string>{"A.Update", "D.Update", "E.Update", "F.Update", "A.Update",
                                                 "D.Update", "E.Update", "F.Update"}));
    EXPECT_EQ(lates, (std::vector<std::string>{"A.LateUpdate", "C.LateUpdate", "D.LateUpdate", "E.LateUpdate",
                                               "F.LateUpdate", "A.LateUpdate", "C.LateUpdate", "D.LateUpdate",
                                               "E.LateUpdate", "F.LateUpdate"}));
}

// A wave destroyed in one frame leaves the other roots in their sibling order, also when an
// OnDestroy of the wave destroys more roots or asks for sibling indices meanwhile.
class DestroysAnother : public Behaviour {
public:
    Ref<GameObject> other;
    // Static, because the component that writes it is destroyed by the time the test reads it.
    static inline int seenRoots = -1;

protected:
    void OnDestroy() override {
        // Read before the other root is destroyed: 10 roots less the wave of 3 gives 7. R8 then
        // goes too, which leaves 6.
        seenRoots = gameObject().scene().rootCount();
        if (GameObject* o = other.Get()) Object::DestroyImmediate(o);
    }
};

TEST_F(LifecycleTest, WaveDestroyKeepsRootSiblingOrder) {
    std::vector<GameObject*> roots;
    for (int i = 0; i < 10; ++i) roots.push_back(GameObject::Create("R" + std::to_string(i)));
    auto* chain = roots[2]->AddComponent<DestroysAnother>();
    chain->other = roots[8];
    // R2's OnDestroy takes R8 along, so a fourth root disappears while the wave of three is still
    // being worked through.
    for (int i : {2, 5, 7}) Object::Destroy(roots[static_cast<size_t>(i)]);
    Scene scene = roots[0]->scene();
    Frames(1);
    std::vector<std::string> names;
    for (GameObject* g : scene.GetRootGameObjects()) names.push_back(g->name());
    EXPECT_EQ(names, (std::vector<std::string>{"R0", "R1", "R3", "R4", "R6", "R9"}));
    EXPECT_EQ(scene.rootCount(), 6);
    EXPECT_EQ(DestroysAnother::seenRoots, 7);  // the wave is gone from the count at once
    // R9 is last of the six left, so its index is 5 although it was created as the tenth; indices
    // close up after removals.
    EXPECT_EQ(roots[9]->transform().GetSiblingIndex(), 5);
    roots[9]->transform().SetSiblingIndex(0);
    EXPECT_EQ(scene.GetRootGameObjects().front()->name(), "R9");
}

TEST_F(LifecycleTest, PauseAndFocusReachActiveBehaviours) {
    GameObject::Create("A")->AddComponent<Recorder>()->logUpdates = false;
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<Recorder>();
    // Its Recorder is awake but inactive, so it must hear nothing of pause or focus; only A's
    // entries are expected.
    off->SetActive(false);
    g_log.clear();
    Application::SetPaused(true);
    Application::SetFocused(false);
    Application::SetFocused(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Pause", "A.Blur", "A.Focus"}));
}

TEST_F(LifecycleTest, DontDestroyOnLoadSurvivesSingleLoads) {
    SceneManager::Register("One", [](Scene) { GameObject::Create("Local"); });
    SceneManager::LoadScene("One");
    GameObject* keep = GameObject::Create("Keeper");
    // Keeper was created in the loaded scene, so without this call the next single load would
    // destroy it together with Local.
    Object::DontDestroyOnLoad(keep);
    Ref<GameObject> local = GameObject::Find("Local");
    ASSERT_TRUE(local);
    SceneManager::LoadScene("One");
    EXPECT_TRUE(Ref<GameObject>(keep));
    // The second load builds a new Local, but the handle belongs to the first one and stays null
    // instead of finding the namesake.
    EXPECT_FALSE(local);
    EXPECT_EQ(GameObject::Find("Keeper"), keep);
    // Only the reloaded scene counts; wherever the kept object lives, it adds nothing to the
    // number.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

} // namespace
