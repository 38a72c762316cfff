/*
 * Plays music and effects by resource path on top of AudioManager, fades between tracks and
 * answers the "sound" script command. A path goes through GetClip, which takes the clip from the
 * cache or loads it, and the clip is then handed to the base class to play. A fade is a coroutine
 * that lowers the volume, switches the clip and raises the volume again. Fades may overlap, so
 * they carry a generation number, and fades_ keeps their handles for OnDisable to stop.
 */
#include "skills/SoundManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "data/SceneValue.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/debug/ScriptCommands.h"
#include "framework/log/Log.h"

// Copies the settings only. The cache, the running fades and the scene listener belong to the
// source object, so the copy starts without them.
SoundManager::SoundManager(const SoundManager& o)
    : AudioManager(o), fadeTime(o.fadeTime), music(o.music) {}

SoundManager& SoundManager::Instance() {
    // The manager found may be a plain AudioManager; the cast then fails and the search goes on.
    if (AudioManager* a = AudioManager::Find())
        if (auto* s = dynamic_cast<SoundManager*>(a)) return *s;
    if (auto* s = engine::Object::FindObjectOfType<SoundManager>()) return *s;
    return *engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
}

void SoundManager::Awake() {
    AudioManager::Awake();
    // The command holds a Ref instead of this, so a call after the object is gone does nothing.
    engine::Ref<SoundManager> self(this);
    DezureduzE::ScriptCommands::Register("sound", [self](std::string_view args) {
        if (SoundManager* s = self.Get()) s->RunCommand(args);
    });
}

void SoundManager::OnDestroy() {
    DezureduzE::ScriptCommands::Unregister("sound");
    AudioManager::OnDestroy();
}

void SoundManager::RunCommand(std::string_view args) {
    auto word = [&args]() {
        while (!args.empty() && args.front() == ' ') args.remove_prefix(1);
        // find gives npos for the last word, and min turns that into the rest of the text. From
        // "UI 0.5" the word is "UI" and " 0.5" remains.
        const size_t end = std::min(args.find(' '), args.size());
        std::string_view w = args.substr(0, end);
        args.remove_prefix(end);
        return w;
    };
    // Copied before word() eats into args, so that the error can show the whole line.
    const std::string line(args);
    const std::string_view name = word();
    if (name == "Volumes") {
        auto one = [this](const char* label, float v, std::string_view param) {
            // Stays 0 when there is no mixer to ask.
            float db = 0.0f;
            if (mixer) mixer->GetFloat(param, db);
            char buf[64];
            std::snprintf(buf, sizeof buf, "%s %.2f (%.1f dB)", label, static_cast<double>(v), static_cast<double>(db));
            return std::string(buf);
        };
        Log::Info("音量：" + one("背景", curBackground, kBackgroundKey) + "，" + one("界面", curUI, kUiKey) + "，" +
                  one("音效", curEffect, kEffectKey));
        return;
    }
    if (name == "SetVolume") {
        const std::string_view groupText = word();
        const std::string_view valueText = word();
        AudioGroup group = AudioGroup::All;
        bool known = true;
        if (groupText == "Background") group = AudioGroup::Background;
        else if (groupText == "Effect") group = AudioGroup::Effect;
        else if (groupText == "UI") group = AudioGroup::UI;
        else known = groupText == "All";
        float v = 0.0f;
        auto r = std::from_chars(valueText.data(), valueText.data() + valueText.size(), v);
        // The number must fill the whole word and nothing may follow it, so "half", a missing
        // value and "0.5 x" all end in the error below.
        if (known && r.ec == std::errc() && r.ptr == valueText.data() + valueText.size() && word().empty()) {
            SetVolume(v, group, true);
            return;
        }
    }
    Log::Error("调试命令参数错误：" + line);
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
    // Emptied only once the scene supplies a list, so a missing or wrongly typed entry keeps the
    // music set before. Entries that are not strings or have no clip are passed over.
    music.clear();
    for (const auto& path : *it)
        if (path.is_string())
            if (auto clip = GetClip(path.get<std::string>())) music.push_back(std::move(clip));
}

void SoundManager::OnEnable() {
    AudioManager::OnEnable();
    // The callback captures this, so OnDisable must remove it again through the stored id.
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
    // A stopped fade never reaches its own finish, so the volume is restored here; otherwise the
    // music would stay quiet.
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
    // No fade is run on a disabled component; the clip is switched at once.
    if (!isActiveAndEnabled()) {
        PlayBGaudio(clip, isLoop);
        return;
    }
    // Drops the handles of ended fades, so the list does not grow with each track change.
    std::erase_if(fades_, [](const engine::Coroutine& f) { return !f.isRunning(); });
    fadeRoutine = StartCoroutine(Fade(std::move(clip), isLoop, ++fadeGeneration_));
    // The routine runs up to its first wait inside StartCoroutine, so a fade without fade time is
    // already over here and is not kept.
    if (fadeRoutine.isRunning()) fades_.push_back(fadeRoutine);
}

void SoundManager::RandomNextMusic() {
    if (music.empty()) return;
    const int count = static_cast<int>(music.size());
    int i = engine::Random::Global().Range(0, count);
    // Steps on from the clip that is playing, wrapping at the end: of 3 clips, 2 becomes 0. A
    // single clip stays at 0 and is started again.
    if (backgroundTeller && music[static_cast<size_t>(i)] == backgroundTeller->clip()) i = (i + 1) % count;
    FadeMusic(music[static_cast<size_t>(i)], true);
}

void SoundManager::SetMusicVolume(float v) {
    if (backgroundTeller) backgroundTeller->SetVolume(v);
}

engine::Routine SoundManager::Fade(std::shared_ptr<engine::AudioClip> clip, bool isLoop, int generation) {
    auto finish = [this, generation] {
        SetMusicVolume(1.0f);
        // A newer fade has raised the counter, so an older one that ends must leave the newer
        // handle alone.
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
    // t comes in below 0 by what the last frame overshot, so max keeps the volume from going
    // negative.
    while (t <= full) {
        SetMusicVolume(std::max(0.0f, t / full));
        t += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    finish();
}
