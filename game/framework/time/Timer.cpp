/*
 * Keeps pending timers in a map keyed by id and runs the due ones from Update. Each pass first
 * collects the due ids, then looks each up again before its call, because callbacks may add or
 * remove timers. A timer that has been called is then erased or given a new due time.
 */
#include "framework/time/Timer.h"

#include <exception>
#include <string>

#include "engine/base/Debug.h"
#include "engine/base/Time.h"

std::int32_t Timer::AddTimer(float delayed, std::int32_t count, std::function<void()> func) {
    if (!func) return 0;
    Info info;
    info.count = count;
    info.delayed = delayed;
    info.func = std::move(func);
    return Add(std::move(info));
}

std::int32_t Timer::AddTimer(float delayed, std::int32_t count, std::function<void(std::any)> func1, std::any arg) {
    if (!func1) return 0;
    Info info;
    info.count = count;
    info.delayed = delayed;
    info.func1 = std::move(func1);
    info.arg = std::move(arg);
    return Add(std::move(info));
}

std::int32_t Timer::Add(Info info) {
    info.time = engine::Time::time() + info.delayed;
    // Incremented before use, so the first id is 1 and 0 stays free to mean that no timer was
    // added.
    ++id;
    infos.emplace(id, std::move(info));
    return id;
}

bool Timer::RemoveTimer(std::int32_t timerId) { return infos.erase(timerId) > 0; }

void Timer::Update() {
    const float now = engine::Time::time();
    temp.clear();
    // The map is walked by id, so timers due in the same frame run in the order they were added,
    // not by due time.
    for (const auto& [key, info] : infos)
        if (info.time <= now) temp.push_back(key);

    for (std::int32_t key : temp) {
        auto it = infos.find(key);
        if (it == infos.end()) continue;  // removed by a callback earlier in this frame
        Info info = it->second;  // the callback may add timers (rehoming entries) or remove this one
        try {
            if (info.func)
                info.func();
            else if (info.func1)
                info.func1(info.arg);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Timer ") + std::to_string(key) + ": " + e.what());
        } catch (...) {
            engine::Debug::LogError("Timer " + std::to_string(key) + ": unknown exception");
        }
        it = infos.find(key);
        if (it == infos.end()) continue;  // the callback removed its own timer: it stays removed
        if (info.count == 1) {
            infos.erase(it);
        } else {
            if (info.count > 1) it->second.count = info.count - 1;  // 0 or less: repeats for good
            // Counted from now, not from the old due time, so a late call shifts the later ones
            // and missed intervals are not made up.
            it->second.time = engine::Time::time() + info.delayed;
        }
    }
    temp.clear();
}
