// The SDL sound device: voices mixed into 16-bit stereo at 44.1 kHz on SDL's audio thread.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Debug.h"

namespace engine {

namespace {

constexpr int kRate = 44100;

class SdlAudioBackend : public AudioBackend {
public:
    // The device closes first: SDL runs no callback after that, so voices_ and mix_ can be
    // destroyed. The subsystem is shut down only if Open started it, since otherwise other code
    // may be using it.
    ~SdlAudioBackend() override {
        if (device_) SDL_CloseAudioDevice(device_);
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open() {
        if (!SDL_WasInit(SDL_INIT_AUDIO)) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                Debug::LogWarning(std::string("No audio: ") + SDL_GetError());
                return false;
            }
            ownsSubsystem_ = true;
        }
        SDL_AudioSpec want{}, have{};
        want.freq = kRate;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlAudioBackend::Callback;
        want.userdata = this;
        // The last argument allows no format changes, so SDL converts for the hardware and Mix can
        // rely on 16-bit stereo at kRate.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!device_) {
            Debug::LogWarning(std::string("No audio device: ") + SDL_GetError());
            return false;
        }
        // SDL opens a device paused; the callback starts running from here on.
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    const char* name() const override { return "sdl"; }

    void Start(int voice, const std::shared_ptr<const AudioClip>& clip, double offset, float gain, float pitch,
               bool loop) override {
        if (!clip || !clip->hasSamples()) return;
        // The lock keeps the callback out while voices_ changes, as push_back may move the whole
        // vector that Mix walks.
        SDL_LockAudioDevice(device_);
        // The offset is in seconds and becomes a frame position: 1.5 s into a 22050 Hz clip is
        // frame 33075. The shared pointer keeps the clip alive while the audio thread reads it.
        voices_.push_back({voice, clip, offset * clip->frequency(), gain, pitch, loop, false});
        SDL_UnlockAudioDevice(device_);
    }
    void Stop(int voice) override {
        SDL_LockAudioDevice(device_);
        std::erase_if(voices_, [&](const V& v) { return v.id == voice; });
        SDL_UnlockAudioDevice(device_);
    }
    void SetPaused(int voice, bool paused) override {
        SDL_LockAudioDevice(device_);
        for (auto& v : voices_)
            if (v.id == voice) v.paused = paused;
        SDL_UnlockAudioDevice(device_);
    }
    void SetGain(int voice, float gain, float pitch) override {
        SDL_LockAudioDevice(device_);
        for (auto& v : voices_)
            if (v.id == voice) {
                v.gain = gain;
                v.pitch = pitch;
            }
        SDL_UnlockAudioDevice(device_);
    }

private:
    struct V {
        int id;
        std::shared_ptr<const AudioClip> clip;
        double frame;  // position in the clip's frames
        float gain, pitch;
        bool loop, paused;
    };

    static void Callback(void* self, Uint8* stream, int len) {
        // One frame is two 16-bit samples, 4 bytes, so a 4096-byte buffer holds 1024 frames.
        static_cast<SdlAudioBackend*>(self)->Mix(reinterpret_cast<int16_t*>(stream), len / 4);
    }

    void Mix(int16_t* out, int frames) {
        mix_.assign(static_cast<size_t>(frames) * 2, 0.0f);
        for (auto& v : voices_) {
            if (v.paused) continue;
            const auto& pcm = v.clip->pcm();
            int ch = v.clip->channels();
            double total = static_cast<double>(pcm.size() / static_cast<size_t>(ch));
            // Source frames per output frame: a 22050 Hz clip at pitch 1 steps by 0.5, so each
            // source frame is used twice; at pitch 2 it steps by 1.
            double step = static_cast<double>(v.clip->frequency()) / kRate * v.pitch;
            for (int i = 0; i < frames && total > 0; ++i) {
                if (v.frame >= total) {
                    // A finished voice stays in voices_, silent, until Stop removes it. A looping
                    // one keeps its overshoot: position 100.5 in a clip of 100 frames goes on at
                    // 0.5.
                    if (!v.loop) break;
                    v.frame = std::fmod(v.frame, total);
                }
                size_t at = static_cast<size_t>(v.frame) * static_cast<size_t>(ch);
                float l = pcm[at] / 32768.0f, r = ch > 1 ? pcm[at + 1] / 32768.0f : l;
                mix_[2 * i] += l * v.gain;
                mix_[2 * i + 1] += r * v.gain;
                v.frame += step;
            }
        }
        // Two voices at 0.8 sum to 1.6, which is clamped to 1 and written as 32767; unclamped it
        // would not fit an int16_t.
        for (size_t i = 0; i < mix_.size(); ++i)
            out[i] = static_cast<int16_t>(std::clamp(mix_[i], -1.0f, 1.0f) * 32767.0f);
    }

    SDL_AudioDeviceID device_ = 0;
    bool ownsSubsystem_ = false;
    std::vector<V> voices_;
    std::vector<float> mix_;
};

}  // namespace

// Returns null when Open fails; the destructor then undoes whatever Open had started.
std::unique_ptr<AudioBackend> CreateSdlAudioBackend() {
    auto b = std::make_unique<SdlAudioBackend>();
    if (!b->Open()) return nullptr;
    return b;
}

} // namespace engine
