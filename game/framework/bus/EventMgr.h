#pragma once
// The framework's small numbered event table: subscriptions by key, removed by a random id,
// each with a call budget (a count, or negative for unlimited). Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/core/Singleton.h"

namespace DezureduzE {

class ExtensionEventList {
public:
    static constexpr std::int64_t ChangeLangEvent = 1000001; // the framework language was switched
};

class EventMgr : public Singleton<EventMgr> {
public:
    using Action = std::function<void(const std::any&)>;

    class EventData {
    public:
        explicit EventData(std::int64_t keyID, int frequency = -1, Action action = nullptr)
            : m_event(std::move(action)), frequency(frequency), keyID(keyID) {}

        // Calls the action within its budget; an exhausted budget drops the action.
        void DoEvent(const std::any& param);
        void SetAction(Action action) { m_event = std::move(action); }

        std::int64_t ID() const { return id; }
        std::int64_t KeyID() const { return keyID; }
        int Frequency() const { return frequency; }
        bool HasAction() const { return static_cast<bool>(m_event); }

    private:
        friend class EventMgr;
        Action m_event;
        int frequency;
        std::int64_t id = 0;
        std::int64_t keyID;
        bool removed = false;
    };

    std::int64_t Add(std::int64_t key, Action action, int frequency = -1);
    // Calls the key's subscriptions from the last subscribed to the first. Subscriptions
    // removed during the send are not called any more; added ones wait for the next send.
    void Send(int key, const std::any& param = {});
    void SendSingle(std::int64_t id, const std::any& param);
    void RemoveSingle(std::int64_t id);
    void Remove(int key);
    void RemoveAll();

    // Subscriptions of a key in subscription order (empty when none).
    std::size_t Count(std::int64_t key) const;
    bool Has(std::int64_t id) const { return events_id.count(id) != 0; }

private:
    friend class Singleton<EventMgr>;
    EventMgr() = default;

    std::map<std::int64_t, std::vector<std::shared_ptr<EventData>>> events;
    std::map<std::int64_t, std::shared_ptr<EventData>> events_id;
};

} // namespace DezureduzE
