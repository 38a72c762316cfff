#pragma once
// A component with an enabled flag and the per-frame and life-cycle callbacks (the MonoBehaviour
// role). Order of callbacks, each in creation order across all objects:
//   Awake     once, when the object is first active (for a loaded scene or an instantiated
//             template: all Awakes of the batch before anything else runs)
//   OnEnable  after Awake and whenever it becomes active and enabled
//   Start     once, before its first FixedUpdate/Update (next frame when created during a frame)
//   FixedUpdate, Update, (routines), LateUpdate every frame while active and enabled
//   OnDisable when it stops being active and enabled, and before OnDestroy
//   OnDestroy when destroyed, if it was ever awake
// OnApplicationPause/OnApplicationFocus/OnApplicationQuit go to every active and enabled one.
// An exception out of any callback is logged with the object's name and the frame goes on.
// The per-frame lists hold only behaviours whose class overrides that callback: the empty
// defaults below note that they ran, and the loop drops the behaviour from that list (so an
// override never calls Behaviour::FixedUpdate/Update/LateUpdate itself).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Runs the routine up to its first wait now; it is then resumed by the frame loop until it
    // ends, is stopped, or this behaviour's GameObject is deactivated or destroyed (disabling the
    // behaviour alone does not stop it). Refused (logged, invalid handle) while inactive.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();
    // Runs fn at the end of this frame (after drawing), unless this behaviour is gone by then.
    void RunAtEndOfFrame(std::function<void()> fn);

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { notOverridden_ |= kFixedUpdate; }
    virtual void Update() { notOverridden_ |= kUpdate; }
    virtual void LateUpdate() { notOverridden_ |= kLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

private:
    friend class ObjectSystem;
    friend class RoutineScheduler;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool running_ = false;      // OnEnable called, OnDisable not yet
    bool startQueued_ = false;
    bool updatable_ = false;    // running_ && started_ && not destroying: the hot-loop test
    static constexpr uint8_t kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4;
    uint8_t notOverridden_ = 0;  // per-frame callbacks found not overridden
    uint32_t listIndex_ = 0;     // slot in the list of all behaviours
    uint32_t frameSlots_[3] = {};  // slots in the FixedUpdate, Update and LateUpdate lists
    std::vector<detail::RoutineRecord*> routines_;
};

} // namespace engine
