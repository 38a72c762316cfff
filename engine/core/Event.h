#pragma once
// Callback list (the engine's form of a C# event). Listeners run in the order they were added;
// one that throws is logged and the others still run. Adding or removing during Invoke is safe:
// each Invoke calls the listeners there were when it began. Listener storage comes from the
// block pool: events on short-lived objects (track entries) cost no allocation once warm.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/base/BlockPool.h"
#include "engine/base/Debug.h"
#include "engine/core/ListenerList.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // A callable is kept as it is (no std::function around it) in a block from the pool, so a
    // warm Add allocates nothing whatever its captures.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Listener> && std::is_invocable_v<std::decay_t<F>&, Args&...>)
    int Add(F&& fn) {
        return Keep(std::allocate_shared<Holder<std::decay_t<F>>>(PoolAllocator<Holder<std::decay_t<F>>>(),
                                                                  std::forward<F>(fn)));
    }
    int Add(Listener fn) {
        return Keep(std::allocate_shared<Holder<Listener>>(PoolAllocator<Holder<Listener>>(), std::move(fn)));
    }
    void Remove(int id) {
        listeners_.Remove([id](const Entry& e) { return e.id == id; });
    }
    void Clear() { listeners_.Clear(); }
    bool empty() const { return listeners_.empty(); }
    size_t size() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        listeners_.Dispatch([&](const Entry& e) {
            // Held while it runs: a listener may destroy the object this event belongs to.
            const std::shared_ptr<const Callable> fn = e.fn;
            try {
                fn->Call(args...);
            } catch (const std::exception& ex) {
                Debug::LogError(std::string("Exception in event listener: ") + ex.what());
            } catch (...) {
                Debug::LogError("Exception in event listener");
            }
        });
    }

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual void Call(Args... args) const = 0;
    };
    template <class F>
    struct Holder final : Callable {
        template <class G>
        explicit Holder(G&& g) : fn(std::forward<G>(g)) {}
        void Call(Args... args) const override { fn(args...); }
        mutable F fn;  // a mutable lambda may change its own state, as through std::function
    };
    int Keep(std::shared_ptr<const Callable> fn) {
        int id = nextId_++;
        listeners_.Add({id, std::move(fn)});
        return id;
    }

    struct Entry {
        int id;
        std::shared_ptr<const Callable> fn;
        bool Alive() const { return true; }
    };
    mutable ListenerList<Entry, AddedLast, Removal::AfterRunningDispatches, PoolAllocator<Entry>> listeners_;
    int nextId_ = 1;
};

} // namespace engine
