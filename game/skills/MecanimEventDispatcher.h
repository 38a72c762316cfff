#pragma once
// Relays an animator's state changes (enter, exit, each new loop) to the listeners registered
// for that animator, and puts back the parameters named in resetParams after the enter
// callbacks, so listeners cannot leave them changed.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"

class IMecanimEventListener {
public:
    virtual ~IMecanimEventListener() = default;
    virtual void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) = 0;
    virtual void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) = 0;
    virtual void OnStateLoop(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) = 0;
};

// Listeners by animator, held by handle so a destroyed animator leaves only a dead entry that
// the next change sweeps away.
class MecanimEventManager {
public:
    static void AddListener(engine::Animator* animator, IMecanimEventListener* listener);
    static void RemoveListener(engine::Animator* animator, IMecanimEventListener* listener);
    // The animator's list, or null.
    static const std::vector<IMecanimEventListener*>* GetListeners(const engine::Animator* animator);
    static void Clear();

private:
    struct Entry {
        engine::Ref<engine::Animator> animator;
        std::vector<IMecanimEventListener*> listeners;
    };
    static std::vector<Entry>& listenerMap();
};

class MecanimEventDispatcher : public engine::StateMachineBehaviour {
public:
    static inline int IgnoreHash = 0;

    engine::AnimatorStateInfo lastStateInfo;
    int lastLoopCount = 0;
    std::vector<engine::AnimatorParameter> parameters;
    std::vector<std::string> resetParams;
    std::unordered_map<int, int> tempIntMap;
    std::unordered_map<int, float> tempFloatMap;
    std::unordered_map<int, bool> tempBoolMap;
    std::vector<IMecanimEventListener*> eventListenerList;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

private:
    void TakeListeners(const engine::Animator& animator);
};
