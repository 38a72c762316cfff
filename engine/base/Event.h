#pragma once
// Callback list (the engine's form of a C# event). Listeners run in the order they were added;
// one that throws is logged and the others still run. Adding or removing during Invoke is safe.
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Debug.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener fn) {
        int id = nextId_++;
        listeners_.push_back({id, std::move(fn)});
        return id;
    }
    void Remove(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->id == id) {
                listeners_.erase(it);
                return;
            }
    }
    void Clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    size_t size() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& l : copy) {
            try {
                l.fn(args...);
            } catch (const std::exception& e) {
                Debug::LogError(std::string("Exception in event listener: ") + e.what());
            } catch (...) {
                Debug::LogError("Exception in event listener");
            }
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

} // namespace engine
