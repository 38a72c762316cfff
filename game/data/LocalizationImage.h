#pragma once
// A UI image whose sprite is the localized text of its key (the sprite's resource path in the
// current language); a missing or empty text clears the sprite.
#include "data/Localization.h"
#include "engine/ui/Image.h"

class LocalizationImage : public Localization<engine::Image> {
public:
    LocalizationImage() = default;
    LocalizationImage(const LocalizationImage&) = default;

    void Load() override;
};
