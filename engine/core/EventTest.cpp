// Engine events: order, a throwing listener, changes during Invoke, an event destroyed by its
// own listener.
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "EngineTest.h"

using namespace engine;

namespace {
class EventTest : public mktest::EngineTest {};
} // namespace

TEST_F(EventTest, ListenersRunInOrderAndAThrowingOneIsLogged) {
    Event<std::string&> e;
    e.Add([](std::string& s) { s += 'A'; });
    e.Add([](std::string&) { throw std::runtime_error("boom"); });
    e.Add([](std::string& s) { s += 'C'; });
    std::string calls;
    e.Invoke(calls);
    EXPECT_EQ(calls, "AC");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Exception in event listener: boom");
}

TEST_F(EventTest, EachInvokeCallsTheListenersThereWereWhenItBegan) {
    Event<std::string&> e;
    int b = 0, d = 0;
    bool done = false;
    e.Add([&](std::string& s) {
        s += 'A';
        if (std::exchange(done, true)) return;
        e.Remove(b);
        d = e.Add([](std::string& s2) { s2 += 'D'; });
        e.Invoke(s);  // nested: sees the change
    });
    b = e.Add([](std::string& s) { s += 'B'; });
    std::string calls;
    e.Invoke(calls);
    EXPECT_EQ(calls, "AADB");  // the outer Invoke still calls B, removed while it ran
    EXPECT_EQ(e.size(), 2u);
    calls.clear();
    e.Remove(d);
    e.Invoke(calls);
    EXPECT_EQ(calls, "A");
}

TEST_F(EventTest, AnEventDestroyedByItsListenerStopsSafely) {
    auto* e = new Event<>;
    std::string calls;
    e->Add([&] {
        delete e;
        calls += 'A';  // its own captures outlive the event
    });
    e->Add([&] { calls += 'B'; });
    e->Invoke();
    EXPECT_EQ(calls, "A");
}

TEST_F(EventTest, AListenerRemovedAndReAddedWhileRunningKeepsItsCapturesAndOrder) {
    // Listener storage is pooled and reused: one that removes itself while it runs must still
    // see its own captures, and what replaces it must not run in the same Invoke.
    Event<std::string&> e;
    int self = 0;
    const std::string tag(40, 'x');  // too big for the function's inline buffer
    self = e.Add([&, tag](std::string& s) {
        e.Remove(self);
        self = e.Add([&, tag](std::string& s2) { s2 += 'N'; });
        s += tag.size() == 40 ? 'A' : '?';
    });
    e.Add([](std::string& s) { s += 'B'; });
    std::string calls;
    e.Invoke(calls);
    EXPECT_EQ(calls, "AB");
    for (int i = 0; i < 3; ++i) {  // removing and adding again, outside a dispatch
        calls.clear();
        e.Invoke(calls);
        EXPECT_EQ(calls, "BN");
        e.Remove(self);
        self = e.Add([](std::string& s) { s += 'N'; });
    }
    EXPECT_EQ(e.size(), 2u);
}
