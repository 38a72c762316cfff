/*
 * Exercises the bus: call order, changes made during a dispatch, wrapped exceptions and listeners
 * whose object is destroyed. Each probe appends its letter to one shared string, so a call
 * sequence reads as text such as "DCAB"; its extra callback then runs, and that is where a test
 * changes the bus in the middle of a send. The bus is a singleton, so the tests that use it start
 * by dropping the previous instance. The tests at the end bind engine components instead of plain
 * probes.
 */
#include "framework/bus/MsgCenter.h"

#include <gtest/gtest.h>

#include <string>

#include "EngineTest.h"
#include "engine/base/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace {

// Records calls by name; each listener is a distinct (object, method) pair.
struct Recorder {
    std::string calls;
};

struct Probe {
    Recorder* rec = nullptr;
    char name = '?';
    // Runs after the letter is recorded, so a listener that throws still shows up in the string.
    std::function<void(MsgType, const MsgArgs&)> extra;

    void On(MsgType t, const MsgArgs& a) {
        rec->calls += name;
        if (extra) extra(t, a);
    }
    // Every call builds a new delegate that equals the earlier ones, because object and method are
    // the same. That lets a test remove a registration without having kept its delegate.
    EventListenerDelegate D() { return EventListenerDelegate::Bind<&Probe::On>(this); }
};

class MsgCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        MsgCenter::Instance().Destory();
        // Slot 0 is named 'A', slot 5 'F'. The references A to D below alias the first four slots,
        // so assigning here changes the probes in place and keeps the addresses that delegates
        // bind to.
        for (int i = 0; i < 6; ++i) p[i] = Probe{&rec, static_cast<char>('A' + i), nullptr};
    }
    // Fetched again for each use, since a test may drop the instance between two calls.
    MsgCenter& bus() { return MsgCenter::Instance(); }
    std::string Send(MsgType t = MsgType::GoldChange) {
        // Cleared here so that the result holds the calls of this send alone.
        rec.calls.clear();
        bus().SendMsg(t);
        return rec.calls;
    }
    Recorder rec;
    Probe p[6];
    Probe& A = p[0];
    Probe& B = p[1];
    Probe& C = p[2];
    Probe& D = p[3];
};

} // namespace

TEST(MsgType, HasAllSixtyThreeValuesByName) {
    EXPECT_EQ(EnumToName(MsgType::BattlefieldUpgrade), "BattlefieldUpgrade");
    EXPECT_EQ(EnumToName(MsgType::GoldChange), "GoldChange");
    EXPECT_EQ(static_cast<int>(MsgType::CopyMonsterDead), 57);
    EXPECT_EQ(static_cast<int>(MsgType::Unused62), 62);
    MsgType t{};
    EXPECT_TRUE(EnumFromName("TaskEvent", t));
    EXPECT_EQ(static_cast<int>(t), 34);
    // Names match with their case: the same letters in lower case are not found.
    EXPECT_FALSE(EnumFromName("taskevent", t));
}

TEST_F(MsgCenterTest, AscendingPriorityNewestFirstAmongEquals) {
    bus().RegisterObserver(MsgType::GoldChange, A.D(), 0);
    bus().RegisterObserver(MsgType::GoldChange, B.D(), 1);
    bus().RegisterObserver(MsgType::GoldChange, C.D(), 0);
    bus().RegisterObserver(MsgType::GoldChange, D.D(), -1);
    // D leads with -1. C and A share priority 0 and C registered later, so it goes ahead of A; B
    // follows with 1.
    EXPECT_EQ(Send(), "DCAB");
    EXPECT_EQ(Send(MsgType::ExpChange), ""); // other types are separate
}

TEST_F(MsgCenterTest, SecondRegistrationIsIgnoredAndKeepsTheFirstPriority) {
    bus().RegisterObserver(MsgType::GoldChange, A.D(), 2);
    bus().RegisterObserver(MsgType::GoldChange, B.D(), 1);
    bus().RegisterObserver(MsgType::GoldChange, A.D(), 0);
    // A still has priority 2. Had the second registration replaced it with 0, the result would be
    // "AB".
    EXPECT_EQ(Send(), "BA");
}

