#include "framework/bus/EventMgr.h"

#include <algorithm>

#include "framework/core/SeededRandom.h"

namespace DezureduzE {

void EventMgr::EventData::DoEvent(const std::any& param) {
    if (frequency > 0) {
        if (m_event) {
            // Keep the action alive while it runs: it may drop its own subscription.
            const Action action = m_event;
            action(param); // a throwing action keeps its budget
            if (--frequency == 0) m_event = nullptr;
        }
    } else if (frequency < 0) {
        if (m_event) {
            const Action action = m_event;
            action(param);
        }
    } else {
        m_event = nullptr;
    }
}

std::int64_t EventMgr::Add(std::int64_t key, Action action, int frequency) {
    auto data = std::make_shared<EventData>(key, frequency, std::move(action));
    do {
        data->id = SeededRandom::GenerateId();
    } while (events_id.count(data->id) != 0);
    events[key].push_back(data);
    events_id.emplace(data->id, data);
    return data->id;
}

void EventMgr::Send(int key, const std::any& param) {
    auto it = events.find(key);
    if (it == events.end()) return;
    // A snapshot: subscribers may add or remove subscriptions (even the whole key) meanwhile.
    const std::vector<std::shared_ptr<EventData>> list = it->second;
    for (auto r = list.rbegin(); r != list.rend(); ++r)
        if (!(*r)->removed) (*r)->DoEvent(param);
}

void EventMgr::SendSingle(std::int64_t id, const std::any& param) {
    auto it = events_id.find(id);
    if (it == events_id.end()) return;
    const std::shared_ptr<EventData> data = it->second;
    data->DoEvent(param);
}

void EventMgr::RemoveSingle(std::int64_t id) {
    auto it = events_id.find(id);
    if (it == events_id.end()) return;
    const std::shared_ptr<EventData> data = it->second;
    data->removed = true;
    events_id.erase(it);
    auto list = events.find(data->keyID);
    if (list == events.end()) return;
    auto& v = list->second;
    v.erase(std::remove(v.begin(), v.end(), data), v.end()); // the key's list stays, maybe empty
}

void EventMgr::Remove(int key) {
    auto it = events.find(key);
    if (it == events.end()) return;
    for (auto r = it->second.rbegin(); r != it->second.rend(); ++r) {
        (*r)->removed = true;
        events_id.erase((*r)->id);
    }
    events.erase(it);
}

void EventMgr::RemoveAll() {
    for (auto& [id, data] : events_id) data->removed = true;
    events.clear();
    events_id.clear();
}

std::size_t EventMgr::Count(std::int64_t key) const {
    auto it = events.find(key);
    return it == events.end() ? 0 : it->second.size();
}

} // namespace DezureduzE
