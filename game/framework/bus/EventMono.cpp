/*
 * Remembers the ids of a component's EventMgr subscriptions, so that one can be removed by id and
 * the others when the component is destroyed.
 */
#include "framework/bus/EventMono.h"

#include <algorithm>

namespace DezureduzE {

std::int64_t EventMono::AddGlobalEvent(std::int64_t evtId, EventMgr::Action action) {
    const std::int64_t id = EventMgr::Instance().Add(evtId, this, std::move(action), -1);
    _globalEvent.push_back(id);
    return id;
}

void EventMono::RemoveGlobalEvent(std::int64_t id) {
    auto it = std::find(_globalEvent.begin(), _globalEvent.end(), id);
    if (it != _globalEvent.end()) _globalEvent.erase(it);
    EventMgr::Instance().RemoveSingle(id);
}

void EventMono::OnDestroy() {
    // Announced first, so the ids a destroy listener adds are still picked up below.
    BaseMono::OnDestroy();
    const std::vector<std::int64_t> ids = std::move(_globalEvent);
    _globalEvent.clear();
    for (std::int64_t id : ids) EventMgr::Instance().RemoveSingle(id);
}

} // namespace DezureduzE
