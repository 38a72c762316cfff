/*
 * Holds the settings of one sound player and passes its orders to AudioSystem, which owns the
 * voices. Play keeps its voice's id in mainVoice_, and Stop, Pause and the time calls act on that
 * id alone; a one-shot's id is dropped, so it runs out by itself or ends through StopAll. Setters
 * that change loudness or pitch call Refresh so that running voices follow at once. mainVoice_ may
 * outlive its voice, and AudioSystem then reports it as not playing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Debug.h"

namespace engine {

// mainVoice_ and playedOnAwake_ keep their defaults, so the copy has no hold on the original's
// voice and still gets its own start on awake.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o), clip_(o.clip_), volume_(o.volume_), pitch_(o.pitch_), loop_(o.loop_), mute_(o.mute_),
      playOnAwake_(o.playOnAwake_), group_(o.group_), mixerHold_(o.mixerHold_) {}

AudioSource::~AudioSource() { AudioSystem::StopAll(*this); }

void AudioSource::SetVolume(float v) {
    volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
    AudioSystem::Refresh(*this);
}

void AudioSource::SetPitch(float p) {
    pitch_ = std::isfinite(p) ? std::clamp(p, 0.0f, 3.0f) : 1.0f;
    AudioSystem::Refresh(*this);
}

void AudioSource::SetLoop(bool v) { loop_ = v; }

void AudioSource::SetMute(bool v) {
    mute_ = v;
    AudioSystem::Refresh(*this);
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
    group_ = group;
    // The mixer must be owned by a shared_ptr. group_ is replaced first, so it does not point into
    // a mixer that this line releases.
    mixerHold_ = group ? group->mixer().shared_from_this() : nullptr;
    AudioSystem::Refresh(*this);
}

float AudioSource::effectiveGain() const {
    if (mute_) return 0.0f;
    return volume_ * (group_ ? group_->gain() : 1.0f);
}

void AudioSource::Play() {
    // The old voice stops even when the new play is then refused.
    if (mainVoice_) {
        AudioSystem::StopVoice(mainVoice_);
        mainVoice_ = 0;
    }
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source (" + name() + ")");
        return;
    }
    mainVoice_ = AudioSystem::Start(*this, clip_, 1.0f, false);
}

void AudioSource::Stop() {
    if (mainVoice_) AudioSystem::StopVoice(mainVoice_);
    mainVoice_ = 0;
}

void AudioSource::Pause() {
    if (mainVoice_) AudioSystem::PauseVoice(mainVoice_, true);
}

void AudioSource::UnPause() {
    if (mainVoice_) AudioSystem::PauseVoice(mainVoice_, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("PlayOneShot was called with a null audio clip (" + name() + ")");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source (" + name() + ")");
        return;
    }
    // A scale above 1 is kept, a negative one becomes 0 and NaN becomes 1.
    AudioSystem::Start(*this, clip, std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 1.0f, true);
}

bool AudioSource::isPlaying() const { return mainVoice_ && AudioSystem::IsVoicePlaying(mainVoice_); }
float AudioSource::time() const { return mainVoice_ ? static_cast<float>(AudioSystem::VoiceTime(mainVoice_)) : 0.0f; }
void AudioSource::SetTime(float seconds) {
    if (mainVoice_) AudioSystem::SetVoiceTime(mainVoice_, seconds);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && !playedOnAwake_) {
        // Set even when Play finds no clip, so this start is tried once per source.
        playedOnAwake_ = true;
        Play();
    }
}

void AudioSource::OnDisable() {
    AudioSystem::StopAll(*this);
    mainVoice_ = 0;
}

} // namespace engine
