// Mixer groups and parameters, sources and one-shots over frames, clip loading.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "TestSupport.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Time.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"

using namespace engine;

namespace {

struct Recorder : AudioBackend {
    // Not owned: the log must outlive the recorder.
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    const char* name() const override { return "recorder"; }
    void Start(int, const std::shared_ptr<const AudioClip>& clip, double, float gain, float, bool loop) override {
        log->push_back("start " + clip->name() + (loop ? " loop" : "") + " " + std::to_string(std::lround(gain * 100)));
    }
    void Stop(int) override { log->push_back("stop"); }
    void SetPaused(int, bool p) override { log->push_back(p ? "pause" : "resume"); }
    void SetGain(int, float gain, float) override { log->push_back("gain " + std::to_string(std::lround(gain * 100))); }
};

// Runs each test with one source and a recorder as back-end, so that log shows in order what the
// back-end was told.
class AudioTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // In place before the source exists, so nothing the source starts is missed.
        AudioSystem::SetBackend(std::make_unique<Recorder>(&log));
        source = GameObject::Create("SoundManager")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Done last: stops sent during the base teardown still reach log, and the recorder is gone
        // before log is destroyed.
        AudioSystem::SetBackend(nullptr);
    }
    std::vector<std::string> log;
    AudioSource* source = nullptr;
};

// Builds a 16-bit PCM WAV in memory with a 44-byte header, numbers in little-endian order.
// Wav(22050, 1, 22050) holds 44100 data bytes, one second of sound.
std::vector<uint8_t> Wav(int frames, int channels, int rate) {
    std::vector<uint8_t> b;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { b.push_back(static_cast<uint8_t>(v)); b.push_back(static_cast<uint8_t>(v >> 8)); };
    uint32_t data = static_cast<uint32_t>(frames * channels * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The size field leaves out itself and the tag before it: 44 - 8 = 36 header bytes plus the
    // data.
    u32(36 + data);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    u32(data);
    // The cast wraps past 65535, which is harmless here; the samples only have to be there.
    for (uint32_t i = 0; i < data / 2; ++i) u16(static_cast<uint16_t>(i * 37));
    return b;
}

TEST_F(AudioTest, MixerGroupsMatchByPathAndParametersSetTheirGroupsVolume) {
    auto mixer = AudioMixer::FromJson(nlohmann::json::parse(R"({
        "groups": ["Master", "Master/Background", "Master/UI", "Master/Effect"],
        "parameters": {"BackgroundVolume": "Master/Background", "UiVolume": "Master/UI",
                       "EffectVolume": "Master/Effect", "Bad": 3}})"),
                                      "R_T_AudioMixer");
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(errors.size(), 1u);  // "Bad" names no group
    auto ui = mixer->FindMatchingGroups("UI");
    ASSERT_EQ(ui.size(), 1u);
    EXPECT_EQ(ui[0]->path(), "Master/UI");
    EXPECT_EQ(mixer->FindMatchingGroups("Master/Background")[0]->name(), "Background");
    // The group itself and the three under it.
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 4u);
    EXPECT_TRUE(mixer->FindMatchingGroups("Music").empty());

    EXPECT_TRUE(mixer->SetFloat("UiVolume", -25.0f));
    float db = 0;
    EXPECT_TRUE(mixer->GetFloat("UiVolume", db));
    EXPECT_FLOAT_EQ(db, -25.0f);
    // 10^(-25/20) is 0.0562; Master is still at 0 dB.
    EXPECT_NEAR(ui[0]->gain(), 0.0562f, 1e-4f);
    EXPECT_FALSE(mixer->SetFloat("Volume", 0.0f));
    EXPECT_FALSE(mixer->SetFloat("UiVolume", NAN));
    mixer->FindGroup("Master")->SetVolumeDb(-6.0206f);  // a parent halves its children
    // Effect itself is at 0 dB, so the half comes from Master alone.
    EXPECT_NEAR(mixer->FindGroup("Master/Effect")->gain(), 0.5f, 1e-4f);

    source->SetOutputAudioMixerGroup(ui[0]);
    // Without that hold the next line would read a destroyed group.
    mixer.reset();  // the source keeps its mixer alive
    EXPECT_EQ(source->outputAudioMixerGroup()->path(), "Master/UI");
}

