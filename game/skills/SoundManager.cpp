#include "skills/SoundManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "data/SceneValue.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/log/Log.h"

SoundManager::SoundManager(const SoundManager& o)
    : AudioManager(o), fadeTime(o.fadeTime), music(o.music) {}

SoundManager& SoundManager::Instance() {
    if (AudioManager* a = AudioManager::Find())
        if (auto* s = dynamic_cast<SoundManager*>(a)) return *s;
    if (auto* s = engine::Object::FindObjectOfType<SoundManager>()) return *s;
    return *engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
}

void SoundManager::ReadValues() {
    AudioManager::ReadValues();
    const engine::Scene scene = gameObject().scene();
    if (!scene.IsValid()) return;
    const nlohmann::json* s = SceneValue::Section(scene.values(), "SoundManager");
    if (!s) return;
    SceneValue::Read(*s, "fadeTime", fadeTime);
    auto it = s->find("music");
    if (it == s->end()) return;
    if (!it->is_array()) {
        SceneValue::Report("music", "数组");
        return;
    }
    music.clear();
    for (const auto& path : *it)
        if (path.is_string())
            if (auto clip = GetClip(path.get<std::string>())) music.push_back(std::move(clip));
}

void SoundManager::OnEnable() {
    AudioManager::OnEnable();
    sceneListener_ = engine::SceneManager::sceneLoaded().Add([this](engine::Scene, engine::LoadSceneMode) { effclips.clear(); });
}

void SoundManager::OnDisable() {
    engine::SceneManager::sceneLoaded().Remove(sceneListener_);
    sceneListener_ = 0;
    // An older fade may still run beside the newest: all of them stop.
    bool fading = false;
    for (const auto& f : fades_)
        if (f.isRunning()) {
            StopCoroutine(f);
            fading = true;
        }
    fades_.clear();
    if (fading) SetMusicVolume(1.0f);
    fadeRoutine = {};
    AudioManager::OnDisable();
}

std::shared_ptr<engine::AudioClip> SoundManager::GetClip(std::string_view path) {
    if (auto it = effclips.find(path); it != effclips.end()) return it->second;
    // A path found missing stays missing for the run: no file look-up and no log per play.
    if (reportedMissing_.contains(path)) return nullptr;
    auto clip = engine::AudioClip::Load(path);
    if (!clip) {
        reportedMissing_.emplace(path);
        Log::Waring("没有找到音效" + std::string(path));
        return nullptr;
    }
    effclips.emplace(std::string(path), clip);
    return clip;
}

void SoundManager::PlayEffectOneShot(std::string_view path) { PlayOneShot(GetClip(path)); }

void SoundManager::PlayMusic(std::string_view path, bool isLoop) { PlayBGaudio(GetClip(path), isLoop); }

void SoundManager::FadeMusic(std::string_view path, bool isLoop) { FadeMusic(GetClip(path), isLoop); }

void SoundManager::FadeMusic(std::shared_ptr<engine::AudioClip> clip, bool isLoop) {
    if (!isActiveAndEnabled()) {
        PlayBGaudio(clip, isLoop);
        return;
    }
    std::erase_if(fades_, [](const engine::Coroutine& f) { return !f.isRunning(); });
    fadeRoutine = StartCoroutine(Fade(std::move(clip), isLoop, ++fadeGeneration_));
    if (fadeRoutine.isRunning()) fades_.push_back(fadeRoutine);
}

void SoundManager::RandomNextMusic() {
    if (music.empty()) return;
    const int count = static_cast<int>(music.size());
    int i = engine::Random::Global().Range(0, count);
    if (backgroundTeller && music[static_cast<size_t>(i)] == backgroundTeller->clip()) i = (i + 1) % count;
    FadeMusic(music[static_cast<size_t>(i)], true);
}

void SoundManager::SetMusicVolume(float v) {
    if (backgroundTeller) backgroundTeller->SetVolume(v);
}

engine::Routine SoundManager::Fade(std::shared_ptr<engine::AudioClip> clip, bool isLoop, int generation) {
    auto finish = [this, generation] {
        SetMusicVolume(1.0f);
        if (generation == fadeGeneration_) fadeRoutine = {};
    };
    const float full = fadeTime;
    // No fade time (or a bad one) switches at once instead of dividing by it.
    if (!(full > 0.0f) || !std::isfinite(full)) {
        PlayBGaudio(clip, isLoop);
        finish();
        co_return;
    }
    float t = full;
    SetMusicVolume(t / full);
    co_await engine::NextFrame{};
    // Sound runs in real time: a paused game (time scale 0) must not hold the music silent.
    for (;;) {
        t -= engine::Time::unscaledDeltaTime();
        if (t < 0.0f) break;
        SetMusicVolume(t / full);
        co_await engine::NextFrame{};
    }
    PlayBGaudio(clip, isLoop);
    while (t <= full) {
        SetMusicVolume(std::max(0.0f, t / full));
        t += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    finish();
}
