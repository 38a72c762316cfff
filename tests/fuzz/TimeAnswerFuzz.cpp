// The time service's answer comes from the network: any body must give a usable time or a
// reason, never a crash, and a usable one must be in range.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/time/GameTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string reason;
    auto answer = GameTime::ParseAnswer(std::string_view(reinterpret_cast<const char*>(data), size), reason);
    if (answer) {
        if (answer->timestampMs < 0 || !GameTime::ParseOffsetMinutes(answer->utcOffset)) std::abort();
    } else if (reason.empty()) {
        std::abort();
    }
    return 0;
}