TEST_F(AudioTest, PlayRunsInRealTimeLoopsAndOneShotsOverlap) {
    auto music = std::make_shared<AudioClip>("Audio/Bgm", 1.0f);
    auto swipe = std::make_shared<AudioClip>("Audio/Swiping", 0.2f);
    source->SetClip(music);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(swipe);
    source->PlayOneShot(swipe, 0.5f);
    EXPECT_EQ(AudioSystem::voiceCount(), 3);
    // The third start shows the scale 0.5 as 50, and one-shots carry no loop mark.
    EXPECT_EQ(log, (std::vector<std::string>{"start Audio/Bgm loop 100", "start Audio/Swiping 100", "start Audio/Swiping 50"}));
    Time::SetTimeScale(0.0f);  // a paused game still sounds
    // At 30 frames a second this is 0.233 s, past the 0.2 s one-shots, so only the looping clip is
    // left.
    Frames(7);
    EXPECT_EQ(AudioSystem::voiceCount(), 1);
    Frames(30);
    EXPECT_TRUE(source->isPlaying());
    // 37 frames are 1.233 s, which wraps once round the 1 s clip to 0.233 s.
    EXPECT_NEAR(source->time(), 37.0f / 30.0f - 1.0f, 1e-3f);

    source->SetLoop(false);
    source->Play();  // restarts
    // One frame more than the clip's 30, so rounding in the summed frame times can't leave it just
    // short of the end.
    Frames(31);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioSystem::voiceCount(), 0);
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioTest, VolumeMuteMixerChangesReachTheBackEndAndDisablingStops) {
    auto mixer = std::make_shared<AudioMixer>("m");
    // Makes both "Master" and "Master/Background", so the lookup below finds its group.
    mixer->ExposeVolume("BackgroundVolume", "Master/Background");
    source->SetOutputAudioMixerGroup(mixer->FindGroup("Master/Background"));
    source->SetClip(std::make_shared<AudioClip>("Audio/Bgm", 5.0f));
    source->Play();
    source->SetVolume(0.5f);
    mixer->SetFloat("BackgroundVolume", -6.0206f);
    // A mixer change does not reach the source's voices by itself; the Update in this frame
    // notices it. SetVolume and SetMute go through Refresh and need no frame.
    Frames(1);
    source->SetMute(true);
    // 0.5 volume gives 50, the group's half makes it 25, and mute makes it 0.
    EXPECT_EQ(log, (std::vector<std::string>{"start Audio/Bgm 100", "gain 50", "gain 25", "gain 0"}));
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_EQ(log.back(), "stop");
    EXPECT_EQ(AudioSystem::voiceCount(), 0);

    source->SetEnabled(true);
    source->PlayOneShot(nullptr);
    EXPECT_EQ(warnings.size(), 1u);
    source->PlayOneShot(std::make_shared<AudioClip>("x", 3.0f));
    // No frame has run since the 3 s one-shot started, so only the destruction can have ended it.
    Object::DestroyImmediate(&source->gameObject());
    EXPECT_EQ(AudioSystem::voiceCount(), 0);
}

TEST_F(AudioTest, ApplicationPauseSilencesAndHoldsEverything) {
    source->SetClip(std::make_shared<AudioClip>("Audio/Bgm", 1.0f));
    source->Play();
    Frames(3);
    Application::SetPaused(true);
    // Long enough to finish the 1 s clip if its clock still ran; the time must stay at the 3
    // frames played before.
    Frames(30);
    EXPECT_NEAR(source->time(), 3.0f / 30.0f, 1e-4f);
    EXPECT_EQ(log.back(), "pause");
    Application::SetPaused(false);
    Frames(1);
    EXPECT_EQ(log.back(), "resume");
    // Update sees the resume before it uses the frame time, so this first frame already counts: 3
    // + 1 = 4.
    EXPECT_NEAR(source->time(), 4.0f / 30.0f, 1e-4f);
}

TEST_F(AudioTest, NullBackendReportsASilentClipOnce) {
    AudioSystem::SetBackend(nullptr);
    auto clip = std::make_shared<AudioClip>("Audio/Sound_CastleBuff_KuangBao_01", 0.5f);
    // The reported names last for the whole process, so the count of one needs a clip name that no
    // earlier test has played on the null back-end.
    source->PlayOneShot(clip);
    source->PlayOneShot(clip);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("KuangBao"), std::string::npos);
}

TEST_F(AudioTest, ClipsLoadFromWavFilesByPath) {
    mktest::TempDir dir;
    std::filesystem::create_directories(dir / "Audio");
    auto bytes = Wav(22050, 1, 22050);
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir / "Audio/Swiping.wav", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // 30 of the 44 header bytes remain, so SDL has no data to find.
    bytes.resize(30);  // cut inside the header
    std::ofstream(dir / "Audio/Broken.wav", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    auto old = Resources::root();
    Resources::SetRoot(dir.path());

    auto clip = AudioClip::Load("Audio/Swiping");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 1.0f, 1e-4f);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_TRUE(clip->hasSamples());
    EXPECT_EQ(AudioClip::Load("Audio/Swiping"), clip);  // cached
    EXPECT_NE(AudioClip::Load("audio/swiping"), nullptr);  // names match without case
    EXPECT_EQ(AudioClip::Load("Audio/Missing"), nullptr);
    // A missing clip gives null without an error; the broken one below gives null and logs one.
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(AudioClip::Load("Audio/Broken"), nullptr);
    EXPECT_EQ(errors.size(), 1u);
    // The root is shared by all tests, and this one's directory is temporary.
    Resources::SetRoot(old);
}

}  // namespace

namespace {

TEST_F(AudioTest, SdlBackendMixesOnTheDummyDevice) {
    // This replaces the recorder, so the test reads the source's state instead of log.
    if (!AudioSystem::UseSdlBackend()) GTEST_SKIP() << "no SDL audio driver here";
    EXPECT_STREQ(AudioSystem::backend().name(), "sdl");
    // 4410 frames of two channels at 44100 Hz last 0.1 s.
    std::vector<int16_t> pcm(4410 * 2, 1000);
    source->SetClip(AudioClip::FromPcm("tone", std::move(pcm), 2, 44100));
    source->Play();
    source->SetVolume(0.5f);
    // Two frames are 0.067 s, inside the clip; two more make 0.133 s, past its end. The voice's
    // own clock is tested, not the progress of the device.
    Frames(2);
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    EXPECT_FALSE(source->isPlaying());  // 0.1 s long
    AudioSystem::SetBackend(nullptr);
}

}  // namespace
