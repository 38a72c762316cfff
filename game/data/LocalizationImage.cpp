/*
 * Copies the key's localized path to the image Awake found.
 */
#include "data/LocalizationImage.h"

void LocalizationImage::Load() {
    engine::Image* image = target.Get();
    if (!image) return;
    const std::string* s = LocalizedText();
    image->SetSprite(s ? *s : std::string());
}
