// Owner-bound delegates and the listener list: dead owners, changes during a dispatch, nested
// dispatches, exceptions, and a list destroyed by its own listener.
#include "engine/core/ListenerList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "EngineTest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

using Listener = Delegate<std::string&>;

struct Probe : Behaviour {
    char name = '?';
    void Hit(std::string& calls) { calls += name; }
};

class ListenerListTest : public mktest::EngineTest {
protected:
    Probe* Make(char name) {
        auto* p = GameObject::Create(std::string(1, name))->AddComponent<Probe>();
        p->name = name;
        return p;
    }
};

// A listener that records its name and, the first time it runs, does `extra`.
template <class List>
struct Scripted {
    List list;
    std::string calls;

    template <class Extra>
    auto Named(char name, Extra extra) {
        return Listener::Callable(this, reinterpret_cast<const void*>(static_cast<std::uintptr_t>(name)),
                                  [name, extra, done = false](std::string& c) mutable {
                                      c += name;
                                      if (!done) {
                                          done = true;
                                          extra();
                                      }
                                  });
    }
    auto Named(char name) {
        return Named(name, [] {});
    }
    bool Drop(char name) {
        const Listener key = Named(name);
        return list.Remove([&](const Listener& l) { return l == key; });
    }
    std::string Send(bool reverse = false) {
        std::string out;
        if (reverse)
            list.DispatchReverse([&](const Listener& l) { l(out); });
        else
            list.Dispatch([&](const Listener& l) { l(out); });
        return out;
    }
};

// [A, B, C]; the first time B runs it removes C, adds D, dispatches again (nested) and then
// removes A. Returns what the first and the next dispatch called.
template <Removal Rule>
std::pair<std::string, std::string> RunScript(bool reverse) {
    Scripted<ListenerList<Listener, AddedLast, Rule>> s;
    std::string inner;
    s.list.Add(s.Named('A'));
    s.list.Add(s.Named('B', [&] {
        s.Drop('C');
        s.list.Add(s.Named('D'));
        inner = s.Send(reverse);
        s.Drop('A');
    }));
    s.list.Add(s.Named('C'));
    const std::string first = s.Send(reverse);
    EXPECT_FALSE(s.list.Dispatching());
    return {first + "|" + inner, s.Send(reverse)};
}

} // namespace

TEST_F(ListenerListTest, DelegatesHaveAnIdentityAndEndWithTheirOwner) {
    Probe* a = Make('a');
    Probe* b = Make('b');
    const Listener la = Listener::Bind<&Probe::Hit>(a);
    EXPECT_EQ(la, Listener::Bind<&Probe::Hit>(a));
    EXPECT_FALSE(la == Listener::Bind<&Probe::Hit>(b));
    EXPECT_FALSE(la == Listener());
    EXPECT_FALSE(Listener::Bind<&Probe::Hit>(static_cast<Probe*>(nullptr)));
    int tag = 0;
    EXPECT_EQ(Listener::Callable(&tag, &tag, [](std::string&) {}), Listener::Callable(&tag, &tag, [](std::string&) {}));
    EXPECT_EQ(la.Owner(), ListenerOwner::Of(a));
    EXPECT_FALSE(Listener::Callable(&tag, &tag, [](std::string&) {}).Owner().Bound());

    std::string calls;
    la(calls);
    Object::DestroyImmediate(&a->gameObject());
    EXPECT_FALSE(la.Alive());
    la(calls);  // called directly after its owner died: nothing
    EXPECT_EQ(calls, "a");
}

