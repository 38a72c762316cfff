#pragma once
// A sound: a name, its length and, when it came from a file, its samples (16-bit, interleaved,
// at the file's rate and channel count). Loaded by resource path through Resources::Load
// ("Audio/Swiping" reads Audio/Swiping.wav under the asset root); a missing or unreadable file
// gives null. A clip without samples (made in code) still has a length and plays in silence.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds, int channels = 2, int frequency = 44100);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int samples() const { return frequency_ > 0 ? static_cast<int>(length_ * frequency_) : 0; }
    bool hasSamples() const { return !pcm_.empty(); }
    const std::vector<int16_t>& pcm() const { return pcm_; }

    // A clip from samples (interleaved).
    static std::shared_ptr<AudioClip> FromPcm(std::string name, std::vector<int16_t> pcm, int channels, int frequency);
    // WAV bytes (any format SDL reads, converted to 16 bits); null (logged) when unreadable.
    static std::shared_ptr<AudioClip> FromWav(std::string name, const std::vector<uint8_t>& bytes);
    // Resources::Load<AudioClip>(path) without the caller registering anything.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // Registers the resource loader (done by Load; idempotent).
    static void RegisterLoader();

private:
    std::string name_;
    float length_ = 0.0f;
    int channels_ = 2;
    int frequency_ = 44100;
    std::vector<int16_t> pcm_;
};

} // namespace engine
