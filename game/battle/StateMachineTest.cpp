/*
 * Checks the state machine by the exact order of its callbacks. Three recording states append each
 * call to a shared log, and the tests compare that log after driving the machine through requests,
 * pauses, reloads and its end. The fixture loads all three states but does not begin, so each test
 * chooses how the first state is entered.
 */
#include "battle/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

// Shared by all recording states, so that the order of calls across different states shows up in
// one list.
std::vector<std::string> g_log;

// Records every call; refuses successors named in `refuse`.
class RecState : public State {
public:
    // Names this state turns down as successors; an unknown successor is matched as "none".
    std::vector<std::string> refuse;
    // When set, each Update requests this state, which reproduces a switch asked for from inside
    // the running state.
    std::string requestInUpdate;
    virtual const char* Name() const = 0;
    std::string_view stateType() const override { return Name(); }
    bool IsValidNextState(State* next) override {
        std::string n = next ? std::string(next->stateType()) : "none";
        g_log.push_back(std::string(Name()) + ".Valid(" + n + ")");
        for (auto& r : refuse)
            if (r == n) return false;
        return true;
    }
    void DidEnter(State* prev) override {
        g_log.push_back(std::string(Name()) + ".DidEnter(" + (prev ? std::string(prev->stateType()) : "none") + ")");
    }
    void Update(float) override {
        g_log.push_back(std::string(Name()) + ".Update");
        // Enter skips the validity question, so no Valid entry appears in the log for this
        // request.
        if (!requestInUpdate.empty()) machine()->Enter(requestInUpdate);
    }
    void WillExit(State* next, bool disposed) override {
        g_log.push_back(std::string(Name()) + ".WillExit(" + (next ? std::string(next->stateType()) : "none") +
                        (disposed ? ",disposed" : "") + ")");
    }
    void Dispose() override { g_log.push_back(std::string(Name()) + ".Dispose"); }
};
class SmA : public RecState {
    const char* Name() const override { return "SmA"; }
};
class SmB : public RecState {
    const char* Name() const override { return "SmB"; }
};
class SmC : public RecState {
    const char* Name() const override { return "SmC"; }
};

class StateMachineTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Reload creates states by class name, so the names must be registered before it runs
        // below.
        engine::TypeRegistry::Register<SmA, State>("SmA");
        engine::TypeRegistry::Register<SmB, State>("SmB");
        engine::TypeRegistry::Register<SmC, State>("SmC");
        g_log.clear();
        sm = engine::GameObject::Create("M")->AddComponent<StateMachine>();
        sm->Reload({"SmA", "SmB", "SmC"}, "SmA");
    }
    // Casts to the recording base, which gives access to refuse and requestInUpdate; null for a
    // name that is not loaded.
    RecState* Get(const char* n) { return sm->GetState<RecState>(n); }
    StateMachine* sm = nullptr;
};

TEST_F(StateMachineTest, ReloadPausesAndBeginEntersTheInitialStateAtOnce) {
    EXPECT_TRUE(sm->paused());
    EXPECT_EQ(sm->stateCount(), 3);
    sm->Begin();
    EXPECT_FALSE(sm->paused());
    EXPECT_EQ(g_log, (std::vector<std::string>{"SmA.DidEnter(none)"}));
    EXPECT_EQ(sm->currentType(), "SmA");
    EXPECT_EQ(sm->GetInitState<SmA>(), sm->currentState());
    // The name is found, but the cast to SmB fails and gives null.
    EXPECT_EQ(sm->GetState<SmB>("SmA"), nullptr);  // wrong type
    EXPECT_EQ(sm->GetState<SmA>("Nope"), nullptr);
}

TEST_F(StateMachineTest, EnterWithoutCurrentStateSwitchesInsideTheCallEvenWhilePaused) {
    sm->Enter("SmB");
    // Entering does not lift the pause; Begin does that.
    EXPECT_TRUE(sm->paused());
    EXPECT_EQ(sm->currentState(), Get("SmB"));
    EXPECT_EQ(g_log, (std::vector<std::string>{"SmB.DidEnter(none)"}));
}

TEST_F(StateMachineTest, RequestsWaitForTheNextUpdateAndTheLaterOneWins) {
    sm->Begin();
    // Drops the entry from Begin, so the comparison below covers only the switch.
    g_log.clear();
    sm->Enter("SmB");
    sm->TryEnter("SmC");
    EXPECT_EQ(sm->currentState(), Get("SmA"));
    EXPECT_EQ(sm->nextState(), Get("SmC"));
    sm->OnUpdate();
    // The question goes to the pending SmB, not to the running SmA. SmB is then replaced without
    // ever being entered, so it has no DidEnter or WillExit.
    EXPECT_EQ(g_log, (std::vector<std::string>{"SmB.Valid(SmC)", "SmA.Update", "SmA.WillExit(SmC)",
                                               "SmC.DidEnter(SmA)"}));
}

TEST_F(StateMachineTest, TryEnterAsksThePendingStateAndARefusalKeepsTheEarlierRequest) {
    sm->Begin();
    Get("SmB")->refuse = {"SmC"};
    Get("SmA")->refuse = {"SmB"};
    sm->TryEnter("SmB");  // refused by the current state
    EXPECT_EQ(sm->nextState(), nullptr);
    // Enter overrides the refusal that just stopped TryEnter, which puts SmB in the pending slot.
    sm->Enter("SmB");
    g_log.clear();
    sm->TryEnter("SmC");  // asked of the pending SmB, which refuses
    EXPECT_EQ(g_log, (std::vector<std::string>{"SmB.Valid(SmC)"}));
    EXPECT_EQ(sm->nextState(), Get("SmB"));
}

