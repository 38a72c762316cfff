#pragma once
// The framework's small numbered event table: subscriptions by key, removed by a random id,
// each with a call budget (a count, or negative for unlimited). A subscription may belong to
// an engine object: once that object is destroyed it is never called and is dropped. Main
// thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/ListenerList.h"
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
            : frequency(frequency), keyID(keyID) {
            SetAction(std::move(action));
        }

        // Calls the action within its budget; an exhausted budget drops the action.
        void DoEvent(const std::any& param);
        void SetAction(Action action) {
            m_event = action ? std::make_shared<const Action>(std::move(action)) : nullptr;
        }

        std::int64_t ID() const { return id; }
        std::int64_t KeyID() const { return keyID; }
        int Frequency() const { return frequency; }
        bool HasAction() const { return m_event != nullptr; }
        // False once the engine object it belongs to is destroyed.
        bool Alive() const { return owner.Alive(); }

    private:
        friend class EventMgr;
        std::shared_ptr<const Action> m_event; // shared so that a running action outlives a SetAction
        int frequency;
        std::int64_t id = 0;
        std::int64_t keyID;
        engine::ListenerOwner owner;
    };

    std::int64_t Add(std::int64_t key, Action action, int frequency = -1);
    // The same, for a subscription of an engine object: it ends with the object. A null owner
    // is refused with an error (id 0).
    std::int64_t Add(std::int64_t key, const engine::Object* owner, Action action, int frequency = -1);
    // Calls the key's subscriptions from the last subscribed to the first. Subscriptions
    // removed during the send are not called any more; added ones are not called by the sends
    // already running (a nested send started later calls them). A
    // subscription that throws ends the send; the exception reaches the sender.
    void Send(std::int64_t key, const std::any& param = {});
    void SendSingle(std::int64_t id, const std::any& param);
    void RemoveSingle(std::int64_t id);
    void Remove(std::int64_t key);
    void RemoveAll();

    // Subscriptions of a key that can still be called (zero when none).
    std::size_t Count(std::int64_t key) const;
    bool Has(std::int64_t id) const;

private:
    friend class Singleton<EventMgr>;
    EventMgr() = default;

    struct Subscription {
        std::shared_ptr<EventData> data;
        bool Alive() const { return data->Alive(); }
    };
    using List = engine::ListenerList<Subscription>;

    std::int64_t Subscribe(std::shared_ptr<EventData> data);
    // The live record of an id (a dead owner's is forgotten), or null.
    std::shared_ptr<EventData> Live(std::int64_t id);

    std::map<std::int64_t, List> events;
    std::map<std::int64_t, std::shared_ptr<EventData>> events_id;
};

} // namespace DezureduzE
