// Volumes through the mixer and the preferences, clip loading and its cache, music fades,
// PlaySound.
#include "skills/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "TestSupport.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "framework/log/LogCapture.h"
#include "skills/PlaySound.h"

namespace {

// The folders are made first because an output stream creates a file but not its folder. Binary
// mode keeps the bytes as they are on any platform.
void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A silent 8-bit mono WAV of n samples.
std::string SilentWav(uint32_t n, uint32_t rate = 8000) {
    std::string b;
    // Writes the low byte first, as WAV requires, whatever the host's byte order: 800 becomes 20
    // 03 00 00 in hex.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { b.push_back(static_cast<char>(v)); b.push_back(static_cast<char>(v >> 8)); };
    b += "RIFF";
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
    // data header and n samples, hence 36 + n.
    u32(36 + n);
    b += "WAVEfmt ";
    // The format chunk has 16 bytes: PCM, one channel, sample rate, bytes per second, bytes per
    // sample frame and bits per sample. At one byte per sample, bytes per second equals the rate.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    b += "data";
    u32(n);
    // 8-bit WAV samples are unsigned, so silence is 128 and not 0.
    b.append(n, static_cast<char>(128));
    return b;
}

// Runs each test on temporary folders: assets is the resource root with a small mixer and two
// silent clips, data takes the preferences, and other is used just to switch stores in NextRun.
class SoundManagerTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The root is global, so the old one is kept for TearDown to put back.
        oldRoot = engine::Resources::root();
        WriteFile(assets.path() / "audiomixer/R_T_AudioMixer.json",
                  R"({"groups": ["Master", "Master/Background", "Master/UI", "Master/Effect"],
                      "parameters": {"BackgroundVolume": "Master/Background", "UiVolume": "Master/UI",
                                     "EffectVolume": "Master/Effect"}})");
        // 800 samples at 8000 Hz last 0.1 s, and the 8000 of the next clip 1 s. The tests ask for
        // it as "Audio/Swiping", with a capital and no extension.
        WriteFile(assets.path() / "audio/Swiping.wav", SilentWav(800));
        WriteFile(assets.path() / "audio/Bgm.wav", SilentWav(8000));
        engine::Resources::SetRoot(assets.path());
        engine::DataFolder::Set(data.path());
    }
    void TearDown() override {
        // The engine is taken down first, while its resource and data folders are still set.
        EngineTest::TearDown();
        engine::Resources::SetRoot(oldRoot);
        engine::DataFolder::Set({});
    }
    SoundManager* Make() { return engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>(); }
    static float Db(const SoundManager& s, const char* param) {
        // Starts at a value that no volume maps to, so a GetFloat that leaves it unwritten shows
        // up in the comparison.
        float db = 1234.0f;
        EXPECT_TRUE(s.mixer->GetFloat(param, db)) << param;
        return db;
    }
    // Starts a fresh store of the same folder, as the next run would.
    void NextRun() {
        engine::Application::Shutdown();
        // Asking for the preferences once under another folder lets go of the store in memory.
        // Back on data, the next use then reads what was really saved.
        engine::DataFolder::Set(other.path());
        engine::Preferences::Shared();
        engine::DataFolder::Set(data.path());
    }

    mktest::TempDir assets, data, other;
    std::filesystem::path oldRoot;
    LogCapture log;
    // Refers into log, so it must stay declared after it.
    std::vector<std::string>& gameLog = log.lines;
};

