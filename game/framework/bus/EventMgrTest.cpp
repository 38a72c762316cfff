#include "framework/bus/EventMgr.h"

#include <gtest/gtest.h>

#include <string>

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
