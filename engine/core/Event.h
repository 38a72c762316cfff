#pragma once
// Callback list (the engine's form of a C# event). Listeners run in the order they were added;
// one that throws is logged and the others still run. Adding or removing during Invoke is safe:
// each Invoke calls the listeners there were when it began.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Debug.h"
#include "engine/core/ListenerList.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener fn) {
        int id = nextId_++;
        listeners_.Add({id, std::make_shared<const Listener>(std::move(fn))});
        return id;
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
            const std::shared_ptr<const Listener> fn = e.fn;
            try {
                (*fn)(args...);
            } catch (const std::exception& ex) {
                Debug::LogError(std::string("Exception in event listener: ") + ex.what());
            } catch (...) {
                Debug::LogError("Exception in event listener");
            }
        });
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<const Listener> fn;
        bool Alive() const { return true; }
    };
    mutable ListenerList<Entry, AddedLast, Removal::AfterRunningDispatches> listeners_;
    int nextId_ = 1;
};

} // namespace engine
