#pragma once
// A sound player on an object: one clip played (optionally looping) with Play, and any number
// of overlapping one-shots. Sound runs in real time (the game's time scale does not slow it),
// at volume x the gain of its mixer group. Disabling the component stops what it plays.
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {

class AudioClip;
class AudioMixer;
class AudioMixerGroup;

class AudioSource : public Behaviour {
public:
    friend class AudioTypes;  // field registration for data templates
    AudioSource() = default;
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float v);
    float pitch() const { return pitch_; }
    void SetPitch(float p);
    bool loop() const { return loop_; }
    void SetLoop(bool v);
    bool mute() const { return mute_; }
    void SetMute(bool v);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
    AudioMixerGroup* outputAudioMixerGroup() const { return group_; }
    // The group's mixer is kept alive while the source uses it.
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    // Plays clip from the start (replacing what Play started before); nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Mixes clip over whatever plays, at volume x volumeScale. A null clip is refused (logged).
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    // Play's clip is running (paused counts as not playing).
    bool isPlaying() const;
    // Seconds into Play's clip.
    float time() const;
    void SetTime(float seconds);
    // Volume after mute and the mixer group's gain.
    float effectiveGain() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool playedOnAwake_ = false;
    AudioMixerGroup* group_ = nullptr;
    std::shared_ptr<AudioMixer> mixerHold_;
    int mainVoice_ = 0;
};

} // namespace engine
