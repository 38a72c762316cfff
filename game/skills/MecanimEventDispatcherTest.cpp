// Animator state changes relayed to listeners, with the reset parameters put back.
#include "skills/MecanimEventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "engine/core/GameObject.h"

namespace {

// Records each callback with its state name. On enter it also overwrites three parameters with
// values unlike their defaults, so a restored parameter can be told from a changed one.
struct Listener : IMecanimEventListener {
    std::vector<std::string> calls;
    void OnStateEnter(engine::Animator& a, const engine::AnimatorStateInfo& info, int) override {
        calls.push_back("enter " + info.name);
        a.SetFloat("speed", 9.0f);
        a.SetBool("on", false);
        a.SetInteger("count", 7);
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info, int) override { calls.push_back("exit " + info.name); }
    void OnStateLoop(engine::Animator&, const engine::AnimatorStateInfo& info, int) override { calls.push_back("loop " + info.name); }
};

class MecanimEventDispatcherTest : public mktest::EngineTest {
protected:
    void TearDown() override {
        // The list and IgnoreHash are static and outlive the test. Left alone, the list would keep
        // a pointer to this fixture's listener, and the hash would silence idle in later tests.
        MecanimEventManager::Clear();
        MecanimEventDispatcher::IgnoreHash = 0;
        EngineTest::TearDown();
    }
    engine::Animator* Make() {
        auto c = engine::AnimatorController::FromJson(nlohmann::json::parse(R"({"default": "idle",
            "parameters": [{"name": "speed", "type": "float", "default": 1.5}, {"name": "on", "type": "bool", "default": true},
                           {"name": "count", "type": "int", "default": 2}, {"name": "go", "type": "trigger"}],
            "states": [{"name": "idle", "length": 1, "loop": true}, {"name": "run", "length": 1, "loop": true}],
            "transitions": [{"from": "idle", "to": "run", "conditions": [{"param": "go", "mode": "If"}]}]})"), "role");
        // Each state gets a factory that builds a dispatcher of its own. With count left out of
        // resetParams, one parameter shows what happens without a restore.
        for (auto& s : c->states)
            s.behaviours.push_back([] {
                auto d = std::make_unique<MecanimEventDispatcher>();
                d->resetParams = {"speed", "on"};
                return d;
            });
        auto* a = engine::GameObject::Create("Role")->AddComponent<engine::Animator>();
        // Registered before SetController, because attaching the controller already enters idle
        // and a later listener would miss that call.
        MecanimEventManager::AddListener(a, &listener);
        a->SetController(c);
        return a;
    }
    Listener listener;
};

TEST_F(MecanimEventDispatcherTest, EnterExitAndLoopReachTheListenersAndResetParametersComeBack) {
    engine::Animator* a = Make();
    ASSERT_EQ(listener.calls, (std::vector<std::string>{"enter idle"}));
    EXPECT_FLOAT_EQ(a->GetFloat("speed"), 1.5f);  // put back
    EXPECT_TRUE(a->GetBool("on"));
    EXPECT_EQ(a->GetInteger("count"), 7);  // not in resetParams
    // A pass of idle lasts 1 second, so 2.5 seconds end within the third one. Only the last call
    // is checked, not how many loops were reported.
    a->Advance(2.5f);
    EXPECT_EQ(listener.calls.back(), "loop idle");
    a->SetTrigger("go");
    // The trigger opens the way from idle to run, and this short step is enough to take it. The
    // old state's exit is reported before the new state's enter.
    a->Advance(0.1f);
    EXPECT_EQ(std::vector<std::string>(listener.calls.end() - 2, listener.calls.end()),
              (std::vector<std::string>{"exit idle", "enter run"}));
    EXPECT_EQ(MecanimEventManager::GetListeners(a)->size(), 1u);
    MecanimEventManager::RemoveListener(a, &listener);
    // The animator is still alive, so its entry remains with an empty list and the pointer is not
    // null.
    EXPECT_TRUE(MecanimEventManager::GetListeners(a)->empty());
}

TEST_F(MecanimEventDispatcherTest, TheIgnoredStateIsNotReportedAndADestroyedAnimatorHasNoListeners) {
    // Has to be set before Make(), since idle is entered while the controller is being attached.
    MecanimEventDispatcher::IgnoreHash = engine::Animator::StringToHash("idle");
    engine::Animator* a = Make();
    EXPECT_TRUE(listener.calls.empty());
    // The listener would have written 9 and no restore ran either, so this is the untouched
    // default.
    EXPECT_FLOAT_EQ(a->GetFloat("speed"), 1.5f);
    // Destroyed at once and not at the end of the frame, so the handle is already dead in the next
    // check.
    engine::Object::DestroyImmediate(&a->gameObject());
    EXPECT_EQ(MecanimEventManager::GetListeners(a), nullptr);
    engine::Animator* b = Make();  // the dead entry is swept when the next one registers
    // The new animator has an entry of its own, holding just the listener added by the second
    // Make().
    EXPECT_EQ(MecanimEventManager::GetListeners(b)->size(), 1u);
}

}  // namespace
