/*
 * Keeps the list of playing voices with their own clock and tells the back-end what changed.
 * AudioSource starts, stops and pauses voices by id; the first Start also hooks Update to the end
 * of the frame, and Update then advances positions, drops finished voices and sends new gains. The
 * clock here, not the back-end, decides when a voice has ended. All of it shares one State, which
 * is created on first use and never freed. A voice is silent at the back-end for any of three
 * reasons: its own pause, SetPaused, or the application's pause.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/core/Application.h"

namespace engine {

namespace {

struct Voice {
    int id;
    Ref<AudioSource> source;
    // Only compared, never followed: it still identifies the voices while the source is being
    // destroyed.
    const AudioSource* owner;
    std::shared_ptr<AudioClip> clip;
    // Seconds into the clip, so pitch changes how fast it grows.
    double t = 0.0;
    float volumeScale = 1.0f;
    bool oneShot = false;
    bool paused = false;
    // What the back-end was last told; Refresh and Update send only differences.
    float lastGain = -1.0f;
    float lastPitch = 1.0f;
};

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    std::vector<Voice> voices;
    // Starts at 1 because AudioSource uses 0 for no voice. Ids are not used twice, so an old id
    // can't reach a newer voice.
    int nextId = 1;
    bool hooked = false;
    bool paused = false;
    // The application's pause as Update last saw it, kept apart from paused so that ending one
    // does not undo the other.
    bool appPaused = false;
    float master = 1.0f;
    int lastFrame = 0;
};

State& S() {
    static State* s = new State();  // sources may stop from destructors at exit
    return *s;
}

// The pointer is good only until a voice is added or erased.
Voice* Find(int id) {
    for (auto& v : S().voices)
        if (v.id == id) return &v;
    return nullptr;
}

float GainOf(const Voice& v) {
    const AudioSource* s = v.source.Get();
    // Source gain 0.5, scale 0.5 and master 1 give 0.25. Without a source the voice is silent
    // until Update drops it.
    return s ? s->effectiveGain() * v.volumeScale * S().master : 0.0f;
}

void Hook() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    Application::AddHook(FramePhase::EndOfFrame, [] { AudioSystem::Update(Time::unscaledDeltaTime()); });
}

}  // namespace

void NullAudioBackend::Start(int, const std::shared_ptr<const AudioClip>& clip, double, float, float, bool) {
    // Static, so a name stays reported even when a new null back-end is set.
    static std::set<std::string> reported;
    if (clip && !clip->hasSamples() && reported.insert(clip->name()).second)
        Debug::LogWarning("Audio clip " + clip->name() + " has no sound data; it plays silently");
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    State& s = S();
    // The old back-end is told to stop while it still exists; then each voice starts on the new
    // one at its current position, so a swap does not restart the sound. Pauses are sent again
    // because Start begins running.
    for (auto& v : s.voices) s.backend->Stop(v.id);
    s.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    for (auto& v : s.voices) {
        const AudioSource* src = v.source.Get();
        if (!src) continue;
        v.lastGain = GainOf(v);
        s.backend->Start(v.id, v.clip, v.t, v.lastGain, src->pitch(), !v.oneShot && src->loop());
        if (v.paused || s.paused || s.appPaused) s.backend->SetPaused(v.id, true);
    }
}

AudioBackend& AudioSystem::backend() { return *S().backend; }

bool AudioSystem::UseSdlBackend() {
    auto b = CreateSdlAudioBackend();
    if (!b) return false;
    SetBackend(std::move(b));
    return true;
}

int AudioSystem::voiceCount() { return static_cast<int>(S().voices.size()); }

void AudioSystem::SetPaused(bool paused) {
    State& s = S();
    if (s.paused == paused) return;
    s.paused = paused;
    // Voices paused on their own stay as they are, and while the application is paused everything
    // is already held; Update sorts that out when it resumes.
    for (auto& v : s.voices)
        if (!v.paused && !s.appPaused) s.backend->SetPaused(v.id, paused);
}

bool AudioSystem::paused() { return S().paused; }
float AudioSystem::masterVolume() { return S().master; }
// Running voices get the new volume at the next Update, which finds their gain changed.
void AudioSystem::SetMasterVolume(float v) { S().master = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

int AudioSystem::Start(AudioSource& source, const std::shared_ptr<AudioClip>& clip, float volumeScale, bool oneShot) {
    Hook();
    State& s = S();
    // When a new world counts frames from the beginning, a stale high number here would make the
    // next Update clear the voice being started.
    s.lastFrame = Time::frameCount();
    Voice v;
    v.id = s.nextId++;
    v.source = Ref<AudioSource>(&source);
    v.owner = &source;
    v.clip = clip;
    v.volumeScale = volumeScale;
    v.oneShot = oneShot;
    v.lastGain = GainOf(v);
    v.lastPitch = source.pitch();
    s.voices.push_back(v);
    s.backend->Start(v.id, clip, 0.0, v.lastGain, v.lastPitch, !oneShot && source.loop());
    if (s.paused || s.appPaused) s.backend->SetPaused(v.id, true);
    return v.id;
}

void AudioSystem::StopVoice(int voice) {
    State& s = S();
    auto it = std::find_if(s.voices.begin(), s.voices.end(), [&](const Voice& v) { return v.id == voice; });
    // The voice may have run out by itself, so an unknown id is normal.
    if (it == s.voices.end()) return;
    s.backend->Stop(voice);
    s.voices.erase(it);
}

void AudioSystem::StopAll(const AudioSource& source) {
    State& s = S();
    for (auto it = s.voices.begin(); it != s.voices.end();) {
        if (it->owner == &source) {
            s.backend->Stop(it->id);
            it = s.voices.erase(it);
        } else {
            ++it;
        }
    }
}

void AudioSystem::PauseVoice(int voice, bool paused) {
    if (Voice* v = Find(voice); v && v->paused != paused) {
        v->paused = paused;
        // Under SetPaused the back-end is already held, so only the flag changes; SetPaused(false)
        // then resumes just the voices whose flag is clear.
        if (!S().paused) S().backend->SetPaused(voice, paused);
    }
}

bool AudioSystem::IsVoicePlaying(int voice) {
    Voice* v = Find(voice);
    // A pause of the whole system does not count here, only the voice's own.
    return v && !v->paused;
}

double AudioSystem::VoiceTime(int voice) {
    Voice* v = Find(voice);
    return v ? v->t : 0.0;
}

void AudioSystem::SetVoiceTime(int voice, double t) {
    Voice* v = Find(voice);
    if (!v) return;
    const AudioSource* src = v->source.Get();
    // The back-end has no seek, so the voice is stopped and started again under the same id.
    // Asking for 5 s in a 1 s clip gives 1 s, and the next Update ends the voice or wraps it to 0.
    v->t = std::clamp(t, 0.0, static_cast<double>(v->clip->length()));
    S().backend->Stop(voice);
    S().backend->Start(voice, v->clip, v->t, GainOf(*v), src ? src->pitch() : 1.0f, src && !v->oneShot && src->loop());
}

void AudioSystem::Refresh(const AudioSource& source) {
    for (auto& v : S().voices)
        if (v.owner == &source) {
            float g = GainOf(v);
            if (g != v.lastGain || source.pitch() != v.lastPitch) {
                v.lastGain = g;
                v.lastPitch = source.pitch();
                S().backend->SetGain(v.id, g, v.lastPitch);
            }
        }
}

void AudioSystem::Update(float dt) {
    State& s = S();
    // A world torn down and started again leaves nothing playing.
    if (Time::frameCount() < s.lastFrame) {
        for (auto& v : s.voices) s.backend->Stop(v.id);
        s.voices.clear();
    }
    s.lastFrame = Time::frameCount();
    // The application in the background is silent, as the device's own player would be.
    if (Application::isPaused() != s.appPaused) {
        s.appPaused = Application::isPaused();
        if (!s.paused)
            for (auto& v : s.voices)
                if (!v.paused) s.backend->SetPaused(v.id, s.appPaused);
    }
    // The negated test also catches NaN. The loop still runs with 0, so voices of destroyed
    // sources go and gain changes are sent during a pause.
    if (!(dt > 0.0f) || s.paused || s.appPaused) dt = 0.0f;
    for (auto it = s.voices.begin(); it != s.voices.end();) {
        const AudioSource* src = it->source.Get();
        if (!src) {
            s.backend->Stop(it->id);
            it = s.voices.erase(it);
            continue;
        }
        if (!it->paused) it->t += static_cast<double>(dt) * src->pitch();
        double len = it->clip->length();
        if (it->t >= len) {
            // A clip of length 0 ends here even when looping, as fmod by 0 gives NaN.
            if (!it->oneShot && src->loop() && len > 0.0) {
                // The overshoot is kept: 1.03 s into a 1 s clip becomes 0.03 s.
                it->t = std::fmod(it->t, len);
            } else {
                s.backend->Stop(it->id);
                it = s.voices.erase(it);
                continue;
            }
        }
        float g = GainOf(*it);  // mixer parameters may have moved
        if (g != it->lastGain || src->pitch() != it->lastPitch) {
            it->lastGain = g;
            it->lastPitch = src->pitch();
            s.backend->SetGain(it->id, g, it->lastPitch);
        }
        ++it;
    }
}

} // namespace engine
