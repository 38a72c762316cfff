#pragma once
// Routes string events fired by animator clips (function "AnimationStringEvent") to listeners
// registered by event name: once-listeners fire at most once, general ones until removed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"

using AnimationAction = engine::Delegate<>;

class AnimationEventManager : public engine::Behaviour {
public:
    virtual void AddGeneralEvent(std::string_view eventName, AnimationAction action) = 0;
    virtual void RemoveEvent(std::string_view eventName, const AnimationAction& action) = 0;
    virtual void AddOnceEvent(std::string_view eventName, AnimationAction action) = 0;
    virtual void AnimationStringEvent(std::string_view name) = 0;

protected:
    AnimationEventManager() = default;
    AnimationEventManager(const AnimationEventManager& o) = default;
};

class AnimatorEventManager : public AnimationEventManager, public engine::AnimationEventReceiver {
public:
    struct EventCell {
        std::string eventName;
        std::vector<AnimationAction> onceEvent;
        std::vector<AnimationAction> generalEvent;
    };

    AnimatorEventManager() = default;
    // A copy starts without listeners: they belong to the original's owners.
    AnimatorEventManager(const AnimatorEventManager& o) : AnimationEventManager(o) {}

    std::vector<EventCell> eventList;

    void AddGeneralEvent(std::string_view eventName, AnimationAction action) override;
    void RemoveEvent(std::string_view eventName, const AnimationAction& action) override;
    void AddOnceEvent(std::string_view eventName, AnimationAction action) override;
    void AnimationStringEvent(std::string_view name) override;

    void OnAnimationEvent(const engine::AnimationEvent& e) override;

private:
    EventCell* Cell(std::string_view eventName, bool create);
};
