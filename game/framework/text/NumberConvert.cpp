#include "framework/text/NumberConvert.h"

#include <cmath>
#include <limits>

#include "engine/base/Debug.h"
#include "framework/text/TextFormat.h"

namespace {

NumberConvert::TextSource& Source() {
    static NumberConvert::TextSource source;
    return source;
}

// Decimal logarithm truncated toward zero; NaN gives 0, infinity the largest int.
int TruncatedLog10(double target) {
    const double l = std::log10(target);
    if (std::isnan(l)) return 0;
    if (l >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (l <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(l);
}

} // namespace

void NumberConvert::SetTextSource(TextSource source) { Source() = std::move(source); }

std::string NumberConvert::ConvertNumberToUnit(double target, int limit) {
    if (target == 0) return "0";
    const int e = TruncatedLog10(target);
    if (limit > 0 && e <= limit) return TextFormat::ToString(target, "#.#");
    if (e <= 3) return TextFormat::ToString(target, "f0");
    if (e <= 89) {
        const int g = e / 3;
        const int key = 158 + g;
        std::optional<std::string> unit;
        if (Source()) unit = Source()(key);
        if (!unit) {
            // Missing unit texts are a data fault: say so, and show the whole number.
            engine::Debug::LogError("NumberConvert: no text for unit key " + std::to_string(key));
            return TextFormat::ToString(target, "f0");
        }
        return TextFormat::Format(*unit, target / std::pow(10.0, 3 * g));
    }
    if (e <= 92) return {};
    const std::string mantissa = TextFormat::ToString(target, "0.00e+000");
    return mantissa.substr(0, 5) + std::to_string(e);
}
