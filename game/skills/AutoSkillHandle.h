#pragma once
// The automatic swipe: for a paid period the game swipes by itself about every 1.5 s, a one
// second zig-zag over the first living monster of the current main scene, through the same
// swipe handler as the finger, and the mine's gold output gets +1.0 while the period runs.
#include "engine/base/Vector2.h"
#include "engine/core/Ref.h"
#include "framework/core/SingletonMonoAsync.h"

class MouseTrail;
class SkillHandle;

class AutoSkillHandle : public SingletonMonoAsync<AutoSkillHandle> {
public:
    static constexpr int kPerkKey = 120;

    AutoSkillHandle() = default;
    AutoSkillHandle(const AutoSkillHandle& o)
        : SingletonMonoAsync(o), interval(o.interval), slideTime(o.slideTime), slideSpeed(o.slideSpeed),
          mouseTrail(o.mouseTrail) {}

    float interval = 0.5f;
    float slideTime = 1.0f;
    int slideSpeed = 200;
    engine::Ref<MouseTrail> mouseTrail;

    bool running() const { return running_; }
    bool Swiping() const { return touch_.active; }
    float NextTime() const { return nextTime; }

    // seconds: what is left of the period's hour.
    void Begin(float seconds);
    // One automatic swipe around screen point p, stepped once per frame from now on.
    void BeginTouch(engine::Vector2 p, SkillHandle* handle);

protected:
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    struct Touch {
        bool active = false;
        engine::Ref<SkillHandle> handle;
        int beginX = 0, beginY = 0;
        float t = 0.0f;
    };
    // One step of the running swipe; false once it has ended.
    bool StepTouch();

    float nextTime = 0.0f;
    float endTime = -10.0f;
    bool running_ = false;
    Touch touch_;
};
