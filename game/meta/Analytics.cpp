/*
 * Builds event names and carries events from a shared, locked queue to the Java bridge. AddEvent
 * appends, and LateUpdate takes events from the front and passes each to SendEvent.
 */
#include "meta/Analytics.h"

#include "framework/log/Log.h"
#include "meta/JavaCall.h"

std::string AFAct::GetLine(int lineID, int lineType) {
    return std::string(lineHead) + std::to_string(lineID) + (lineType == 0 ? "_unlock" : "_max");
}

const char* AFAct::StateName(AFfubenState state) {
    switch (state) {
    case AFfubenState::unlock: return "unlock";
    case AFfubenState::enter_first: return "enter_first";
    case AFfubenState::enter: return "enter";
    case AFfubenState::lost: return "lost";
    }
    // Reached only by a value cast from outside the enum.
    return "unknown";
}

std::string AFAct::GetFuben(std::string_view afHead, AFfubenState state) { return std::string(afHead) + StateName(state); }

std::string AFAct::GetFuben(int fubenId, AFfubenState state) {
    return std::string(stage) + std::to_string(fubenId) + "_" + StateName(state);
}

Analytics::Queue& Analytics::Q() {
    // Built on first use, which C++ makes thread-safe, so an early caller on any thread finds it
    // ready.
    static Queue q;
    return q;
}

void Analytics::AddEvent(std::string eventName, std::shared_ptr<const EventParams> param) {
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    q.msgs.emplace_back(std::move(eventName), std::move(param));
}

void Analytics::SendEvent(const std::string& eventName, const EventParams* param) { JavaCall::AppsflyerEvent(eventName, param); }

std::size_t Analytics::Pending() {
    std::lock_guard lock(Q().mutex);
    return Q().msgs.size();
}

void Analytics::ClearQueue() {
    std::lock_guard lock(Q().mutex);
    Q().msgs.clear();
}

void Analytics::MineLineEvent(int line, bool isAD) {
    // With isAD set, three events are queued, the advert pair ahead of the line's own.
    if (isAD) Pair("iaa_lineunlock_reward", "iaa_lineunlock_show");
    AddEvent(AFAct::GetLine(line, 0));
}

// Loops until the queue is empty, so events added while it drains go out in the same call.
void Analytics::LateUpdate() {
    Queue& q = Q();
    for (;;) {
        std::pair<std::string, std::shared_ptr<const EventParams>> msg;
        {
            // This scope ends before the send. std::mutex is not recursive, so an AddEvent made
            // from within the send would deadlock if the lock were still held.
            std::lock_guard lock(q.mutex);
            if (q.msgs.empty()) return;
            msg = std::move(q.msgs.front());
            q.msgs.pop_front();
        }
        SendEvent(msg.first, msg.second.get());  // outside the lock: the bridge may take its time
        if (debug) Log::Waring(msg.first);
    }
}
