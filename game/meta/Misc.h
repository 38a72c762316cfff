#pragma once
// Vibration through the SDK's native helper. Main thread.
#include <memory>
#include <vector>

#include "engine/platform/JavaInterop.h"

namespace SDK {

class Misc {
public:
    static constexpr const char* kHelperClass = "com.vomu.Misc.MiscHelp";

    // One vibration of t seconds, unless the previous one is still running.
    static void Vibrator(float t);
    // A pattern of on/off lengths in seconds; nothing with fewer than two entries.
    static void ContinueVibrator(const std::vector<float>* t, int loop);
    static void CancelVibrator();
    // The helper class; throws when it is missing (logged).
    static engine::JavaClass& MiscHlpe();

    static void ResetForTests() { nextTime = 0; cd = 0; }

private:
    static inline std::unique_ptr<engine::JavaClass> miscHlpe;
    static inline float nextTime = 0;
    static inline float cd = 0;
};

}  // namespace SDK
