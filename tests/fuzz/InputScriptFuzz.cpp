// Input scripts come from files a user hands to the executable: any text must give actions in
// time order with usable values, or a reason naming the line.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/ui/InputScript.h"

using engine::InputScript;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto actions = InputScript::Parse(text, error);
    if (!actions) {
        if (error.rfind("line ", 0) != 0) std::abort();
        return 0;
    }
    double last = 0;
    for (const auto& a : *actions) {
        if (!std::isfinite(a.at) || a.at < last || a.line < 1) std::abort();
        last = a.at;
        if (!std::isfinite(a.duration) || a.duration < 0) std::abort();
        if (!std::isfinite(a.p1.x) || !std::isfinite(a.p1.y) || !std::isfinite(a.p2.x) || !std::isfinite(a.p2.y))
            std::abort();
        const bool needsTarget = a.verb == InputScript::Verb::Text || a.verb == InputScript::Verb::Cmd ||
                                 ((a.verb == InputScript::Verb::Tap || a.verb == InputScript::Verb::Hold) && !a.hasPoint);
        if (needsTarget && a.target.empty()) std::abort();
        if (a.verb == InputScript::Verb::Key && a.key == engine::KeyCode::None) std::abort();
    }
    return 0;
}
