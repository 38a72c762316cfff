#include "framework/bus/MsgCenter.h"

#include <stdexcept>

#include "engine/base/Debug.h"

int MsgCenter::Info::Find(const EventListenerDelegate& listener) const {
    return funcs.IndexOf([&](const Entry& e) { return e.listener == listener; });
}

void MsgCenter::Info::Add(const EventListenerDelegate& listener, std::int32_t priority) {
    // Registered once per type; the first priority stays. A registration whose removal is
    // pending no longer counts, so re-adding it makes a fresh one.
    if (funcs.Contains([&](const Entry& e) { return e.listener == listener; })) return;
    funcs.Add({listener, priority});
}

void MsgCenter::Info::Remove(const EventListenerDelegate& listener) {
    funcs.Remove([&](const Entry& e) { return e.listener == listener; });
}

void MsgCenter::Info::Clear() { funcs.Clear(); }

void MsgCenter::Info::Call(MsgType type, const MsgArgs& args) {
    // No copy: entries keep their place until the outermost dispatch ends, even when removed
    // (or the whole bus dropped) while they run.
    funcs.Dispatch([&](const Entry& e) { e.listener(type, args); });
}

std::vector<EventListenerDelegate> MsgCenter::Info::Listeners() const {
    std::vector<EventListenerDelegate> out;
    for (const Entry& e : funcs.Items()) out.push_back(e.listener);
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