TEST_F(ListenerListTest, DeadOwnersAreNeverCalledAndAreDropped) {
    // a dies before the dispatch, c during it (destroyed by an earlier listener).
    Probe* a = Make('a');
    Probe* b = Make('b');
    Probe* c = Make('c');
    ListenerList<Listener> list;
    list.Add(Listener::Bind<&Probe::Hit>(a));
    int tag = 0;
    list.Add(Listener::Callable(&tag, nullptr, [&](std::string& s) {
        s += 'k';
        Object::DestroyImmediate(&c->gameObject());
    }));
    list.Add(Listener::Bind<&Probe::Hit>(b));
    list.Add(Listener::Bind<&Probe::Hit>(c));
    Object::DestroyImmediate(&a->gameObject());
    EXPECT_EQ(list.size(), 3u);  // a can no longer be called

    std::string calls;
    list.Dispatch([&](const Listener& l) { l(calls); });
    EXPECT_EQ(calls, "kb");
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.Items().size(), 2u);  // the dead ones left the list
}

TEST_F(ListenerListTest, ChangesDuringADispatchFollowTheListsRule) {
    struct Case {
        const char* name;
        std::pair<std::string, std::string> got;
        const char* first;  // outer calls | nested calls
        const char* next;
    };
    const Case cases[] = {
        // Removed C is skipped by both; D, added before the nested dispatch began, is heard by
        // it but not by the outer one; A is removed after its turn.
        {"immediate", RunScript<Removal::Immediate>(false), "AB|ABD", "BD"},
        // Last to first: the nested dispatch starts with the newest addition.
        {"immediate, reverse", RunScript<Removal::Immediate>(true), "CB|DBA", "DB"},
        // The outer dispatch still calls C, removed while it ran; the nested one does not.
        {"after running", RunScript<Removal::AfterRunningDispatches>(false), "ABC|ABD", "BD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.first, c.first) << c.name;
        EXPECT_EQ(c.got.second, c.next) << c.name;
    }
}

TEST_F(ListenerListTest, AThrowingListenerEndsTheDispatchAndTheListSettles) {
    Scripted<ListenerList<Listener>> s;
    s.list.Add(s.Named('A'));
    s.list.Add(s.Named('B', [&] {
        s.Drop('A');
        s.list.Add(s.Named('D'));
        throw std::runtime_error("boom");
    }));
    s.list.Add(s.Named('C'));
    std::string out;
    EXPECT_THROW(s.list.Dispatch([&](const Listener& l) { l(out); }), std::runtime_error);
    EXPECT_EQ(out, "AB");
    EXPECT_FALSE(s.list.Dispatching());
    EXPECT_EQ(s.Send(), "BCD");
}

TEST_F(ListenerListTest, ACopyTakesTheListenersNotTheDispatch) {
    using List = ListenerList<Listener>;
    Scripted<List> s;
    List copy;
    std::string copied;
    s.list.Add(s.Named('A'));
    s.list.Add(s.Named('B', [&] {
        s.Drop('C');
        s.list.Add(s.Named('D'));
        copy = s.list;
        EXPECT_FALSE(copy.Dispatching());
        copy.Dispatch([&](const Listener& l) { l(copied); });
    }));
    s.list.Add(s.Named('C'));
    EXPECT_EQ(s.Send(), "AB");
    EXPECT_EQ(copied, "ABD");
    EXPECT_EQ(List(s.list).Items().size(), 3u);
}

TEST_F(ListenerListTest, AListDestroyedByItsListenerEndsEveryDispatchOnIt) {
    using List = ListenerList<Listener>;
    auto* list = new List;
    std::string calls;
    int tag = 0;
    list->Add(Listener::Callable(&tag, &tag, [&](std::string& s) {
        s += 'A';
        if (s.size() == 1) list->Dispatch([&](const Listener& l) { l(s); });  // nested
    }));
    list->Add(Listener::Callable(&tag, nullptr, [&](std::string& s) {
        s += 'K';
        delete list;
    }));
    list->Add(Listener::Callable(nullptr, nullptr, [](std::string& s) { s += 'C'; }));
    list->Dispatch([&](const Listener& l) { l(calls); });
    EXPECT_EQ(calls, "AAK");  // neither the nested nor the outer dispatch went on
}
