/*
 * Sets up the mixer and two audio sources, and moves each group's volume between the preferences,
 * the mixer and the cur fields. Awake must come before Start: it reads the scene's default volumes
 * and loads the mixer, and Start then applies the stored volumes through SetVolume. Without a
 * mixer, volume changes are ignored, though clips can still be played.
 */
#include "skills/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "data/SceneValue.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Preferences.h"

// Takes over the default volumes and shares the mixer, but not the sources or cur volumes: the
// sources stay null, so the copy's Awake adds its own.
AudioManager::AudioManager(const AudioManager& o)
    : MonoSingleton<AudioManager>(o), uiVolume(o.uiVolume), effectVolume(o.effectVolume),
      backgroundVolme(o.backgroundVolme), mixer(o.mixer) {}

AudioManager* AudioManager::Find() {
    if (HasInstance()) return &Instance();
    return engine::Object::FindObjectOfType<AudioManager>();
}

// For example, 0.8 gives 50 * (0.8 - 1) = -10 dB.
float AudioManager::ToDecibel(float v) { return 50.0f * (v - 1.0f); }

void AudioManager::Awake() {
    MonoSingleton<AudioManager>::Awake();
    ReadValues();
    if (!mixer) mixer = engine::AudioMixer::Load(kMixerPath);
    auto addSource = [this]() {
        auto* s = gameObject().AddComponent<engine::AudioSource>();
        s->SetPlayOnAwake(false);
        return engine::Ref<engine::AudioSource>(s);
    };
    // A source that is already assigned is kept; only a missing one is added.
    if (!uiEffectTeller) uiEffectTeller = addSource();
    if (!backgroundTeller) backgroundTeller = addSource();
    if (mixer) {
        auto ui = mixer->FindMatchingGroups("UI");
        if (!ui.empty()) uiEffectTeller->SetOutputAudioMixerGroup(ui.front());
        auto bg = mixer->FindMatchingGroups("Master/Background");
        if (!bg.empty()) backgroundTeller->SetOutputAudioMixerGroup(bg.front());
    }
    // These values last if there is no mixer, since SetVolume then returns before changing them.
    curUI = uiVolume;
    curEffect = effectVolume;
    curBackground = backgroundVolme;
}

void AudioManager::ReadValues() {
    const engine::Scene scene = gameObject().scene();
    if (!scene.IsValid()) return;
    const nlohmann::json* s = SceneValue::Section(scene.values(), "AudioManager");
    if (!s) return;
    SceneValue::Read(*s, "uiVolume", uiVolume);
    SceneValue::Read(*s, "effectVolume", effectVolume);
    SceneValue::Read(*s, "backgroundVolme", backgroundVolme);
}

// Serializing writes the values straight back, so after a first run the defaults are stored in the
// preferences and later changes to the scene defaults no longer show.
void AudioManager::Start() {
    SetVolume(GetPrefsVolume(AudioGroup::Effect), AudioGroup::Effect, true);
    SetVolume(GetPrefsVolume(AudioGroup::UI), AudioGroup::UI, true);
    SetVolume(GetPrefsVolume(AudioGroup::Background), AudioGroup::Background, true);
}

// Uses the mixer unchecked; SetVolume has tested it and clamped v. The preferences get the linear
// 0..1 value, not the decibels.
void AudioManager::SetGroup(float v, float& current, std::string_view key, bool serialize) {
    current = v;
    mixer->SetFloat(key, ToDecibel(v));
    if (serialize) engine::Preferences::Shared().SetFloat(key, v);
}

void AudioManager::SetVolume(float v, AudioGroup group, bool serialize) {
    if (!mixer) return;
    // NaN would pass a clamp and reach the preferences.
    v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    switch (group) {
    case AudioGroup::Effect: SetGroup(v, curEffect, kEffectKey, serialize); break;
    case AudioGroup::UI: SetGroup(v, curUI, kUiKey, serialize); break;
    case AudioGroup::Background: SetGroup(v, curBackground, kBackgroundKey, serialize); break;
    case AudioGroup::All:
        SetGroup(v, curEffect, kEffectKey, serialize);
        SetGroup(v, curUI, kUiKey, serialize);
        SetGroup(v, curBackground, kBackgroundKey, serialize);
        break;
    }
}

float AudioManager::GetPrefsVolume(AudioGroup group) const {
    auto& prefs = engine::Preferences::Shared();
    switch (group) {
    case AudioGroup::Effect: return prefs.GetFloat(kEffectKey, effectVolume);
    case AudioGroup::UI: return prefs.GetFloat(kUiKey, uiVolume);
    case AudioGroup::Background: return prefs.GetFloat(kBackgroundKey, backgroundVolme);
    // All has no single volume, so it answers -1. Passing that on to SetVolume would clamp it to 0
    // and turn the groups down fully.
    default: return -1.0f;
    }
}

float AudioManager::GetDefaultVolume(AudioGroup group) const {
    switch (group) {
    case AudioGroup::Background: return backgroundVolme;
    case AudioGroup::Effect: return effectVolume;
    case AudioGroup::UI: return uiVolume;
    default: return -1.0f;
    }
}

void AudioManager::PlayBGaudio(const std::shared_ptr<engine::AudioClip>& clip, bool isLoop) {
    // A null clip leaves the current music playing.
    if (!clip || !backgroundTeller) return;
    backgroundTeller->SetClip(clip);
    backgroundTeller->SetLoop(isLoop);
    backgroundTeller->Play();
}

void AudioManager::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!uiEffectTeller) return;
    PlayOneShot(clip, uiEffectTeller->volume());
}

void AudioManager::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (!clip || !uiEffectTeller) return;
    uiEffectTeller->PlayOneShot(clip, volume);
}
