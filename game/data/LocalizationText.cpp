/*
 * Shows the current key's text in the target, filled with arguments that are kept until
 * OnKeyChange drops them.
 */
#include "data/LocalizationText.h"

#include <span>
#include <string>

void LocalizationText::Format(std::vector<FormatArg> a) {
    args = std::move(a);
    Load();
}

void LocalizationText::Format(std::int32_t k, std::vector<FormatArg> a) {
    args = std::move(a);
    key = k;
    Load();
}

void LocalizationText::OnKeyChange() {
    Localization<engine::Text>::OnKeyChange();
    args.reset();
}

void LocalizationText::Load() {
    engine::Text* t = target.Get();
    if (!t) return;
    const std::string* s = LocalizedText();
    if (!s) {
        t->SetText("localization_" + std::to_string(key));
        return;
    }
    // An empty argument list still goes through FormatArgs; only unset arguments show the text as
    // stored.
    t->SetText(args ? TextFormat::FormatArgs(*s, std::span<const FormatArg>(*args)) : *s);
}
