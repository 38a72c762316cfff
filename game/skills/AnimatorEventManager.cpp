/*
 * Keeps one cell per event name, each with a once list and a general list, and calls the matching
 * listeners when a clip's string event arrives. OnAnimationEvent filters by function name and
 * hands the string to AnimationStringEvent, which runs once-listeners before general ones.
 */
#include "skills/AnimatorEventManager.h"

#include <algorithm>

namespace {

// Removes the last occurrence, as an invocation list does.
void RemoveLast(std::vector<AnimationAction>& list, const AnimationAction& action) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it == action) {
            // A reverse iterator's base lies one past its element, so the step forward is needed:
            // for a match at index 2, it.base() is index 3 and next(it).base() is index 2.
            list.erase(std::next(it).base());
            return;
        }
}

void InvokeAll(const std::vector<AnimationAction>& list) {
    for (const auto& a : list)
        if (a && a.Alive()) a();
}

}  // namespace

// The pointer is good only until eventList grows; callers use it at once.
AnimatorEventManager::EventCell* AnimatorEventManager::Cell(std::string_view eventName, bool create) {
    for (auto& c : eventList)
        if (c.eventName == eventName) return &c;
    if (!create) return nullptr;
    eventList.push_back({std::string(eventName), {}, {}});
    return &eventList.back();
}

void AnimatorEventManager::AddGeneralEvent(std::string_view eventName, AnimationAction action) {
    if (eventName.empty()) return;
    Cell(eventName, true)->generalEvent.push_back(std::move(action));
}

void AnimatorEventManager::AddOnceEvent(std::string_view eventName, AnimationAction action) {
    if (eventName.empty()) return;
    Cell(eventName, true)->onceEvent.push_back(std::move(action));
}

void AnimatorEventManager::RemoveEvent(std::string_view eventName, const AnimationAction& action) {
    EventCell* c = Cell(eventName, false);
    if (!c) return;
    RemoveLast(c->onceEvent, action);
    RemoveLast(c->generalEvent, action);
}

void AnimatorEventManager::AnimationStringEvent(std::string_view name) {
    // While disabled the event is dropped, but once-listeners stay registered for a later one.
    if (!isActiveAndEnabled()) return;
    // By index and over copies: a listener may add cells or listeners while it runs.
    for (size_t i = 0; i < eventList.size(); ++i) {
        if (eventList[i].eventName != name) continue;
        const std::vector<AnimationAction> once = eventList[i].onceEvent;
        InvokeAll(once);
        // A listener can also shrink the public list, so the index is checked again before use.
        if (i >= eventList.size()) break;
        eventList[i].onceEvent.clear();
        const std::vector<AnimationAction> general = eventList[i].generalEvent;
        InvokeAll(general);
    }
}

void AnimatorEventManager::OnAnimationEvent(const engine::AnimationEvent& e) {
    if (e.functionName == "AnimationStringEvent") AnimationStringEvent(e.stringParameter);
}
