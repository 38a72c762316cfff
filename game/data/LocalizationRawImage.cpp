/*
 * Passes the localized path to the target image, when one exists.
 */
#include "data/LocalizationRawImage.h"

void LocalizationRawImage::Load() {
    engine::RawImage* raw = target.Get();
    if (!raw) return;
    const std::string* s = LocalizedText();
    raw->SetTexture(s ? *s : std::string());
}
