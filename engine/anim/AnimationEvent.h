#pragma once
// An event fired by a clip at a time (animator states and clip animation alike), delivered to
// every component of the animated object that implements AnimationEventReceiver. The receiver
// picks its handler by functionName (the engine's form of calling a method by name).
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

class GameObject;

namespace detail {
// Sends e to the receivers on go (each one's exceptions are logged).
void SendAnimationEvent(GameObject& go, const AnimationEvent& e);
// {"time": 0.3, "function": "AnimationStringEvent", "string": "hit", "float": 0, "int": 0}
bool ReadAnimationEvent(const nlohmann::json& j, AnimationEvent& out);
}  // namespace detail

} // namespace engine
