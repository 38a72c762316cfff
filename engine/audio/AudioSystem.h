#pragma once
// The voices of every audio source, advanced once per frame by the unscaled frame time, and the
// back-end they are sent to (the null one unless another is set).
#include <memory>

namespace engine {

class AudioBackend;
class AudioClip;
class AudioSource;

class AudioSystem {
public:
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& backend();
    // Tries the SDL device; keeps the current back-end when none opens. True when SDL is used.
    static bool UseSdlBackend();

    // Voices playing now (one-shots included).
    static int voiceCount();
    // All sound paused (application pause) or resumed.
    static void SetPaused(bool paused);
    static bool paused();
    // Listener volume, 0..1, over everything.
    static float masterVolume();
    static void SetMasterVolume(float v);

    // Advances the voices (the frame hook calls it).
    static void Update(float unscaledDelta);

private:
    friend class AudioSource;
    static int Start(AudioSource& source, const std::shared_ptr<AudioClip>& clip, float volumeScale, bool oneShot);
    static void StopVoice(int voice);
    static void StopAll(const AudioSource& source);
    static void PauseVoice(int voice, bool paused);
    static bool IsVoicePlaying(int voice);
    static double VoiceTime(int voice);
    static void SetVoiceTime(int voice, double t);
    static void Refresh(const AudioSource& source);
};

} // namespace engine
