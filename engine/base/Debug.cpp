#include "engine/base/Debug.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Entry {
    int id;
    Debug::Listener fn;
};

std::mutex& Lock() {
    static std::mutex m;
    return m;
}

std::vector<Entry>& Listeners() {
    static std::vector<Entry> v;
    return v;
}

std::array<std::atomic<long>, 3> g_counts{};
int g_nextId = 1;
thread_local bool t_inListener = false;

} // namespace

void Debug::Write(LogLevel level, std::string_view text) {
    g_counts[static_cast<int>(level)].fetch_add(1, std::memory_order_relaxed);
    std::vector<Entry> copy;
    {
        std::lock_guard<std::mutex> g(Lock());
        copy = Listeners();
    }
    // Warnings and errors always reach stderr: a listener (the on-screen console) may keep only
    // some levels, and a terminal user must still see what went wrong. A listener that logs
    // again must not recurse forever.
    if (copy.empty() || t_inListener || level != LogLevel::Info) {
        static const char* names[] = {"Info", "Warning", "Error"};
        std::lock_guard<std::mutex> g(Lock());
        std::fprintf(stderr, "[%s] %.*s\n", names[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
    }
    if (copy.empty() || t_inListener) return;
    t_inListener = true;
    for (auto& e : copy) {
        try {
            e.fn(level, text);
        } catch (...) {
        }
    }
    t_inListener = false;
}

int Debug::AddListener(Listener listener) {
    std::lock_guard<std::mutex> g(Lock());
    int id = g_nextId++;
    Listeners().push_back({id, std::move(listener)});
    return id;
}

void Debug::RemoveListener(int id) {
    std::lock_guard<std::mutex> g(Lock());
    auto& v = Listeners();
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->id == id) {
            v.erase(it);
            return;
        }
    }
}

long Debug::Count(LogLevel level) { return g_counts[static_cast<int>(level)].load(std::memory_order_relaxed); }

} // namespace engine
