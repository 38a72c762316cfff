#pragma once
// The game-wide publish/subscribe bus. Listeners of a type run synchronously in ascending
// priority (equal priorities: the most recently registered first). Main thread only.
//
// Changes made while a type is being dispatched (also from nested sends of the same type):
// - a removed listener is not called any more, and leaves the list when the outermost
//   dispatch ends;
// - an added listener is heard from the next send on;
// - re-adding a listener whose removal is pending makes a fresh registration.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/ListenerList.h"
#include "framework/bus/MsgType.h"
#include "framework/core/Singleton.h"

using MsgArgs = std::vector<std::any>;

// A bus listener: equal when bound to the same object and method (see engine::Delegate).
using EventListenerDelegate = engine::Delegate<MsgType, const MsgArgs&>;

class MsgCenter : public DezureduzE::Singleton<MsgCenter> {
public:
    class Info {
    public:
        struct Entry {
            EventListenerDelegate listener;
            std::int32_t priority = 0;
            bool Alive() const { return listener.Alive(); }
        };

        void Add(const EventListenerDelegate& listener, std::int32_t priority);
        void Remove(const EventListenerDelegate& listener);
        // Position of a live registration, or -1.
        int Find(const EventListenerDelegate& listener) const;
        void Call(MsgType type, const MsgArgs& args);
        void Clear();

        // The registrations in call order (test and debug view).
        std::vector<EventListenerDelegate> Listeners() const;
        bool IsExecute() const { return funcs.Dispatching(); }

    private:
        // After the last entry with a smaller priority, before every equal or greater one.
        struct ByPriority {
            static bool GoesBefore(const Entry& added, const Entry& existing) {
                return existing.priority >= added.priority;
            }
        };

        engine::ListenerList<Entry, ByPriority> funcs;
    };

    static const MsgArgs& EmptyArgs();

    void RegisterObserver(MsgType type, const EventListenerDelegate& listener, std::int32_t priority = 0);
    void RemoveObserver(MsgType type, const EventListenerDelegate& listener);
    // Calls the type's listeners. A listener's exception ends the dispatch and comes back as
    // a std::runtime_error "Error dispatching event<Type>: <message> " with the original nested.
    void SendMsg(MsgType type, const MsgArgs& args);
    void SendMsg(MsgType type) { SendMsg(type, EmptyArgs()); }
    void RemoveAllObservers();

    // The listener record of a type, or nullptr when none ever registered.
    const Info* Find(MsgType type) const;

private:
    friend class DezureduzE::Singleton<MsgCenter>;
    MsgCenter() = default;

    std::map<MsgType, std::unique_ptr<Info>> notifications;
};

// Unboxing helper for listeners: the argument at a position, as T.
template <class T>
T MsgArg(const MsgArgs& args, std::size_t index) {
    return std::any_cast<T>(args.at(index));
}
