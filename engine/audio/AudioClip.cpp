/*
 * Turns WAV bytes or raw samples into sound clips and lets the resource system find them by path.
 * Load registers the loader, which resolves the path with .wav added and hands the bytes to
 * FromWav; that decodes them through SDL and ends in FromPcm, which works out the length. What
 * can't be read comes back as null rather than as an empty clip.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>

#include "engine/base/Debug.h"
#include "engine/io/Resources.h"

namespace engine {

// Bad values are replaced, not refused: a negative or NaN length becomes 0, a channel count below
// 1 becomes 1 and a rate below 1 becomes 44100.
AudioClip::AudioClip(std::string name, float lengthSeconds, int channels, int frequency)
    : name_(std::move(name)), length_(lengthSeconds > 0.0f ? lengthSeconds : 0.0f),
      channels_(channels < 1 ? 1 : channels), frequency_(frequency < 1 ? 44100 : frequency) {}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, std::vector<int16_t> pcm, int channels, int frequency) {
    channels = channels < 1 ? 1 : channels;
    frequency = frequency < 1 ? 44100 : frequency;
    // pcm counts the samples of all channels together: 8820 stereo values are 4410 frames, or 0.1
    // s at 44100 Hz. This has to come before pcm is moved into the clip.
    float len = static_cast<float>(pcm.size() / static_cast<size_t>(channels)) / static_cast<float>(frequency);
    auto clip = std::make_shared<AudioClip>(std::move(name), len, channels, frequency);
    clip->pcm_ = std::move(pcm);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, const std::vector<uint8_t>& bytes) {
    // SDL's memory reader takes the size as an int.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        Debug::LogError("Audio clip " + name + ": empty or oversized file");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_AudioSpec wav;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    // The 1 makes SDL close rw, also on failure. buf belongs to SDL and has to go back through
    // SDL_FreeWAV.
    if (!SDL_LoadWAV_RW(rw, 1, &wav, &buf, &len)) {
        Debug::LogError("Audio clip " + name + " is not a readable WAV file: " + SDL_GetError());
        return nullptr;
    }
    int channels = wav.channels > 0 ? wav.channels : 1;
    std::vector<int16_t> pcm;
    SDL_AudioCVT cvt;
    // Only the sample format changes; channels and rate stay. A result of 0 means nothing to
    // convert, 1 that SDL_ConvertAudio must run.
    int rc = SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, wav.channels, wav.freq);
    if (rc < 0) {
        Debug::LogError("Audio clip " + name + ": unsupported sample format");
        SDL_FreeWAV(buf);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for growth: 1000 bytes of 8-bit sound become
    // 2000.
    std::vector<uint8_t> work(static_cast<size_t>(len) * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(work.data(), buf, len);
    SDL_FreeWAV(buf);
    size_t outBytes = len;
    if (rc > 0) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(len);
        if (SDL_ConvertAudio(&cvt) < 0) {
            Debug::LogError("Audio clip " + name + ": conversion failed");
            return nullptr;
        }
        outBytes = static_cast<size_t>(cvt.len_cvt);
    }
    pcm.resize(outBytes / sizeof(int16_t));
    std::memcpy(pcm.data(), work.data(), pcm.size() * sizeof(int16_t));
    return FromPcm(std::move(name), std::move(pcm), channels, wav.freq);
}

void AudioClip::RegisterLoader() {
    static bool done = false;
    if (done) return;
    done = true;
    Resources::RegisterLoader<AudioClip>([](std::string_view path) -> std::shared_ptr<AudioClip> {
        std::string p(path);
        for (const char* ext : {".wav"}) {  // matched case-insensitively
            if (!Resources::Resolve(p + ext)) continue;
            auto bytes = Resources::LoadBytes(p + ext);
            if (!bytes) return nullptr;
            return FromWav(p, *bytes);
        }
        return nullptr;  // no such sound: the caller decides how to report it
    });
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    RegisterLoader();
    return Resources::Load<AudioClip>(path);
}

} // namespace engine