TEST_F(MsgCenterTest, ArgumentsArriveAsOneSharedArray) {
    const MsgArgs* seen[2] = {};
    int n = 0;
    A.extra = [&](MsgType, const MsgArgs& a) { seen[n++] = &a; };
    B.extra = A.extra;
    bus().RegisterObserver(MsgType::HpChange, A.D());
    bus().RegisterObserver(MsgType::HpChange, B.D());
    const MsgArgs args{50, 100};
    bus().SendMsg(MsgType::HpChange, args);
    // Addresses are compared, not contents, so a copy of the arguments made for either listener
    // would fail here.
    EXPECT_EQ(seen[0], &args);
    EXPECT_EQ(seen[1], &args);
    // The type must be exactly the stored one: any_cast throws for a different type, even a
    // convertible one such as long.
    EXPECT_EQ(MsgArg<int>(args, 1), 100);
}

TEST_F(MsgCenterTest, RemovalDuringDispatch) {
    // A removes itself and D (later); C removes B (earlier, already called).
    for (auto* q : {&A, &B, &C, &D}) bus().RegisterObserver(MsgType::GoldChange, q->D());
    // order: D C B A
    EXPECT_EQ(Send(), "DCBA");
    B.extra = [&](MsgType, const MsgArgs&) {
        bus().RemoveObserver(MsgType::GoldChange, B.D());
        bus().RemoveObserver(MsgType::GoldChange, A.D());
    };
    C.extra = [&](MsgType, const MsgArgs&) { bus().RemoveObserver(MsgType::GoldChange, D.D()); };
    EXPECT_EQ(Send(), "DCB"); // A removed before its turn; D removed after its turn
    // C is the one left, and its extra asks to remove D a second time, which finds nothing.
    EXPECT_EQ(Send(), "C");

    bus().RemoveObserver(MsgType::GoldChange, C.D()); // outside a dispatch: at once
    bus().RemoveObserver(MsgType::GoldChange, C.D()); // not registered: nothing
    EXPECT_EQ(Send(), "");
}

TEST_F(MsgCenterTest, AdditionsDuringDispatchAreHeardFromTheNextSend) {
    // The position-based original called a listener twice and skipped the last one when a
    // listener was inserted ahead of the running position.
    bus().RegisterObserver(MsgType::GoldChange, A.D(), 5);
    bus().RegisterObserver(MsgType::GoldChange, B.D(), 6);
    bool once = false;
    A.extra = [&](MsgType, const MsgArgs&) {
        if (once) return;
        once = true;
        // One addition sorts ahead of the running listener and one after B, so the send is tested
        // against newcomers on both sides of its position.
        bus().RegisterObserver(MsgType::GoldChange, C.D(), 0);
        bus().RegisterObserver(MsgType::GoldChange, D.D(), 9);
    };
    EXPECT_EQ(Send(), "AB");
    // The priorities are now 0, 5, 6 and 9, which gives C, A, B, D.
    EXPECT_EQ(Send(), "CABD");
}

TEST_F(MsgCenterTest, ReRegisteringWhileRemovalIsPendingKeepsTheListener) {
    bus().RegisterObserver(MsgType::GoldChange, A.D(), 0);
    bus().RegisterObserver(MsgType::GoldChange, B.D(), 1);
    A.extra = [&](MsgType, const MsgArgs&) {
        A.extra = nullptr;
        bus().RemoveObserver(MsgType::GoldChange, B.D());
        bus().RegisterObserver(MsgType::GoldChange, B.D(), -1); // a fresh registration
    };
    // B's first entry is removed before its turn and its second comes too late for this send, so A
    // is heard alone. On the next send, priority -1 puts B ahead of A.
    EXPECT_EQ(Send(), "A");
    EXPECT_EQ(Send(), "BA");
}

