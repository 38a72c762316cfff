#include "framework/bus/EventMgr.h"

#include <iterator>

#include "engine/base/Debug.h"
#include "framework/core/SeededRandom.h"

namespace DezureduzE {

void EventMgr::EventData::DoEvent(const std::any& param) {
    if (frequency == 0) {
        m_event = nullptr;
        return;
    }
    if (!m_event) return;
    // Held while it runs: the action may replace itself or drop its own subscription.
    const std::shared_ptr<const Action> action = m_event;
    (*action)(param); // a throwing action keeps its budget
    if (frequency > 0 && --frequency == 0) m_event = nullptr;
}

std::int64_t EventMgr::Subscribe(std::shared_ptr<EventData> data) {
    do {
        data->id = SeededRandom::GenerateId();
    } while (data->id == 0 || events_id.count(data->id) != 0);
    events[data->keyID].Add({data});
    events_id.emplace(data->id, data);
    return data->id;
}

std::int64_t EventMgr::Add(std::int64_t key, Action action, int frequency) {
    return Subscribe(std::make_shared<EventData>(key, frequency, std::move(action)));
}

std::int64_t EventMgr::Add(std::int64_t key, const engine::Object* owner, Action action, int frequency) {
    if (!owner) {
        engine::Debug::LogError("EventMgr.Add: owner不能为空");
        return 0;
    }
    auto data = std::make_shared<EventData>(key, frequency, std::move(action));
    data->owner = engine::ListenerOwner::Of(owner);
    return Subscribe(std::move(data));
}

void EventMgr::Send(std::int64_t key, const std::any& param) {
    auto it = events.find(key);
    if (it == events.end()) return;
    // The list stays in the table while it dispatches (Remove and RemoveAll only empty it).
    it->second.DispatchReverse([&](const Subscription& s) { s.data->DoEvent(param); });
}

std::shared_ptr<EventMgr::EventData> EventMgr::Live(std::int64_t id) {
    auto it = events_id.find(id);
    if (it == events_id.end()) return nullptr;
    if (it->second->Alive()) return it->second;
    RemoveSingle(id); // its object is gone without having removed it
    return nullptr;
}

void EventMgr::SendSingle(std::int64_t id, const std::any& param) {
    if (const std::shared_ptr<EventData> data = Live(id)) data->DoEvent(param);
}

void EventMgr::RemoveSingle(std::int64_t id) {
    auto it = events_id.find(id);
    if (it == events_id.end()) return;
    const std::shared_ptr<EventData> data = it->second;
    events_id.erase(it);
    auto list = events.find(data->keyID);
    if (list == events.end()) return;
    // The key's list stays, maybe empty.
    list->second.Remove([&](const Subscription& s) { return s.data == data; });
}

void EventMgr::Remove(std::int64_t key) {
    auto it = events.find(key);
    if (it == events.end()) return;
    for (const Subscription& s : it->second.Items()) events_id.erase(s.data->id);
    it->second.Clear();
    if (!it->second.Dispatching()) events.erase(it);
}

void EventMgr::RemoveAll() {
    events_id.clear();
    // Lists that are dispatching stay in the table, emptied, until their send ends.
    for (auto it = events.begin(); it != events.end();) {
        it->second.Clear();
        it = it->second.Dispatching() ? std::next(it) : events.erase(it);
    }
}

std::size_t EventMgr::Count(std::int64_t key) const {
    auto it = events.find(key);
    return it == events.end() ? 0 : it->second.size();
}

bool EventMgr::Has(std::int64_t id) const {
    auto it = events_id.find(id);
    return it != events_id.end() && it->second->Alive();
}

} // namespace DezureduzE
