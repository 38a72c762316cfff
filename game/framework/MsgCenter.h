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

#include "engine/core/Object.h"
#include "framework/MsgType.h"
#include "framework/Singleton.h"

using MsgArgs = std::vector<std::any>;

// A listener with an identity: two delegates are equal when they are bound to the same
// object and the same method (or, for free callables, carry the same target and tag).
class EventListenerDelegate {
public:
    using Fn = std::function<void(MsgType, const MsgArgs&)>;

    EventListenerDelegate() = default; // the null listener

    // obj->Method(type, args). For engine objects the delegate holds a weak handle: once the
    // object is destroyed it is never called again and its registration is dropped.
    template <auto Method, class C>
    static EventListenerDelegate Bind(C* obj) {
        EventListenerDelegate d;
        if (!obj) return d;
        d.method_ = reinterpret_cast<const void*>(&Tag<Method>);
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            const engine::Ref<C> ref(obj);
            const engine::ObjectId id = ref.id();
            d.target_ = (std::uint64_t{1} << 63) | (std::uint64_t{id.index} << 32) | id.generation;
            d.fn_ = [ref](MsgType t, const MsgArgs& a) {
                if (C* o = ref.Get()) (o->*Method)(t, a);
            };
            d.alive_ = [ref] { return static_cast<bool>(ref); };
        } else {
            d.target_ = reinterpret_cast<std::uintptr_t>(obj);
            d.fn_ = [obj](MsgType t, const MsgArgs& a) { (obj->*Method)(t, a); };
        }
        return d;
    }
    // A plain function.
    static EventListenerDelegate Function(void (*fn)(MsgType, const MsgArgs&)) {
        EventListenerDelegate d;
        if (!fn) return d;
        d.method_ = reinterpret_cast<const void*>(fn);
        d.fn_ = fn;
        return d;
    }
    // Any callable; target and tag give it its identity.
    static EventListenerDelegate Callable(const void* target, const void* tag, Fn fn) {
        EventListenerDelegate d;
        if (!fn) return d;
        d.target_ = reinterpret_cast<std::uintptr_t>(target);
        d.method_ = tag;
        d.fn_ = std::move(fn);
        return d;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const EventListenerDelegate& o) const {
        return static_cast<bool>(fn_) == static_cast<bool>(o.fn_) && target_ == o.target_ && method_ == o.method_;
    }
    void operator()(MsgType t, const MsgArgs& a) const { fn_(t, a); }
    // False once the engine object it is bound to has been destroyed.
    bool Alive() const { return !alive_ || alive_(); }

private:
    template <auto Method>
    static void Tag() {}

    std::uint64_t target_ = 0;
    const void* method_ = nullptr;
    Fn fn_;
    std::function<bool()> alive_;
};

class MsgCenter : public DezureduzE::Singleton<MsgCenter> {
public:
    class Info {
    public:
        struct Entry {
            EventListenerDelegate listener;
            std::int32_t priority = 0;
            bool removed = false; // removal requested during a dispatch
        };

        void Add(const EventListenerDelegate& listener, std::int32_t priority);
        void Remove(const EventListenerDelegate& listener);
        // Position of a live registration, or -1.
        int Find(const EventListenerDelegate& listener) const;
        void Call(MsgType type, const MsgArgs& args);
        void Clear();

        // The registrations in call order (test and debug view).
        std::vector<EventListenerDelegate> Listeners() const;
        bool IsExecute() const { return depth_ > 0; }

    private:
        static void InsertSorted(std::vector<Entry>& list, Entry entry);
        void Settle();

        std::vector<Entry> funcs;
        std::vector<Entry> pending; // added during a dispatch, in the order of addition
        int depth_ = 0;             // dispatches of this type running (nested sends count)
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
