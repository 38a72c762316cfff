#pragma once
// A timed effect that shakes a camera along curves: every frame, just before cameras cull, the
// offset of this shake replaces its previous one in the camera's view matrix, so other changes to
// the view (the battle shear) and camera moves stay. When the camera's last shake ends its own
// view comes back: the sheared one for a battle camera, the plain one otherwise.
#include <vector>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "skills/EffectBase.h"

class CameraShake : public EffectBase {
public:
    enum class Space { World = 0, Self = 1 };

    engine::Ref<engine::Camera> camera;
    Space space = Space::World;
    engine::Vector3 positionForce{0.0f, 4.0f, 0.0f};
    engine::AnimationCurve positionCurve = DefaultPositionCurve();
    engine::Vector3 rotationForce;
    engine::AnimationCurve rotationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float runTime = 0.0f;
    engine::Matrix4x4 lastOffset = engine::Matrix4x4::identity;
    bool isModify = false;

    static inline int refCount = 0;
    static inline engine::Matrix4x4 localToWorldMatrix = engine::Matrix4x4::identity;

    CameraShake();
    CameraShake(const CameraShake& o);
    ~CameraShake() override;

    void Shake();
    void RunCurve(float t);
    void SetTargetShakePhase(engine::Vector3 pos, engine::Vector3 rot);
    void CompleteShake();

    static engine::AnimationCurve DefaultPositionCurve();
    static const std::vector<CameraShake*>& shakes() { return shakes_; }
    // Runs every active shake (the pre-cull handler; tests call it directly).
    static void ShakeAll();

protected:
    void OnInitialize() override;
    void OnEnter() override;
    void OnStay(float selfTime) override;
    void OnExit() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override { camera = map.Map(camera); }

private:
    void Join();
    void Leave();
    static void InstallHandler();

    // Raw pointers, removed in Leave (also on destruction), so never stale.
    static inline std::vector<CameraShake*> shakes_;
};
