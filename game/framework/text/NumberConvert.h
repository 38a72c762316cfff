#pragma once
// Short texts for large numbers: plain below the unit range, else the number divided by its
// unit's power of 1000 and filled into the unit's localized format (text keys 159 to 187).
#include <functional>
#include <optional>
#include <string>

class NumberConvert {
public:
    static std::string ConvertNumberToUnit(double target) { return ConvertNumberToUnit(target, 3); }
    static std::string ConvertNumberToUnit(double target, int limit);

    // Where the unit formats come from (the localization, once it is up). A key without a
    // text yields nullopt.
    using TextSource = std::function<std::optional<std::string>(int key)>;
    static void SetTextSource(TextSource source);

    static constexpr int kFirstUnitKey = 159;
    static constexpr int kLastUnitKey = 187;
};
