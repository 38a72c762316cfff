#pragma once
// A UI raw image whose texture is the localized text of its key (the picture's resource path
// in the current language); a missing or empty text clears the texture.
#include "data/Localization.h"
#include "engine/ui/RawImage.h"

class LocalizationRawImage : public Localization<engine::RawImage> {
public:
    LocalizationRawImage() = default;
    LocalizationRawImage(const LocalizationRawImage&) = default;

    void Load() override;
};