TEST_F(MsgCenterTest, NestedSendsOfOneTypeKeepTheRules) {
    bus().RegisterObserver(MsgType::GoldChange, A.D(), 0);
    bus().RegisterObserver(MsgType::GoldChange, B.D(), 1);
    bus().RegisterObserver(MsgType::GoldChange, C.D(), 2);
    int depth = 0;
    A.extra = [&](MsgType, const MsgArgs&) {
        // A is removed before the inner send and should not run there. If it did, this return
        // would stop the recursion and an extra 'A' would appear in the record.
        if (depth++ > 0) return;
        bus().RemoveObserver(MsgType::GoldChange, A.D());
        bus().SendMsg(MsgType::GoldChange); // inner: B, C
        // Comes after the inner send, so C has been heard there once but loses its turn in the
        // outer send.
        bus().RemoveObserver(MsgType::GoldChange, C.D());
    };
    rec.calls.clear();
    bus().SendMsg(MsgType::GoldChange);
    EXPECT_EQ(rec.calls, "ABCB"); // outer A, inner B C, outer B; C removed before its turn
    EXPECT_EQ(Send(), "B");
}

TEST_F(MsgCenterTest, ListenerExceptionIsWrappedWithTheTypeName) {
    bus().RegisterObserver(MsgType::GoldChange, A.D(), 0);
    bus().RegisterObserver(MsgType::GoldChange, B.D(), 1);
    bus().RegisterObserver(MsgType::GoldChange, C.D(), 2);
    B.extra = [&](MsgType, const MsgArgs&) {
        // A has already run, so its removal is still pending when the exception ends the dispatch.
        // The last send of this test shows that it is carried out all the same.
        bus().RemoveObserver(MsgType::GoldChange, A.D());
        throw std::logic_error("boom");
    };
    rec.calls.clear();
    try {
        bus().SendMsg(MsgType::GoldChange);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // The text is exact: no space between "event" and the type name, and one space at the end.
        EXPECT_EQ(std::string(e.what()), "Error dispatching eventGoldChange: boom ");
        try {
            // Returns quietly when nothing is nested, hence the failure on the next line.
            std::rethrow_if_nested(e);
            FAIL() << "no inner exception";
        } catch (const std::logic_error& inner) {
            EXPECT_STREQ(inner.what(), "boom");
        }
    }
    EXPECT_EQ(rec.calls, "AB"); // C not reached
    B.extra = nullptr;
    EXPECT_EQ(Send(), "BC"); // the bus is usable; A's removal took effect
}

TEST_F(MsgCenterTest, NestedFailuresAreWrappedOncePerLevel) {
    bus().RegisterObserver(MsgType::GoldChange, A.D());
    bus().RegisterObserver(MsgType::DiamondChange, B.D());
    A.extra = [&](MsgType, const MsgArgs&) { bus().SendMsg(MsgType::DiamondChange); };
    B.extra = [&](MsgType, const MsgArgs&) { throw std::runtime_error("x"); };
    try {
        bus().SendMsg(MsgType::GoldChange);
        FAIL();
    } catch (const std::runtime_error& e) {
        // The inner message, with its trailing space, becomes part of the outer one, which appends
        // its own space. That makes two at the end.
        EXPECT_EQ(std::string(e.what()), "Error dispatching eventGoldChange: Error dispatching eventDiamondChange: x  ");
    }
}

TEST_F(MsgCenterTest, DestoryDropsEveryListenerEvenMidDispatch) {
    bus().RegisterObserver(MsgType::GoldChange, A.D());
    bus().RegisterObserver(MsgType::GoldChange, B.D(), 1);
    // The send in progress still works on the old bus's listener list, so that bus has to outlive
    // its time as the instance.
    A.extra = [&](MsgType, const MsgArgs&) { MsgCenter::Instance().Destory(); };
    EXPECT_EQ(Send(), "AB"); // the old bus finishes its dispatch
    EXPECT_EQ(Send(), "");
    bus().RemoveObserver(MsgType::GoldChange, A.D()); // reaches the new, empty bus: nothing
    bus().RegisterObserver(MsgType::GoldChange, C.D());
    EXPECT_EQ(Send(), "C");
}

