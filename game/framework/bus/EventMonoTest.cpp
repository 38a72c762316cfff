/*
 * Checks, through the shared EventMgr, that a component's subscriptions can be removed one at a
 * time and that the others go when its object is destroyed.
 */
#include "framework/bus/EventMono.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/GameObject.h"

using DezureduzE::EventMgr;

namespace {
class Listener : public DezureduzE::EventMono {};
class EventMonoTest : public mktest::EngineTest {};
} // namespace

TEST_F(EventMonoTest, SubscriptionsEndWithTheComponent) {
    // The table is a singleton, so subscriptions left under this key by another test would spoil
    // the final count.
    EventMgr::Instance().RemoveAll();
    auto* go = engine::GameObject::Create("text");
    auto* l = go->AddComponent<Listener>();
    int calls = 0, destroyed = 0;
    l->OnDestroyEvt.Add([&] { ++destroyed; });
    const auto id = l->AddGlobalEvent(1000001, [&](const std::any&) { ++calls; });
    l->AddGlobalEvent(1000001, [&](const std::any&) { ++calls; });
    EventMgr::Instance().Send(1000001);
    EXPECT_EQ(calls, 2);
    l->RemoveGlobalEvent(id);
    EventMgr::Instance().Send(1000001);
    // One subscription is left, so this send takes the 2 to 3.
    EXPECT_EQ(calls, 3);
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(destroyed, 1);
    EventMgr::Instance().Send(1000001);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(EventMgr::Instance().Count(1000001), 0u);
}
