/*
 * Lays a moving offset over a camera's view matrix and takes it out again at the end. Entering
 * puts the shake in the static list, each stay stores the script time, and the pre-cull handler
 * evaluates the curves at that time and writes the view. The count and the pose matrix are static,
 * so overlapping shakes build on each other's last write. Exit, disabling and a run-out time all
 * end in CompleteShake.
 */
#include "skills/CameraShake.h"

#include <algorithm>

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "skills/CameraControl.h"
#include "skills/CameraConvert.h"

using engine::Matrix4x4;
using engine::Vector3;

// Five fading peaks with a return to zero after each: 0.1 gives 1, 0.3 gives 0.8, 0.9 gives 0.2,
// and the last key at 1.0 brings the offset back to 0.
engine::AnimationCurve CameraShake::DefaultPositionCurve() {
    engine::AnimationCurve c;
    const float values[] = {0, 1, 0, 0.8f, 0, 0.6f, 0, 0.4f, 0, 0.2f, 0};
    for (int i = 0; i < 11; ++i) c.AddKey(static_cast<float>(i) * 0.1f, values[i]);
    return c;
}

CameraShake::CameraShake() { InstallHandler(); }

CameraShake::CameraShake(const CameraShake& o)
    : EffectBase(o),
      camera(o.camera),
      space(o.space),
      positionForce(o.positionForce),
      positionCurve(o.positionCurve),
      rotationForce(o.rotationForce),
      rotationCurve(o.rotationCurve),
      lastOffset(o.lastOffset) {
    InstallHandler();
}

// OnDisable (which runs before any destruction) has completed the shake already.
CameraShake::~CameraShake() { Leave(); }

// The function-local static is initialised once, so the handler is added once however many shakes
// are built.
void CameraShake::InstallHandler() {
    static const bool installed = [] {
        engine::Camera::onPreCull().Add([](engine::Camera&) { ShakeAll(); });
        return true;
    }();
    (void)installed;
}

void CameraShake::ShakeAll() {
    // Backwards: a shake that completes leaves the list by swapping in one already run.
    for (size_t i = shakes_.size(); i-- > 0;) {
        if (i < shakes_.size()) shakes_[i]->Shake();
    }
}

void CameraShake::Join() {
    if (std::find(shakes_.begin(), shakes_.end(), this) == shakes_.end()) shakes_.push_back(this);
}

void CameraShake::Leave() {
    auto it = std::find(shakes_.begin(), shakes_.end(), this);
    if (it == shakes_.end()) return;
    *it = shakes_.back();
    shakes_.pop_back();
}

void CameraShake::OnInitialize() { lastOffset(2, 2) = -1.0f; }

void CameraShake::OnEnter() {
    if (camera) Join();
}

void CameraShake::OnStay(float selfTime) { runTime = selfTime; }

void CameraShake::OnExit() { CompleteShake(); }

void CameraShake::OnDisable() {
    EffectBase::OnDisable();
    CompleteShake();
}

void CameraShake::Shake() {
    RunCurve(runTime);
    if (runTime >= duration) CompleteShake();
}

void CameraShake::RunCurve(float t) {
    const float n = duration > 0.0f ? t / duration : 1.0f;
    Vector3 force = positionForce;
    if (space == Space::Self) {
        const engine::Camera* main = engine::Camera::main();
        if (!main) main = camera.Get();
        if (main) force = main->transform().TransformDirection(force);
    }
    SetTargetShakePhase(force * positionCurve.Evaluate(n), rotationForce * rotationCurve.Evaluate(n));
}

void CameraShake::SetTargetShakePhase(Vector3 pos, Vector3 rot) {
    engine::Camera* cam = camera.Get();
    if (!cam) return;
    const engine::Transform& t = cam->transform();
    // The first write of a run counts this shake, once. The pose is taken afresh only when no
    // other shake is counted; otherwise the matrix must stay the pose the present view was written
    // with.
    if (!isModify) {
        if (refCount <= 0) localToWorldMatrix = t.localToWorldMatrix();
        ++refCount;
        isModify = true;
    }
    const Matrix4x4 s = Matrix4x4::TRS(pos, engine::Quaternion::Euler(rot), Vector3(1.0f, 1.0f, -1.0f));
    const Matrix4x4 view = cam->worldToCameraMatrix();
    // The last two factors swap the pose inside view for the current one, so the shake follows a
    // moving camera. On the left, the inverse strips this shake's previous offset before s goes
    // in. Both s and the starting lastOffset flip z, so the flips cancel and a zero offset changes
    // nothing.
    cam->SetWorldToCameraMatrix(s * lastOffset.inverse() * view * localToWorldMatrix * t.worldToLocalMatrix());
    localToWorldMatrix = t.localToWorldMatrix();
    lastOffset = s;
}

void CameraShake::CompleteShake() {
    engine::Camera* cam = camera.Get();
    const bool joined = std::find(shakes_.begin(), shakes_.end(), this) != shakes_.end();
    // Completed already (the exit, then the disabling that follows it), or never started.
    if (!cam || (!joined && !isModify)) {
        // A camera gone mid-shake still gives its count back, or no later shake would restore.
        if (isModify) refCount = std::max(0, refCount - 1);
        isModify = false;
        Leave();
        return;
    }
    // A zero phase brings lastOffset back to the plain z flip, ready for another run. It also
    // counts a shake that joined but never wrote, so the decrement below has its matching
    // increment.
    SetTargetShakePhase(Vector3::zero, Vector3::zero);
    Leave();
    isModify = false;
    refCount -= 1;
    if (refCount > 0) return;
    refCount = 0;
    cam->ResetWorldToCameraMatrix();
    // The camera's own view, not the plain one: a battle camera keeps its shear.
    if (CameraControl* control = cam->GetComponent<CameraControl>()) {
        control->SetWorldToCameraMatrix();
        control->change = true;
    } else if (CameraConvert* convert = cam->GetComponent<CameraConvert>()) {
        convert->SetWorldToCameraMatrix();
    }
}