TEST_F(MsgCenterTest, NullListenersAreRefusedWithAnError) {
    // The error count is compared with its earlier value, as it may already include errors logged
    // before this test.
    const long before = engine::Debug::Count(engine::LogLevel::Error);
    bus().RegisterObserver(MsgType::GoldChange, EventListenerDelegate{});
    bus().RemoveObserver(MsgType::GoldChange, EventListenerDelegate{});
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), before + 2);
    // A null listener is turned away before the type's record is created, so there is still none
    // to find.
    EXPECT_EQ(bus().Find(MsgType::GoldChange), nullptr);
}

TEST_F(MsgCenterTest, RemoveAllDuringDispatchStopsTheRest) {
    bus().RegisterObserver(MsgType::GoldChange, A.D());
    bus().RegisterObserver(MsgType::GoldChange, B.D(), 1);
    A.extra = [&](MsgType, const MsgArgs&) { bus().RemoveAllObservers(); };
    // The entries themselves are cleared, so B loses its turn. When the whole bus was dropped in
    // the test above, B was still called.
    EXPECT_EQ(Send(), "A");
    EXPECT_EQ(Send(), "");
}

namespace {
class Panel : public engine::Behaviour {
public:
    int heard = 0;
    void OnGold(MsgType, const MsgArgs&) { ++heard; }
};
class MsgCenterEngineTest : public mktest::EngineTest {};
} // namespace

TEST_F(MsgCenterEngineTest, DestroyedComponentsAreNeverCalled) {
    MsgCenter::Instance().Destory();
    auto* go = engine::GameObject::Create("panel");
    Panel* p = go->AddComponent<Panel>();
    auto* keep = engine::GameObject::Create("other")->AddComponent<Panel>();
    MsgCenter::Instance().RegisterObserver(MsgType::GoldChange, EventListenerDelegate::Bind<&Panel::OnGold>(p));
    MsgCenter::Instance().RegisterObserver(MsgType::GoldChange, EventListenerDelegate::Bind<&Panel::OnGold>(keep));
    MsgCenter::Instance().SendMsg(MsgType::GoldChange);
    // Read while the panel exists; after the destruction below only the other panel may be asked.
    EXPECT_EQ(p->heard, 1);
    engine::Object::DestroyImmediate(go); // forgot to remove its listener
    MsgCenter::Instance().SendMsg(MsgType::GoldChange);
    EXPECT_EQ(keep->heard, 2);
    // The destroyed panel's entry has left the list without a RemoveObserver call.
    EXPECT_EQ(MsgCenter::Instance().Find(MsgType::GoldChange)->Listeners().size(), 1u);
}

TEST_F(MsgCenterEngineTest, AComponentDestroyedDuringASendIsNotCalled) {
    MsgCenter::Instance().Destory();
    auto* first = engine::GameObject::Create("first")->AddComponent<Panel>();
    auto* second = engine::GameObject::Create("second")->AddComponent<Panel>();
    Probe killer;
    Recorder rec;
    killer.rec = &rec;
    killer.extra = [&](MsgType, const MsgArgs&) { engine::Object::DestroyImmediate(&second->gameObject()); };
    // The priorities fix the order: first, then the killer, then second, which is destroyed just
    // before its turn.
    MsgCenter::Instance().RegisterObserver(MsgType::GoldChange, EventListenerDelegate::Bind<&Panel::OnGold>(first), 0);
    MsgCenter::Instance().RegisterObserver(MsgType::GoldChange, killer.D(), 1);
    MsgCenter::Instance().RegisterObserver(MsgType::GoldChange, EventListenerDelegate::Bind<&Panel::OnGold>(second), 2);
    MsgCenter::Instance().SendMsg(MsgType::GoldChange);
    EXPECT_EQ(first->heard, 1);
    // The destroyed panel's counter can no longer be read, so the list is checked instead: first
    // and the killer remain.
    EXPECT_EQ(MsgCenter::Instance().Find(MsgType::GoldChange)->Listeners().size(), 2u);
}
