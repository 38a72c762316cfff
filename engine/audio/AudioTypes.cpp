/*
 * Ties quoted field names to AudioSource member pointers in one chained call, so a member can be
 * renamed without changing the names that data uses.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void AudioTypes::Register() {
    TypeRegistry::Register<AudioSource>("AudioSource")
        .Field("volume", &AudioSource::volume_)
        .Field("pitch", &AudioSource::pitch_)
        .Field("loop", &AudioSource::loop_)
        .Field("mute", &AudioSource::mute_)
        .Field("playOnAwake", &AudioSource::playOnAwake_);
}

} // namespace engine
