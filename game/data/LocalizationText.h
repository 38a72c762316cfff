#pragma once
// A UI text in the current language, optionally filled with format arguments ("{0}", "{1}"...).
// A key the table lacks shows "localization_<key>", so missing texts are easy to spot.
#include <optional>
#include <vector>

#include "data/Localization.h"
#include "engine/ui/Text.h"
#include "framework/text/TextFormat.h"

class LocalizationText : public Localization<engine::Text> {
public:
    LocalizationText() = default;
    LocalizationText(const LocalizationText&) = default;

    // Stores the arguments and shows the text filled with them.
    void Format(std::vector<FormatArg> a);
    // Stores the key (without the key-change step) and the arguments, then shows the text.
    void Format(std::int32_t k, std::vector<FormatArg> a);
    // The arguments, if any.
    const std::optional<std::vector<FormatArg>>& Args() const { return args; }

    void Load() override;

protected:
    // A new key starts without arguments.
    void OnKeyChange() override;

private:
    std::optional<std::vector<FormatArg>> args;
};
