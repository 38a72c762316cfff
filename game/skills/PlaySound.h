#pragma once
// Plays its clip when its object is enabled (enablePlay) or disabled (disable): as background
// music when bgMusic, else as a one-shot.
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
}

class PlaySound : public engine::Behaviour {
public:
    PlaySound() = default;
    PlaySound(const PlaySound&) = default;

    std::shared_ptr<engine::AudioClip> clip;
    bool disable = true;
    bool enablePlay = false;
    bool bgMusic = false;
    bool loop = true;

    void Play();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
