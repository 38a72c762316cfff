#pragma once
// A mixer: a tree of groups ("Master", "Master/Background", ...) and exposed parameters, each
// the volume of one group in decibels (0 dB = unchanged, -80 dB = silent). A source sent to a
// group plays at its own volume times the linear gain of the group and of all its parents.
// Made in code or read by Load from a JSON resource:
//   {"groups": ["Master", "Master/Background", "Master/UI", "Master/Effect"],
//    "parameters": {"BackgroundVolume": "Master/Background", "UiVolume": "Master/UI"}}
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& name() const { return name_; }
    // Full path from the root ("Master/UI").
    const std::string& path() const { return path_; }
    AudioMixerGroup* parent() const { return parent_; }
    AudioMixer& mixer() const { return *mixer_; }
    float volumeDb() const { return volumeDb_; }
    void SetVolumeDb(float db);
    // Linear gain of this group and its parents.
    float gain() const;

private:
    friend class AudioMixer;
    std::string name_, path_;
    AudioMixerGroup* parent_ = nullptr;
    AudioMixer* mixer_ = nullptr;
    float volumeDb_ = 0.0f;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    explicit AudioMixer(std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return name_; }
    // Adds a group by path; missing parents are made too. Returns the group.
    AudioMixerGroup* AddGroup(std::string_view path);
    // Groups whose path is subPath or ends with "/" + subPath, or that lie under it, in the
    // order they were added.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    AudioMixerGroup* FindGroup(std::string_view path) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    // Exposes a parameter as the volume of a group (the group is made when missing).
    void ExposeVolume(std::string parameter, std::string_view groupPath);
    // False (nothing changes) for a name that is not exposed or a value that is not a number.
    bool SetFloat(std::string_view parameter, float db);
    bool GetFloat(std::string_view parameter, float& db) const;
    bool ClearFloat(std::string_view parameter);

    static std::shared_ptr<AudioMixer> FromJson(const nlohmann::json& doc, std::string name);
    // Through Resources; null when missing (logged).
    static std::shared_ptr<AudioMixer> Load(std::string_view path);

    static float DbToLinear(float db);
    static float LinearToDb(float linear);

private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
    };
    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Parameter> parameters_;
};

} // namespace engine
