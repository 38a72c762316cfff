#pragma once
// Clip animation on an object: named clips played one at a time (with a queue), each advancing
// by the scaled frame time in Update, sampling its curves and firing its events as its time
// passes them. A Once clip stops at its end (its last pose stays), Loop and PingPong go on,
// ClampForever holds the end and keeps "playing".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

enum class QueueMode { CompleteOthers, PlayNow };

struct AnimationClipState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float time = 0.0f;
    float speed = 1.0f;
    bool enabled = false;
    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
};

class Animation : public Behaviour {
public:
    Animation() = default;
    Animation(const Animation& o);

    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The state of a clip by name (null when there is none).
    AnimationClipState* operator[](std::string_view name);
    const AnimationClipState* operator[](std::string_view name) const;
    // The default clip (the first added unless set).
    const std::string& clip() const { return defaultClip_; }
    void SetClip(std::string name) { defaultClip_ = std::move(name); }
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool v) { playAutomatically_ = v; }

    // Plays from the start; false (logged) when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // After what plays now ends (CompleteOthers) or at once (PlayNow).
    bool PlayQueued(std::string_view name, QueueMode mode = QueueMode::CompleteOthers);
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Steps now (Update does this each frame).
    void Advance(float dt);

protected:
    void Start() override;
    void Update() override;

private:
    void Begin(AnimationClipState& s);
    void Fire(const AnimationClipState& s, float from, float to);

    std::vector<AnimationClipState> states_;
    std::vector<std::string> queue_;
    std::string defaultClip_;
    std::string playing_;
    bool playAutomatically_ = true;
};

} // namespace engine