TEST_F(StateMachineTest, ARequestFromInsideUpdateTakesEffectInTheSameFrame) {
    sm->Begin();
    Get("SmA")->requestInUpdate = "SmB";
    g_log.clear();
    sm->OnUpdate();
    EXPECT_EQ(sm->currentState(), Get("SmB"));
    // A single OnUpdate covers all three steps, and SmB gets no Update until the next frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"SmA.Update", "SmA.WillExit(SmB)", "SmB.DidEnter(SmA)"}));
}

TEST_F(StateMachineTest, ReenteringTheCurrentStateExitsAndEntersTheSameObject) {
    sm->Begin();
    g_log.clear();
    // Requesting the current state is not ignored: it waits like any other request and then runs a
    // full exit and entry, with SmA as its own predecessor.
    sm->Enter("SmA");
    sm->OnUpdate();
    EXPECT_EQ(g_log, (std::vector<std::string>{"SmA.Update", "SmA.WillExit(SmA)", "SmA.DidEnter(SmA)"}));
}

TEST_F(StateMachineTest, UnknownNamesCancelTheRequestOrSwitchToNone) {
    sm->Begin();
    sm->Enter("SmB");
    sm->Enter("Nope");  // cancels
    EXPECT_EQ(sm->nextState(), nullptr);
    // With the slot emptied by the unknown name, this update runs SmA and switches nothing.
    sm->OnUpdate();
    EXPECT_EQ(sm->currentState(), Get("SmA"));

    auto* other = engine::GameObject::Create("N")->AddComponent<StateMachine>();
    other->Reload({"SmA"}, "SmA");
    other->Enter("SmA");
    std::vector<State*> changes;
    // Subscribed after the first entry, so that switch is not recorded either.
    other->changeStateEvent.Add([&](State* s) { changes.push_back(s); });
    other->End(false);
    other->Reload({"SmA"}, "SmA");
    // End has left no current state, so the unknown name is carried out inside this call instead
    // of only cancelling a request.
    other->Enter("Nope");  // no current state: a switch to none, raised
    EXPECT_EQ(other->currentState(), nullptr);
    EXPECT_TRUE(changes.empty());  // End dropped the subscriber
}

TEST_F(StateMachineTest, PausedMachineNeitherUpdatesNorSwitches) {
    sm->Begin();
    sm->SetPaused(true);
    sm->Enter("SmB");
    g_log.clear();
    // The pause holds back both halves of the frame: SmA is not updated and SmB stays pending.
    sm->OnUpdate();
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(sm->nextState(), Get("SmB"));
}

TEST_F(StateMachineTest, EndExitsWithoutSuccessorDisposesAllAndPauses) {
    sm->Begin();
    sm->Enter("SmB");
    g_log.clear();
    sm->End(true);
    // The pending SmB is never entered. The exit comes first and names no successor, then the
    // states are disposed in the order they were loaded.
    EXPECT_EQ(g_log, (std::vector<std::string>{"SmA.WillExit(none,disposed)", "SmA.Dispose", "SmB.Dispose",
                                               "SmC.Dispose"}));
    EXPECT_TRUE(sm->paused());
    EXPECT_EQ(sm->currentState(), nullptr);
    EXPECT_EQ(sm->nextState(), nullptr);
    EXPECT_EQ(sm->currentType(), "");
    g_log.clear();
    // The states stay in the list after End, so a second call disposes them again, but there is
    // nothing left to exit.
    sm->End(true);  // without a current state only the states are disposed
    EXPECT_EQ(g_log, (std::vector<std::string>{"SmA.Dispose", "SmB.Dispose", "SmC.Dispose"}));
}

TEST_F(StateMachineTest, UnknownClassInReloadIsLoggedAndSkipped) {
    sm->Reload({"SmA", "NoSuchState", "SmC"}, "SmA");
    // The unknown name leaves no gap: two of the three requested states exist, and SmA can still
    // be entered.
    EXPECT_EQ(sm->stateCount(), 2);
    EXPECT_FALSE(errors.empty());
    sm->Begin();
    EXPECT_EQ(sm->currentType(), "SmA");
}

TEST_F(StateMachineTest, ReloadWhileAStateRunsKeepsThatStateAliveUntilEnd) {
    sm->Begin();
    // Only compared as a pointer later on, to show that the machine has moved to another object.
    State* old = sm->currentState();
    // SmA is missing from the new list but is still current, so it must be kept and not destroyed
    // with the old states.
    sm->Reload({"SmB"}, "SmB");
    g_log.clear();
    sm->Begin();  // pending: the old state is still current and still alive
    sm->OnUpdate();
    // The retired SmA still gets its last update and its exit, and SmB sees it as its predecessor.
    EXPECT_EQ(g_log, (std::vector<std::string>{"SmA.Update", "SmA.WillExit(SmB)", "SmB.DidEnter(SmA)"}));
    EXPECT_NE(sm->currentState(), old);
}

}  // namespace
