#pragma once
// Delayed and repeated callbacks on scaled game time. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "framework/core/MonoSingleton.h"

class Timer : public DezureduzE::MonoSingleton<Timer> {
public:
    struct Info {
        float time = 0.0f;     // game time at which it is due next
        std::int32_t count = 1;  // calls left; 1 = last call; 0 or less repeats until removed
        float delayed = 0.0f;  // the delay, and the interval between calls
        std::function<void()> func;
        std::function<void(std::any)> func1;
        std::any arg;
    };

    // Each returns the new timer's id (from 1), or 0 when the callback is missing.
    std::int32_t AddTimer(float delayed, std::function<void()> func) { return AddTimer(delayed, 1, std::move(func)); }
    std::int32_t AddTimer(float delayed, std::int32_t count, std::function<void()> func);
    std::int32_t AddTimer(float delayed, std::function<void(std::any)> func1, std::any arg) {
        return AddTimer(delayed, 1, std::move(func1), std::move(arg));
    }
    std::int32_t AddTimer(float delayed, std::int32_t count, std::function<void(std::any)> func1, std::any arg);
    // True when the timer was pending.
    bool RemoveTimer(std::int32_t id);

    std::size_t PendingCount() const { return infos.size(); }

protected:
    void Update() override;

private:
    std::int32_t Add(Info info);

    std::map<std::int32_t, Info> infos;
    std::vector<std::int32_t> temp;
    std::int32_t id = 0;
};
