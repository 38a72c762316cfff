/*
 * Keeps volume groups in a tree, addressed by slash-separated paths, and lets named parameters set
 * their decibels. FromJson fills a mixer through AddGroup and ExposeVolume; afterwards SetFloat
 * changes one group, and gain() multiplies up the parent chain each time it is asked, so no cached
 * value can go stale. Parents and parameters are raw pointers to groups owned by groups_, which
 * stay valid for the mixer's life because groups are never removed.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {
constexpr float kSilentDb = -80.0f;
}

// The floor gives exactly 0, where the formula would still leave 0.0001. Above it, -6.0206 dB
// gives 0.5 and 20 dB gives 10.
float AudioMixer::DbToLinear(float db) { return db <= kSilentDb ? 0.0f : std::pow(10.0f, db / 20.0f); }
float AudioMixer::LinearToDb(float linear) { return linear <= 0.0f ? kSilentDb : std::max(kSilentDb, 20.0f * std::log10(linear)); }

void AudioMixerGroup::SetVolumeDb(float db) {
    // A NaN stored here would spoil the gain of every group below this one.
    if (!std::isfinite(db)) return;
    volumeDb_ = std::clamp(db, kSilentDb, 20.0f);
}

float AudioMixerGroup::gain() const {
    float g = 1.0f;
    // Master at -6.0206 dB over UI at -25 dB gives 0.5 x 0.0562 = 0.0281. One group at the floor
    // silences all groups under it.
    for (const AudioMixerGroup* p = this; p; p = p->parent_) g *= AudioMixer::DbToLinear(p->volumeDb_);
    return g;
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view path) const {
    for (const auto& g : groups_)
        if (g->path_ == path) return g.get();
    return nullptr;
}

AudioMixerGroup* AudioMixer::AddGroup(std::string_view path) {
    if (path.empty()) return nullptr;
    if (AudioMixerGroup* g = FindGroup(path)) return g;
    AudioMixerGroup* parent = nullptr;
    // Parents come first: "Master/UI" adds "Master" when it is missing, so a parent stands before
    // its children in groups_. For "/UI" the part before the slash is empty, AddGroup returns null
    // and the group becomes a root.
    if (auto slash = path.rfind('/'); slash != std::string_view::npos) parent = AddGroup(path.substr(0, slash));
    auto g = std::make_unique<AudioMixerGroup>();
    g->path_ = std::string(path);
    auto slash = path.rfind('/');
    g->name_ = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    g->parent_ = parent;
    g->mixer_ = this;
    groups_.push_back(std::move(g));
    return groups_.back().get();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view sub) const {
    std::vector<AudioMixerGroup*> out;
    if (sub.empty()) {
        for (const auto& g : groups_) out.push_back(g.get());
        return out;
    }
    for (const auto& g : groups_) {
        std::string_view p = g->path_;
        // The character before the ending must be a slash, so "UI" matches "Master/UI" but not
        // "Master/GUI".
        bool match = p == sub || (p.size() > sub.size() && p.ends_with(sub) && p[p.size() - sub.size() - 1] == '/');
        // Under a matching path ("Master" matches "Master/UI" as well).
        if (!match && p.size() > sub.size() && p.starts_with(sub) && p[sub.size()] == '/') match = true;
        if (match) out.push_back(g.get());
    }
    return out;
}

void AudioMixer::ExposeVolume(std::string parameter, std::string_view groupPath) {
    AudioMixerGroup* g = AddGroup(groupPath);
    if (!g) return;
    for (auto& p : parameters_)
        if (p.name == parameter) {
            // Exposing a known name again points it at the new group instead of adding a second
            // entry.
            p.group = g;
            return;
        }
    parameters_.push_back({std::move(parameter), g});
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    if (!std::isfinite(db)) return false;
    for (auto& p : parameters_)
        if (p.name == parameter) {
            p.group->SetVolumeDb(db);
            return true;
        }
    return false;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
    for (const auto& p : parameters_)
        if (p.name == parameter) {
            db = p.group->volumeDb();
            return true;
        }
    return false;
}

// Sets 0 dB, not the volume the group had before.
bool AudioMixer::ClearFloat(std::string_view parameter) { return SetFloat(parameter, 0.0f); }

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const nlohmann::json& doc, std::string name) {
    if (!doc.is_object()) {
        Debug::LogError("Audio mixer " + name + ": not a JSON object");
        return nullptr;
    }
    // It must be held by a shared_ptr, since sources call shared_from_this on it. name is moved
    // away here, so the message below asks the mixer for it.
    auto mixer = std::make_shared<AudioMixer>(std::move(name));
    if (auto g = doc.find("groups"); g != doc.end() && g->is_array())
        for (const auto& path : *g)
            if (path.is_string()) mixer->AddGroup(path.get<std::string>());
    if (auto ps = doc.find("parameters"); ps != doc.end() && ps->is_object()) {
        for (auto it = ps->begin(); it != ps->end(); ++it) {
            if (it.value().is_string()) mixer->ExposeVolume(it.key(), it.value().get<std::string>());
            else Debug::LogError("Audio mixer " + mixer->name() + ": parameter " + it.key() + " names no group");
        }
    }
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(std::string_view path) {
    auto doc = Resources::LoadJson(path);
    if (!doc) return nullptr;
    return FromJson(*doc, std::string(Resources::FileName(path)));
}

} // namespace engine
