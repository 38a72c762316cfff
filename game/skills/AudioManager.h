#pragma once
// All game sound: a mixer with three volume groups (music, interface, effects), one source for
// one-shots and one for music, and the volumes kept in the device preferences. The first
// scene carries a SoundManager (the subclass that loads clips by path); everything else goes
// through AudioManager::Instance().
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/core/MonoSingleton.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace engine

enum class AudioGroup : int { All = 0, Background = 1, Effect = 2, UI = 3 };

class AudioManager : public DezureduzE::MonoSingleton<AudioManager> {
public:
    static constexpr std::string_view kMixerPath = "AudioMixer/R_T_AudioMixer";
    // Preference keys and exposed mixer parameters share these names.
    static constexpr std::string_view kEffectKey = "EffectVolume";
    static constexpr std::string_view kUiKey = "UiVolume";
    static constexpr std::string_view kBackgroundKey = "BackgroundVolume";

    AudioManager() = default;
    AudioManager(const AudioManager& o);

    // The registered instance, or the first one in the loaded scenes; never creates one (for
    // callers that may run while the game shuts down).
    static AudioManager* Find();

    float uiVolume = 0.8f;
    float effectVolume = 0.8f;
    float backgroundVolme = 0.8f;
    std::shared_ptr<engine::AudioMixer> mixer;
    engine::Ref<engine::AudioSource> uiEffectTeller;
    engine::Ref<engine::AudioSource> backgroundTeller;
    float curUI = -1.0f;
    float curEffect = -1.0f;
    float curBackground = -1.0f;

    float UIVolume() const { return curUI; }
    float EffectVolume() const { return curEffect; }
    float BackgroundVolme() const { return curBackground; }

    void SetVolume(float v, AudioGroup group, bool serialize);
    float GetPrefsVolume(AudioGroup group) const;
    float GetDefaultVolume(AudioGroup group) const;

    void PlayBGaudio(const std::shared_ptr<engine::AudioClip>& clip, bool isLoop);
    void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip, float volume);

    // Decibels of a 0..1 volume: 0 -> -50 dB, 1 -> 0 dB, linear in between.
    static float ToDecibel(float v);

protected:
    void Awake() override;
    void Start() override;
    // Scene values (the section named after the class) before the mixer and sources are set up.
    virtual void ReadValues();

private:
    void SetGroup(float v, float& current, std::string_view key, bool serialize);
};
