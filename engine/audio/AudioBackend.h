#pragma once
// Where sound goes. The audio system keeps the voices (what plays, where, how loud) on the main
// thread and tells the back-end about every change; the back-end makes it audible, or not.
#include <memory>

namespace engine {

class AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // A voice starts offset seconds into the clip.
    virtual void Start(int voice, const std::shared_ptr<const AudioClip>& clip, double offset, float gain, float pitch,
                       bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetGain(int voice, float gain, float pitch) = 0;
};

// Plays nothing. A clip without sound data is reported once per name.
class NullAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    void Start(int voice, const std::shared_ptr<const AudioClip>& clip, double offset, float gain, float pitch,
               bool loop) override;
    void Stop(int) override {}
    void SetPaused(int, bool) override {}
    void SetGain(int, float, float) override {}
};

// The desktop's sound device through SDL (16-bit stereo, mixed on SDL's audio thread).
// Null when no device opens; the system then keeps the null back-end.
std::unique_ptr<AudioBackend> CreateSdlAudioBackend();

} // namespace engine
