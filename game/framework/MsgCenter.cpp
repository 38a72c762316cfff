#include "framework/MsgCenter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Debug.h"

void MsgCenter::Info::InsertSorted(std::vector<Entry>& list, Entry entry) {
    // After the last entry with a smaller priority, before every equal or greater one.
    std::size_t at = list.size();
    while (at > 0 && list[at - 1].priority >= entry.priority) --at;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
}

int MsgCenter::Info::Find(const EventListenerDelegate& listener) const {
    for (std::size_t i = 0; i < funcs.size(); ++i)
        if (!funcs[i].removed && funcs[i].listener == listener) return static_cast<int>(i);
    return -1;
}

void MsgCenter::Info::Add(const EventListenerDelegate& listener, std::int32_t priority) {
    if (Find(listener) >= 0) return; // registered once per type; the first priority stays
    if (depth_ == 0) {
        InsertSorted(funcs, {listener, priority, false});
        return;
    }
    for (const auto& p : pending)
        if (p.listener == listener) return;
    pending.push_back({listener, priority, false});
}

void MsgCenter::Info::Remove(const EventListenerDelegate& listener) {
    const int at = Find(listener);
    if (at >= 0) {
        if (depth_ == 0)
            funcs.erase(funcs.begin() + at);
        else
            funcs[static_cast<std::size_t>(at)].removed = true;
        return;
    }
    auto it = std::find_if(pending.begin(), pending.end(), [&](const Entry& e) { return e.listener == listener; });
    if (it != pending.end()) pending.erase(it);
}

void MsgCenter::Info::Clear() {
    if (depth_ == 0) {
        funcs.clear();
        pending.clear();
        return;
    }
    for (auto& e : funcs) e.removed = true;
    pending.clear();
}

void MsgCenter::Info::Settle() {
    std::erase_if(funcs, [](const Entry& e) { return e.removed; });
    // Registration order decides among equal priorities, so adding them now gives the order
    // they would have had if added at once.
    for (auto& p : pending) InsertSorted(funcs, std::move(p));
    pending.clear();
}

void MsgCenter::Info::Call(MsgType type, const MsgArgs& args) {
    struct Scope {
        Info& info;
        explicit Scope(Info& i) : info(i) { ++info.depth_; }
        ~Scope() {
            if (--info.depth_ == 0) info.Settle();
        }
    } scope(*this);
    // The list keeps its shape while any dispatch of this type runs: additions wait in
    // `pending` and removals only mark their entry, so positions stay valid here.
    const std::size_t count = funcs.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (funcs[i].removed) continue;
        if (!funcs[i].listener.Alive()) {
            funcs[i].removed = true; // its component is gone without having removed it
            continue;
        }
        // No copy: entries keep their place until the outermost dispatch ends, even when
        // removed (or the whole bus dropped) while they run.
        funcs[i].listener(type, args);
    }
}

std::vector<EventListenerDelegate> MsgCenter::Info::Listeners() const {
    std::vector<Entry> merged;
    for (const auto& e : funcs)
        if (!e.removed) merged.push_back(e);
    for (const auto& p : pending) InsertSorted(merged, p); // the places they will take
    std::vector<EventListenerDelegate> out;
    for (const auto& e : merged) out.push_back(e.listener);
    return out;
}

const MsgArgs& MsgCenter::EmptyArgs() {
    static const MsgArgs empty;
    return empty;
}

void MsgCenter::RegisterObserver(MsgType type, const EventListenerDelegate& listener, std::int32_t priority) {
    if (!listener) {
        engine::Debug::LogError("registerObserver: listener不能为空");
        return;
    }
    auto& info = notifications[type];
    if (!info) info = std::make_unique<Info>();
    info->Add(listener, priority);
}

void MsgCenter::RemoveObserver(MsgType type, const EventListenerDelegate& listener) {
    if (!listener) {
        engine::Debug::LogError("removeObserver: listener不能为空");
        return;
    }
    auto it = notifications.find(type);
    if (it == notifications.end()) return;
    it->second->Remove(listener);
}

namespace {
// No stack traces in C++: the text keeps its separator and ends there.
std::runtime_error Wrapped(MsgType type, const char* what) {
    return std::runtime_error("Error dispatching event" + std::string(EnumToName(type)) + ": " + what + " ");
}
} // namespace

void MsgCenter::SendMsg(MsgType type, const MsgArgs& args) {
    auto it = notifications.find(type);
    if (it == notifications.end()) return;
    // Info records live as long as the bus (and a dropped bus lives on), so this reference
    // survives anything a listener does.
    Info& info = *it->second;
    try {
        info.Call(type, args);
    } catch (const std::exception& e) {
        std::throw_with_nested(Wrapped(type, e.what()));
    } catch (...) {
        std::throw_with_nested(Wrapped(type, "unknown exception"));
    }
}

void MsgCenter::RemoveAllObservers() {
    for (auto& [type, info] : notifications) info->Clear();
}

const MsgCenter::Info* MsgCenter::Find(MsgType type) const {
    auto it = notifications.find(type);
    return it == notifications.end() ? nullptr : it->second.get();
}
