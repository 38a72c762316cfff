// Format texts come from data and translations: any text must format without a crash or an
// exception, and bad placeholders must stay in the output.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/base/Debug.h"
#include "framework/text/TextFormat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::AddListener([](engine::LogLevel, std::string_view) {}); // keep stderr quiet
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    double d;
    std::memcpy(&d, data, sizeof d);
    const std::string_view text(reinterpret_cast<const char*>(data + 8), size - 8);
    (void)TextFormat::Format(text, d, 42, -7LL, "s", true, 1.5f);
    (void)TextFormat::Format(text);
    (void)TextFormat::ToString(d, text);
    (void)TextFormat::ToString(static_cast<std::int64_t>(size) - 100, text);
    (void)TextFormat::ToString(static_cast<float>(d), text);
    return 0;
}
