#pragma once
// Component base whose framework-event subscriptions end with it.
#include <cstdint>
#include <vector>

#include "framework/bus/BaseMono.h"
#include "framework/bus/EventMgr.h"

namespace DezureduzE {

class EventMono : public BaseMono {
public:
    // Subscribes without a call budget; the subscription belongs to this component and is
    // dropped when it is destroyed.
    std::int64_t AddGlobalEvent(std::int64_t evtId, EventMgr::Action action);
    void RemoveGlobalEvent(std::int64_t id);

protected:
    EventMono() = default;
    // A copy starts without subscriptions of its own.
    EventMono(const EventMono& o) : BaseMono(o) {}

    void OnDestroy() override;

private:
    std::vector<std::int64_t> _globalEvent;
};

} // namespace DezureduzE