TEST_F(SoundManagerTest, WakingSetsUpTheMixerAndSourcesAndTheFirstFrameAppliesTheSavedVolumes) {
    // Saved before the manager exists, as if left by an earlier run.
    engine::Preferences::Shared().SetFloat("UiVolume", 0.4f);
    SoundManager* s = Make();
    ASSERT_NE(s->mixer, nullptr);
    ASSERT_TRUE(s->uiEffectTeller && s->backgroundTeller);
    EXPECT_NE(s->uiEffectTeller.Get(), s->backgroundTeller.Get());
    EXPECT_EQ(s->uiEffectTeller->outputAudioMixerGroup()->path(), "Master/UI");
    EXPECT_EQ(s->backgroundTeller->outputAudioMixerGroup()->path(), "Master/Background");
    EXPECT_FLOAT_EQ(s->UIVolume(), 0.8f);  // defaults until the first frame
    // Waking does not apply the store yet: 0.4 is saved, but the mixer is still at 0 dB.
    EXPECT_FLOAT_EQ(Db(*s, "UiVolume"), 0.0f);

    Frames(1);
    EXPECT_FLOAT_EQ(s->UIVolume(), 0.4f);
    // Decibels run in a straight line from -50 at volume 0 to 0 at volume 1, so 0.4 gives 0.4 * 50
    // - 50 = -30, and the default 0.8 gives -10.
    EXPECT_FLOAT_EQ(Db(*s, "UiVolume"), -30.0f);
    EXPECT_FLOAT_EQ(s->EffectVolume(), 0.8f);
    EXPECT_FLOAT_EQ(Db(*s, "EffectVolume"), -10.0f);
    EXPECT_FLOAT_EQ(Db(*s, "BackgroundVolume"), -10.0f);
    // Applied with serialize: the defaults are now stored too.
    EXPECT_FLOAT_EQ(engine::Preferences::Shared().GetFloat("BackgroundVolume", -1.0f), 0.8f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SoundManagerTest, SetVolumeClampsMapsToDecibelsAndStoresOnlyWhenAsked) {
    SoundManager* s = Make();
    auto& prefs = engine::Preferences::Shared();
    // All sets the three groups in one call; 0.5 lies halfway, at -25 dB.
    s->SetVolume(0.5f, AudioGroup::All, true);
    for (const char* p : {"EffectVolume", "UiVolume", "BackgroundVolume"}) {
        EXPECT_FLOAT_EQ(Db(*s, p), -25.0f) << p;
        EXPECT_FLOAT_EQ(prefs.GetFloat(p, -1.0f), 0.5f) << p;
    }
    // Empties the store, so that the HasKey checks below can show that the unsaved changes left no
    // key.
    prefs.DeleteAll();

    struct Case { float v; AudioGroup group; const char* param; float db; float cur; };
    // 1.7 is clamped to 1, -2 to 0, and NaN is taken as 0, which gives 0, -50 and -50 dB.
    const Case cases[] = {
        {1.7f, AudioGroup::UI, "UiVolume", 0.0f, 1.0f},
        {-2.0f, AudioGroup::Effect, "EffectVolume", -50.0f, 0.0f},
        {0.2f, AudioGroup::Background, "BackgroundVolume", -40.0f, 0.2f},
        {NAN, AudioGroup::UI, "UiVolume", -50.0f, 0.0f},  // never a NaN in the mixer or the store
    };
    for (const Case& c : cases) {
        s->SetVolume(c.v, c.group, false);
        EXPECT_FLOAT_EQ(Db(*s, c.param), c.db) << c.param << " " << c.v;
        float cur = c.group == AudioGroup::UI ? s->UIVolume() : c.group == AudioGroup::Effect ? s->EffectVolume() : s->BackgroundVolme();
        EXPECT_FLOAT_EQ(cur, c.cur) << c.param << " " << c.v;
    }
    EXPECT_FALSE(prefs.HasKey("UiVolume"));
    EXPECT_FALSE(prefs.HasKey("EffectVolume"));

    // Saved values and defaults by group; All has neither.
    s->SetVolume(0.3f, AudioGroup::Effect, true);
    EXPECT_FLOAT_EQ(s->GetPrefsVolume(AudioGroup::Effect), 0.3f);
    // UI has no saved value after DeleteAll, so its default comes back, although the last case has
    // left its current volume at 0.
    EXPECT_FLOAT_EQ(s->GetPrefsVolume(AudioGroup::UI), 0.8f);
    // -1 lies outside the volume range and tells the caller that there is no value.
    EXPECT_FLOAT_EQ(s->GetPrefsVolume(AudioGroup::All), -1.0f);
    // The default is read from this field, so changing it shows at once without touching the
    // store.
    s->backgroundVolme = 0.6f;
    EXPECT_FLOAT_EQ(s->GetDefaultVolume(AudioGroup::Background), 0.6f);
    EXPECT_FLOAT_EQ(s->GetDefaultVolume(AudioGroup::All), -1.0f);

    // Without a mixer nothing changes.
    s->mixer.reset();
    // Asks for storing as well, to show that without a mixer neither the current volume nor the
    // saved one moves.
    s->SetVolume(0.9f, AudioGroup::Effect, true);
    EXPECT_FLOAT_EQ(s->EffectVolume(), 0.3f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("EffectVolume"), 0.3f);
}

TEST_F(SoundManagerTest, AStoredVolumeIsAppliedOnTheNextRunsFirstFrame) {
    engine::AudioSystem::SetBackend(nullptr);  // headless: the null back-end
    SoundManager* s = Make();
    Frames(1);
    s->SetVolume(0.3f, AudioGroup::Background, true);
    // A saved 0 must not be taken for a missing value: the next run has to come back at -50 dB and
    // not at the default.
    s->SetVolume(0.0f, AudioGroup::Effect, true);
    s->SetVolume(0.6f, AudioGroup::UI, false);  // this one is not kept
    NextRun();

    SoundManager* next = Make();
    // The new manager's mixer starts at 0 dB until its first frame reads the store.
    EXPECT_FLOAT_EQ(Db(*next, "BackgroundVolume"), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(next->BackgroundVolme(), 0.3f);
    EXPECT_FLOAT_EQ(Db(*next, "BackgroundVolume"), -35.0f);
    EXPECT_FLOAT_EQ(Db(*next, "EffectVolume"), -50.0f);
    // The 0.6 was never stored, so the 0.8 that the first run saved on its first frame is what
    // returns.
    EXPECT_FLOAT_EQ(next->UIVolume(), 0.8f);
    // The source's own volume is 1, so its gain is that of the mixer group alone: -35 dB, a factor
    // of about 0.018.
    EXPECT_NEAR(next->backgroundTeller->effectiveGain(), engine::AudioMixer::DbToLinear(-35.0f), 1e-6f);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(gameLog.empty());
}

TEST_F(SoundManagerTest, ClipsAreCachedUntilASceneLoadsAndAMissingOneIsReportedOnce) {
    SoundManager* s = Make();
    auto clip = s->GetClip("Audio/Swiping");
    ASSERT_NE(clip, nullptr);
    // The same pointer shows that the clip came from the cache and was not loaded a second time.
    EXPECT_EQ(s->GetClip("Audio/Swiping"), clip);
    EXPECT_EQ(s->effclips.size(), 1u);

    EXPECT_EQ(s->GetClip("Audio/Nothing"), nullptr);
    s->PlayEffectOneShot("Audio/Nothing");
    s->PlayMusic("Audio/Nothing", true);
    // Three requests for the missing path leave one line, because GetClip remembers it and returns
    // null without another look-up.
    ASSERT_EQ(gameLog.size(), 1u);
    EXPECT_NE(gameLog[0].find("没有找到音效Audio/Nothing"), std::string::npos) << gameLog[0];
    EXPECT_EQ(s->effclips.size(), 1u);
    // A null clip reaches the play calls above and must not start a voice.
    EXPECT_EQ(engine::AudioSystem::voiceCount(), 0);

    s->PlayEffectOneShot("Audio/Swiping");
    EXPECT_EQ(engine::AudioSystem::voiceCount(), 1);

    engine::SceneManager::Register("Next", [](engine::Scene) {});
    // Additive loading keeps the current scene and so the manager alive, while sceneLoaded is
    // still raised and empties the cache.
    engine::SceneManager::LoadScene("Next", engine::LoadSceneMode::Additive);
    Frames(2);
    EXPECT_TRUE(s->effclips.empty());
}

TEST_F(SoundManagerTest, MusicFadesOutSwitchesAndFadesBackIn) {
    SoundManager* s = Make();
    Frames(1);
    auto first = s->GetClip("Audio/Swiping");
    auto second = s->GetClip("Audio/Bgm");
    s->PlayBGaudio(first, true);
    s->fadeTime = 0.5f;  // steps of 0.25 s: every value exact
    s->FadeMusic(second, false);
    EXPECT_TRUE(s->fadeRoutine.isRunning());
    // Read before a frame has run: the fade sets its first volume, 1, inside the FadeMusic call.
    std::vector<float> volumes{s->backgroundTeller->volume()};
    std::vector<bool> switched{s->backgroundTeller->clip() == second};
    for (int i = 0; i < 8; ++i) {
        engine::Application::RunFrames(1, 0.25f);
        volumes.push_back(s->backgroundTeller->volume());
        switched.push_back(s->backgroundTeller->clip() == second);
    }
    // On the way down t is 0.5, 0.25 and 0. The next frame takes it to -0.25, which switches the
    // clip at volume 0. On the way up t is -0.25, 0, 0.25 and 0.5, giving 0, 0, 0.5 and 1, and one
    // more frame ends the fade.
    EXPECT_EQ(volumes, (std::vector<float>{1.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.5f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(switched, (std::vector<bool>{false, false, false, true, true, true, true, true, true}));
    EXPECT_FALSE(s->backgroundTeller->loop());
    EXPECT_FALSE(s->fadeRoutine.isRunning());
    // The fade clears the handle when it ends, so it is empty and not merely stopped.
    EXPECT_FALSE(s->fadeRoutine.valid());
}

TEST_F(SoundManagerTest, AFadeWithoutFadeTimeSwitchesAtOnceAndDisablingEndsAFadeAtFullVolume) {
    SoundManager* s = Make();
    auto clip = s->GetClip("Audio/Bgm");
    // Zero, a negative time and NaN all have to take the path without a fade, since the volume is
    // computed by dividing by this value.
    for (float t : {0.0f, -1.0f, NAN}) {
        s->fadeTime = t;
        // Puts the other clip on first, so that the switch can be seen in each round.
        s->PlayBGaudio(s->GetClip("Audio/Swiping"), true);
        s->FadeMusic("Audio/Bgm", true);
        EXPECT_EQ(s->backgroundTeller->clip(), clip) << t;
        EXPECT_FLOAT_EQ(s->backgroundTeller->volume(), 1.0f) << t;
        EXPECT_FALSE(s->fadeRoutine.isRunning()) << t;
    }

    s->fadeTime = 0.2f;
    s->FadeMusic(s->GetClip("Audio/Swiping"), true);
    // Keeps the handle of the first fade, because the next FadeMusic overwrites fadeRoutine.
    auto older = s->fadeRoutine;
    Frames(2);
    s->FadeMusic(clip, true);  // a second fade runs beside the first; the handle is the newer
    EXPECT_TRUE(older.isRunning());
    EXPECT_TRUE(s->fadeRoutine.isRunning());
    Frames(1);
    // Without a lowered volume at this point, the check for full volume after disabling would
    // prove nothing.
    ASSERT_LT(s->backgroundTeller->volume(), 1.0f);
    s->SetEnabled(false);
    EXPECT_FLOAT_EQ(s->backgroundTeller->volume(), 1.0f);
    EXPECT_FALSE(s->fadeRoutine.isRunning());
    // fadeRoutine no longer names this fade; OnDisable finds it in its list of running ones.
    EXPECT_FALSE(older.isRunning());
    // Ten more frames would show a fade that still writes the volume.
    Frames(10);
    EXPECT_FLOAT_EQ(s->backgroundTeller->volume(), 1.0f);
}

TEST_F(SoundManagerTest, RandomNextMusicAvoidsThePlayingClipAndDoesNothingWithoutMusic) {
    SoundManager* s = Make();
    s->fadeTime = 0.0f;  // switches at once
    s->RandomNextMusic();
    EXPECT_EQ(s->backgroundTeller->clip(), nullptr);

    auto a = s->GetClip("Audio/Swiping");
    s->music = {a};
    s->RandomNextMusic();
    EXPECT_EQ(s->backgroundTeller->clip(), a);
    // With one clip the step onward is (0 + 1) % 1 = 0, so the same clip is chosen again instead
    // of an index past the end.
    s->RandomNextMusic();  // the only clip again
    EXPECT_EQ(s->backgroundTeller->clip(), a);
    EXPECT_TRUE(s->backgroundTeller->loop());

    auto b = s->GetClip("Audio/Bgm");
    // With two clips the result does not depend on the draw: drawing the playing one moves on to
    // the other, so the loop holds for any random sequence.
    s->music = {a, b};
    for (int i = 0; i < 6; ++i) {
        auto before = s->backgroundTeller->clip();
        s->RandomNextMusic();
        EXPECT_NE(s->backgroundTeller->clip(), before);
    }
}

TEST_F(SoundManagerTest, PlaySoundPlaysOnDisableOrEnableAsOneShotOrMusic) {
    SoundManager* s = Make();
    auto clip = s->GetClip("Audio/Bgm");
    engine::GameObject* go = engine::GameObject::Create("Button");
    // Inactive while the component is added, so that its clip is set before it is first enabled.
    go->SetActive(false);
    auto* p = go->AddComponent<PlaySound>();
    p->clip = clip;
    go->SetActive(true);
    // Enabling alone plays nothing, as enablePlay is off by default.
    EXPECT_EQ(engine::AudioSystem::voiceCount(), 0);
    go->SetActive(false);  // disable = true by default: a one-shot
    EXPECT_EQ(engine::AudioSystem::voiceCount(), 1);
    EXPECT_EQ(s->backgroundTeller->clip(), nullptr);

    // Turns the triggers round: from here on enabling plays the clip, as looping background music
    // instead of a one-shot.
    p->disable = false;
    p->enablePlay = true;
    p->bgMusic = true;
    go->SetActive(true);
    EXPECT_EQ(s->backgroundTeller->clip(), clip);
    EXPECT_TRUE(s->backgroundTeller->loop());
    EXPECT_TRUE(s->backgroundTeller->isPlaying());

    // Without a sound manager nothing plays and none is made.
    engine::Object::DestroyImmediate(&s->gameObject());
    go->SetActive(false);
    // enablePlay is still set, so both switching on and switching off now ask for a sound manager
    // that is gone.
    p->disable = true;
    go->SetActive(true);
    go->SetActive(false);
    EXPECT_EQ(engine::Object::FindObjectOfType<AudioManager>(), nullptr);
}

TEST_F(SoundManagerTest, TheShippedMixerAndSoundsLoad) {
    // Leaves the temporary assets for the game's own resources, so this test needs them in place.
    // TearDown puts the old root back.
    engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    auto mixer = engine::AudioMixer::Load(AudioManager::kMixerPath);
    ASSERT_NE(mixer, nullptr);
    for (const char* p : {"EffectVolume", "UiVolume", "BackgroundVolume"}) {
        float db = 1.0f;
        // The mixer must know the three parameter names that the volumes are written to; an
        // unknown one makes GetFloat return false.
        EXPECT_TRUE(mixer->GetFloat(p, db)) << p;
    }
    EXPECT_FALSE(mixer->FindMatchingGroups("UI").empty());
    EXPECT_FALSE(mixer->FindMatchingGroups("Master/Background").empty());
    for (const char* path : {"Audio/Swiping", "Audio/Sound_CastleBuff_KuangBao_01", "Audio/FlyZuanShi_01",
                             "Audio/kaikuang_cry", "Audio/kaikuang_huode", "Audio/kaikuang_smile",
                             "Audio/kaikuang_xiagou", "Audio/Music_Main"}) {
        auto clip = engine::AudioClip::Load(path);
        ASSERT_NE(clip, nullptr) << path;
        // A clip object alone is not enough: the file must also have been decoded into samples.
        EXPECT_TRUE(clip->hasSamples()) << path;
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace

namespace {

TEST_F(SoundManagerTest, TheSoundScriptCommandSetsAndKeepsAVolumeAndRefusesBadLines) {
    SoundManager* s = Make();
    Frames(1);
    s->RunCommand("SetVolume UI 0.5");
    EXPECT_FLOAT_EQ(s->UIVolume(), 0.5f);
    EXPECT_FLOAT_EQ(engine::Preferences::Shared().GetFloat("UiVolume"), 0.5f);
    s->RunCommand("Volumes");
    // Shows the volume and the mixer's value side by side: 0.5 * 50 - 50 = -25 dB.
    EXPECT_NE(gameLog.back().find("界面 0.50 (-25.0 dB)"), std::string::npos) << gameLog.back();
    // Drops the "Volumes" line, so that the count below covers the bad lines alone.
    gameLog.clear();
    // These fail in turn on an unknown group, a missing value, a value that is no number, a word
    // too many, an unknown command and an empty line. One error apiece makes six, and the volume
    // stays at 0.5.
    for (const char* bad : {"SetVolume Music 0.5", "SetVolume UI", "SetVolume UI half", "SetVolume UI 0.5 x", "Louder", ""})
        s->RunCommand(bad);
    EXPECT_EQ(gameLog.size(), 6u);
    EXPECT_FLOAT_EQ(s->UIVolume(), 0.5f);
}

}  // namespace
