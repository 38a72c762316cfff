// String events of animator clips routed to listeners by name.
#include "skills/AnimatorEventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/GameObject.h"

namespace {

// Each recorder appends its tag to calls, so the tests compare both who was called and in what
// order.
class AnimatorEventManagerTest : public mktest::EngineTest {
protected:
    // The object and tag identify the delegate, so a second Recorder with the same tag compares
    // equal to the first and can be used to remove it.
    AnimationAction Recorder(const char* tag) {
        return AnimationAction::Callable(this, tag, [this, tag] { calls.emplace_back(tag); });
    }
    AnimatorEventManager* Make() { return engine::GameObject::Create("Role")->AddComponent<AnimatorEventManager>(); }
    std::vector<std::string> calls;
};

TEST_F(AnimatorEventManagerTest, OnceListenersFireOnceGeneralOnesUntilRemoved) {
    AnimatorEventManager* m = Make();
    m->AddOnceEvent("hit", Recorder("once"));
    m->AddGeneralEvent("hit", Recorder("general"));
    m->AddGeneralEvent("end", Recorder("end"));
    m->AddGeneralEvent("", Recorder("nameless"));
    // Two cells, "hit" and "end": listeners of the same name share one, and the empty name is
    // refused.
    EXPECT_EQ(m->eventList.size(), 2u);

    m->AnimationStringEvent("hit");
    m->AnimationStringEvent("hit");
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "general", "general"}));

    calls.clear();
    m->AddGeneralEvent("hit", Recorder("general"));  // twice in the list: removing takes one
    m->RemoveEvent("hit", Recorder("general"));
    m->RemoveEvent("missing", Recorder("general"));
    m->OnAnimationEvent({0.0f, "AnimationStringEvent", "hit", 0.0f, 0});
    // Same string but another function name, so it must not reach the listeners.
    m->OnAnimationEvent({0.0f, "Footstep", "hit", 0.0f, 0});
    // Two equal general listeners less one removed leaves one call; the once-listener was used up
    // earlier.
    EXPECT_EQ(calls, (std::vector<std::string>{"general"}));
    m->RemoveEvent("hit", Recorder("general"));
    m->AnimationStringEvent("hit");
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AnimatorEventManagerTest, ADisabledManagerCallsNothingAndListenersMayAddMoreWhileCalled) {
    AnimatorEventManager* m = Make();
    m->AddOnceEvent("hit", Recorder("once"));
    // The once-listener must survive the event fired while disabled; the later expectation of
    // "once" depends on it.
    m->SetEnabled(false);
    m->AnimationStringEvent("hit");
    EXPECT_TRUE(calls.empty());
    m->SetEnabled(true);

    // A once-listener that registers others: the new cells grow the list under the loop.
    m->AddOnceEvent("hit", AnimationAction::Callable(this, "adder", [&] {
        // Twenty new names force the cell vector to reallocate while AnimationStringEvent is
        // looping over it.
        for (int i = 0; i < 20; ++i) m->AddGeneralEvent("e" + std::to_string(i), Recorder("x"));
        m->AddOnceEvent("hit", Recorder("late"));
    }));
    m->AnimationStringEvent("hit");
    // "late" joined the stored list after the copy being run was taken, so it is not called here.
    EXPECT_EQ(calls, (std::vector<std::string>{"once"}));
    m->AnimationStringEvent("hit");  // the late once-listener was cleared with the rest
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AnimatorEventManagerTest, ListenersOfADestroyedOwnerAreNotCalled) {
    AnimatorEventManager* m = Make();
    struct Owner : engine::Behaviour {
        int n = 0;
        void Hit() { ++n; }
    };
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<Owner>();
    m->AddGeneralEvent("hit", AnimationAction::Bind<&Owner::Hit>(owner));
    m->AnimationStringEvent("hit");
    EXPECT_EQ(owner->n, 1);
    // The listener stays in the cell, but its delegate is no longer alive and InvokeAll passes
    // over it.
    engine::Object::DestroyImmediate(&owner->gameObject());
    m->AnimationStringEvent("hit");  // no crash, nothing called
    EXPECT_TRUE(errors.empty());
}

}  // namespace
