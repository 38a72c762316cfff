#pragma once
// The two bonus balls that fly over the mine now and then along designer paths: the diamond
// ball offers diamonds for a watched advert (a few a day), the mining ball opens the hook mining
// game. Each waits a cool-down between flights; while one flies the other waits.
#include <any>
#include <cstdint>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine
class ADButton;

class HotBallBase : public engine::Behaviour {
public:
    struct Path {
        std::vector<engine::Vector3> pos;  // in the local space of region
        float speed = 100.0f;              // world units per second
    };

    std::vector<Path> paths;
    engine::Ref<engine::RectTransform> region;
    float cd = 30.0f;
    float duration = 10.0f;
    engine::Ref<engine::Button> btn;
    engine::Ref<HotBallBase> otherHotBall;
    std::vector<engine::Vector3> temp;
    float t = 0.0f;
    float pathTime = 0.0f;
    bool stop = false;

    void Begin();
    void Stop(bool value) { stop = value; }
    void Clear() { flying_ = false; }
    void OnComplate();
    bool Flying() const { return flying_; }
    // Catmull-Rom through the points, at a fraction of the path's time; lengths are the
    // segments' lengths in x and y (Lengths).
    static std::vector<float> Lengths(const std::vector<engine::Vector3>& points);
    static engine::Vector3 PathPoint(const std::vector<engine::Vector3>& points, const std::vector<float>& lengths,
                                     float fraction);

protected:
    void OnEnable() override;
    void Update() override;
    virtual bool CanStart() const;
    virtual void OnEnabled() {}
    void Play();

private:
    bool flying_ = false;
    float flown_ = 0.0f;
    std::vector<float> segments_;
};

class HotBall : public HotBallBase {
public:
    static constexpr int kMinLevel = 14;
    static constexpr const char* kAdKey = "video_HotBallAward";
    std::vector<std::int32_t> diamonds{20, 30, 50};
    bool showing = false;

    void Check();
    void OnAD();

protected:
    bool CanStart() const override;
    void OnEnabled() override { Check(); }
    void Update() override;

private:
    float lastCheck_ = -1.0f;
};

class GameHotBall : public HotBallBase {
public:
    void OnBtn();
};

class HotBallAwardPanel : public BaseUI {
public:
    engine::Ref<ADButton> btn;
    engine::Ref<engine::Text> diamondText;
    std::int32_t diamond = 0;
    int level = 0;
    int historyHighestUnlockLevel = 0;

    void OnADComplate(bool watched);

protected:
    void OnShow(const std::any& arg) override;
};

// The layer the balls fly in (shown by the home screen over the mine).
class HotBallLayer : public BaseUI {
public:
    engine::Ref<HotBall> hotBall;
    engine::Ref<GameHotBall> gameHotBall;
};
