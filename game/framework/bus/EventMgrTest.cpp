#include "framework/bus/EventMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "EngineTest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

using DezureduzE::EventMgr;

namespace {

class EventMgrTest : public ::testing::Test {
protected:
    void SetUp() override { EventMgr::Instance().RemoveAll(); }
    EventMgr& mgr() { return EventMgr::Instance(); }
    EventMgr::Action Rec(char c) {
        return [this, c](const std::any&) { calls += c; };
    }
    std::string calls;
};

} // namespace

TEST_F(EventMgrTest, LastSubscribedIsCalledFirst) {
    mgr().Add(7, Rec('A'));
    const auto b = mgr().Add(7, Rec('B'));
    mgr().Add(7, Rec('C'));
    mgr().Send(7);
    EXPECT_EQ(calls, "CBA");
    calls.clear();
    mgr().RemoveSingle(b);
    mgr().RemoveSingle(12345); // unknown: nothing
    mgr().Send(7);
    EXPECT_EQ(calls, "CA");
    mgr().Send(8); // nobody
    EXPECT_EQ(calls, "CA");
}

TEST_F(EventMgrTest, BudgetsCountDown) {
    const auto two = mgr().Add(1, Rec('2'), 2);
    mgr().Add(1, Rec('0'), 0);
    for (int i = 0; i < 3; ++i) mgr().Send(1);
    EXPECT_EQ(calls, "22");
    EXPECT_TRUE(mgr().Has(two)); // spent, still subscribed
    EXPECT_EQ(mgr().Count(1), 2u);
}

TEST_F(EventMgrTest, RemoveForgetsIdsAndParamsArrive) {
    int got = 0;
    const auto id = mgr().Add(DezureduzE::ExtensionEventList::ChangeLangEvent, [&](const std::any& p) { got = std::any_cast<int>(p); });
    mgr().SendSingle(id, 41);
    EXPECT_EQ(got, 41);
    mgr().Remove(static_cast<int>(DezureduzE::ExtensionEventList::ChangeLangEvent));
    mgr().SendSingle(id, 5);
    EXPECT_EQ(got, 41);
}

TEST_F(EventMgrTest, ChangesDuringASendAreSafe) {
    // The first-called subscriber drops the others and the whole key while the send runs.
    std::int64_t a = 0, b = 0;
    a = mgr().Add(3, Rec('A'));
    b = mgr().Add(3, Rec('B'));
    mgr().Add(3, [&](const std::any&) {
        calls += 'C';
        mgr().RemoveSingle(b);
        mgr().Add(3, Rec('D'));
        mgr().Remove(3);
    });
    mgr().Send(3);
    EXPECT_EQ(calls, "C");
    (void)a;
    calls.clear();
    mgr().Send(3);
    EXPECT_EQ(calls, "");
}

TEST_F(EventMgrTest, ThrowingSubscriberStopsTheSendAndKeepsItsBudget) {
    mgr().Add(4, Rec('A'));
    const auto t = mgr().Add(4, [](const std::any&) { throw std::runtime_error("x"); }, 1);
    EXPECT_THROW(mgr().Send(4), std::runtime_error);
    EXPECT_EQ(calls, "");
    mgr().RemoveSingle(t);
    mgr().Send(4);
    EXPECT_EQ(calls, "A");
}

TEST_F(EventMgrTest, KeysAreSixtyFourBitEverywhere) {
    // A key past the int range: sending or removing it must not reach the key it truncates to.
    constexpr std::int64_t wide = (std::int64_t{1} << 40) + 3;
    mgr().Add(wide, Rec('W'));
    mgr().Add(3, Rec('3'));
    mgr().Send(wide);
    EXPECT_EQ(calls, "W");
    mgr().Remove(wide);
    mgr().Send(wide);
    mgr().Send(3);
    EXPECT_EQ(calls, "W3");
}

TEST_F(EventMgrTest, NestedSendsCallWhatWasSubscribedBeforeThem) {
    // Sends run last to first. The outer send never calls a subscription added while it runs;
    // a nested send that starts later does. Removed ones are called by neither.
    std::int64_t a = 0;
    a = mgr().Add(5, Rec('A'));
    bool once = false;
    mgr().Add(5, [&](const std::any&) {
        calls += 'B';
        if (std::exchange(once, true)) return;
        mgr().Add(5, Rec('D'));
        mgr().RemoveSingle(a);
        mgr().Send(5);
    });
    mgr().Send(5);
    EXPECT_EQ(calls, "BDB");
    calls.clear();
    mgr().Send(5);
    EXPECT_EQ(calls, "DB");
}

namespace {
struct Widget : engine::Behaviour {};
class EventMgrOwnerTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EventMgr::Instance().RemoveAll();
    }
    Widget* Make() { return engine::GameObject::Create("w")->AddComponent<Widget>(); }
};
} // namespace

TEST_F(EventMgrOwnerTest, ASubscriptionOfADestroyedObjectIsNeverCalledAndIsDropped) {
    EventMgr& m = EventMgr::Instance();
    std::string calls;
    Widget* before = Make();
    Widget* during = Make();
    Widget* keep = Make();
    const auto gone = m.Add(9, before, [&](const std::any&) { calls += 'x'; });
    m.Add(9, during, [&](const std::any&) { calls += 'y'; });
    m.Add(9, keep, [&](const std::any&) { calls += 'k'; });
    // Called first (last subscribed): destroys `during` before its turn.
    m.Add(9, [&](const std::any&) {
        calls += 'd';
        engine::Object::DestroyImmediate(&during->gameObject());
    }, 1);
    engine::Object::DestroyImmediate(&before->gameObject());
    EXPECT_FALSE(m.Has(gone));
    m.SendSingle(gone, {});
    m.Send(9);
    EXPECT_EQ(calls, "dk");
    EXPECT_EQ(m.Count(9), 2u); // keep and the spent one

    // A null owner is refused.
    EXPECT_EQ(m.Add(9, nullptr, [&](const std::any&) { calls += 'n'; }), 0);
    ASSERT_EQ(errors.size(), 1u);
    m.Send(9);
    EXPECT_EQ(calls, "dkk");
}
