/*
 * Listeners are registered per animator in one static list, and a dispatcher passes its state
 * callbacks on to those of the animator it is called with. It copies their list before each round
 * of calls. On entering a state it also saves the parameters named in resetParams, calls the
 * listeners and then writes the saved values back. New loops are noticed by comparing the whole
 * part of normalizedTime with the last one seen.
 */
#include "skills/MecanimEventDispatcher.h"

#include <algorithm>
#include <cmath>

// The list is created on first use, so it exists however early a listener registers.
std::vector<MecanimEventManager::Entry>& MecanimEventManager::listenerMap() {
    static std::vector<Entry> map;
    return map;
}

void MecanimEventManager::AddListener(engine::Animator* animator, IMecanimEventListener* listener) {
    if (!animator || !listener) return;
    auto& map = listenerMap();
    // Lookups merely skip entries whose animator is gone; this is where they leave the list.
    std::erase_if(map, [](const Entry& e) { return !e.animator; });
    for (auto& e : map)
        if (e.animator.Get() == animator) {
            // Duplicates are not filtered: a listener added twice is called twice and needs two
            // removals.
            e.listeners.push_back(listener);
            return;
        }
    map.push_back({engine::Ref<engine::Animator>(animator), {listener}});
}

void MecanimEventManager::RemoveListener(engine::Animator* animator, IMecanimEventListener* listener) {
    for (auto& e : listenerMap())
        if (e.animator && e.animator.Get() == animator) {
            // Takes out the first match only. The entry stays even when its list runs empty, so
            // GetListeners then returns an empty list and not null.
            auto it = std::find(e.listeners.begin(), e.listeners.end(), listener);
            if (it != e.listeners.end()) e.listeners.erase(it);
            return;
        }
}

const std::vector<IMecanimEventListener*>* MecanimEventManager::GetListeners(const engine::Animator* animator) {
    if (!animator) return nullptr;
    // The result points into the static list, so a later add or clear can invalidate it. Copy it
    // before calling anything that may register.
    for (const auto& e : listenerMap())
        if (e.animator && e.animator.Get() == animator) return &e.listeners;
    return nullptr;
}

void MecanimEventManager::Clear() { listenerMap().clear(); }

void MecanimEventDispatcher::TakeListeners(const engine::Animator& animator) {
    const auto* list = MecanimEventManager::GetListeners(&animator);
    // Copying lets a listener register or unregister during a callback without disturbing the loop
    // that called it. The change counts from the next event, so a listener removed in mid-round is
    // still called and must stay alive until the round ends.
    if (list) eventListenerList = *list;
    else eventListenerList.clear();
}

void MecanimEventDispatcher::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) {
    // Done before the ignore test, so loop counting starts afresh for an ignored state too.
    lastLoopCount = 0;
    lastStateInfo = info;
    if (info.shortNameHash == IgnoreHash) return;
    TakeListeners(animator);
    parameters = animator.parameters();
    tempIntMap.clear();
    tempFloatMap.clear();
    tempBoolMap.clear();
    auto reset = [this](const std::string& name) {
        return std::find(resetParams.begin(), resetParams.end(), name) != resetParams.end();
    };
    for (const auto& p : parameters) {
        if (!reset(p.name)) continue;
        const int hash = engine::Animator::StringToHash(p.name);
        switch (p.type) {
        case engine::AnimatorParameterType::Float: tempFloatMap[hash] = animator.GetFloat(p.name); break;
        case engine::AnimatorParameterType::Int: tempIntMap[hash] = animator.GetInteger(p.name); break;
        case engine::AnimatorParameterType::Bool: tempBoolMap[hash] = animator.GetBool(p.name); break;
        // Triggers are not saved, so naming one in resetParams has no effect.
        case engine::AnimatorParameterType::Trigger: break;
        }
    }
    for (IMecanimEventListener* l : eventListenerList) l->OnStateEnter(animator, info, layer);
    // Restores only what was saved, each value from the map of its own type. If speed was 1.5 and
    // a listener set it to 9, it reads 1.5 again after this loop.
    for (const auto& p : parameters) {
        const int hash = engine::Animator::StringToHash(p.name);
        if (auto it = tempFloatMap.find(hash); it != tempFloatMap.end() && p.type == engine::AnimatorParameterType::Float)
            animator.SetFloat(p.name, it->second);
        if (auto it = tempIntMap.find(hash); it != tempIntMap.end() && p.type == engine::AnimatorParameterType::Int)
            animator.SetInteger(p.name, it->second);
        if (auto it = tempBoolMap.find(hash); it != tempBoolMap.end() && p.type == engine::AnimatorParameterType::Bool)
            animator.SetBool(p.name, it->second);
    }
}

void MecanimEventDispatcher::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) {
    // At a normalizedTime of 2.5 two passes are complete. A step that crosses several ends at
    // once, say from 0.9 to 2.5, changes the count from 0 to 2 and gives one call, not two.
    const int loops = static_cast<int>(std::floor(info.normalizedTime));
    if (loops == lastLoopCount) return;
    lastLoopCount = loops;
    TakeListeners(animator);
    for (IMecanimEventListener* l : eventListenerList) l->OnStateLoop(animator, info, layer);
}

void MecanimEventDispatcher::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) {
    // Taken anew, so whoever is registered at the exit is told, even if they were absent at the
    // enter.
    TakeListeners(animator);
    for (IMecanimEventListener* l : eventListenerList) l->OnStateExit(animator, info, layer);
}
