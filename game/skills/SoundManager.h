#pragma once
// The first scene's audio component: clips by resource path ("Audio/Swiping") with a cache
// emptied at every scene load, music by path, and a short fade between background tracks.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "skills/AudioManager.h"

class SoundManager : public AudioManager {
public:
    SoundManager() = default;
    SoundManager(const SoundManager& o);

    // The scene's SoundManager (made on a new object when there is none).
    static SoundManager& Instance();

    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> effclips;
    engine::Coroutine fadeRoutine;
    float oldVolume = 0.0f;
    float fadeTime = 0.2f;
    std::vector<std::shared_ptr<engine::AudioClip>> music;

    // The clip at path, or null (a missing path is reported once).
    std::shared_ptr<engine::AudioClip> GetClip(std::string_view path);
    void PlayEffectOneShot(std::string_view path);
    void PlayMusic(std::string_view path, bool isLoop);
    void FadeMusic(std::shared_ptr<engine::AudioClip> clip, bool isLoop);
    void FadeMusic(std::string_view path, bool isLoop);
    void RandomNextMusic();

    // The "sound" line of an input script: "SetVolume <All|Background|Effect|UI> <0..1>" sets and
    // keeps a volume as the settings panel does; "Volumes" logs the three current volumes.
    void RunCommand(std::string_view args);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReadValues() override;

private:
    engine::Routine Fade(std::shared_ptr<engine::AudioClip> clip, bool isLoop, int generation);
    void SetMusicVolume(float v);

    std::set<std::string, std::less<>> reportedMissing_;
    std::vector<engine::Coroutine> fades_;  // every fade still running, the newest last
    int sceneListener_ = 0;
    int fadeGeneration_ = 0;
};
