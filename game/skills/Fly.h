#pragma once
// A burst of reward icons: they spring out of a point in random directions, pause, then turn
// toward the destination (a counter) and are handed back to the pool when they arrive.
#include <vector>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/pool/GameObjectPool.h"

class Fly : public engine::Behaviour {
public:
    struct FlyData {
        engine::Ref<engine::Transform> _flyObj;
        engine::Vector3 _endPos;
        float _randomAngle = 0.0f;
        engine::Vector2 _toTargetDir;
        Fly* _fly = nullptr;
        float _randomSpeed = 0.0f;
        float _randomWait = 0.0f;
        engine::Vector3 right = engine::Vector3::right;
        float t = 0.0f;
        float t2 = 0.0f;

        // One frame of flight.
        void Step(float dt);
    };

    engine::Vector2 _randomWait{0.0f, 0.4f};
    engine::Vector2 _randomAngle{-180.0f, 180.0f};
    engine::Vector2 _randomSpeed{100.0f, 200.0f};
    engine::AnimationCurve _curve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float _boomTime = 0.2f;
    float _deadDistance = 1.0f;
    bool rotate = false;
    float count = 10.0f;
    engine::Ref<engine::GameObject> template_;  // "template" in data
    engine::Vector3 _startPos;
    engine::Vector3 _endPos;

    Fly() = default;
    // The pool and the items in flight belong to one object: a copy starts without them.
    Fly(const Fly& o);

    void Play(engine::Vector3 startPos, engine::Vector3 endPos);
    void Kill();
    const std::vector<FlyData>& flyDatas() const { return _flyDatas; }

protected:
    void Awake() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override { template_ = map.Map(template_); }

private:
    void StartOne();

    GameObjectPool pool;
    std::vector<FlyData> _flyDatas;
};
