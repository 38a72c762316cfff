#pragma once
// A state machine of clips on one layer: states by name (a clip length, loop flag, speed and
// events), parameters (float, int, bool, trigger) and transitions on conditions or at an exit
// time. It steps in Update by the scaled frame time x speed. Clip events go to the object's
// AnimationEventReceiver components; state behaviours hear of entering, staying and leaving.
// JSON form of a controller:
//   {"default": "idle",
//    "parameters": [{"name": "run", "type": "bool", "default": false}],
//    "states": [{"name": "idle", "length": 1, "loop": true, "speed": 1,
//                "events": [{"time": 0.5, "function": "AnimationStringEvent", "string": "step"}]}],
//    "transitions": [{"from": "idle", "to": "run", "conditions": [{"param": "run", "mode": "If"}]},
//                    {"from": "attack", "to": "idle", "exitTime": 1.0}]}
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animator;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorStateInfo {
    int shortNameHash = 0;
    std::string name;
    float normalizedTime = 0.0f;  // whole part = completed loops
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

// Behaviour of a state, made fresh for every animator that uses the controller.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int layer) { (void)layer; }
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int layer) { (void)layer; }
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int layer) { (void)layer; }
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorControllerState {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;
    std::vector<std::function<std::unique_ptr<StateMachineBehaviour>()>> behaviours;
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1.0f;  // >= 0: only once the normalised time reaches it
};

struct AnimatorController {
    std::string name;
    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorControllerState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorControllerState* FindState(std::string_view name) const;
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& doc, std::string name);
};

class Animator : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator& o);

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Resets parameters and enters the default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }

    // Enters a state now (normalizedTime into it); false (logged) for an unknown name.
    bool Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    bool CrossFade(std::string_view state, float duration, int layer = -1) { (void)duration; return Play(state, layer); }
    bool HasState(std::string_view state) const;

    void SetFloat(std::string_view name, float v);
    void SetInteger(std::string_view name, int v);
    void SetBool(std::string_view name, bool v);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    const std::vector<AnimatorParameter>& parameters() const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // The state's behaviours of type T (for wiring in code).
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& b : behaviours_)
            if (T* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    static int StringToHash(std::string_view name);
    // Steps now (Update does this each frame).
    void Advance(float dt);

protected:
    void Awake() override;
    void Update() override;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    int ParamIndex(std::string_view name, AnimatorParameterType type) const;
    bool Holds(const AnimatorTransition& t, float normalized) const;
    void Enter(const AnimatorControllerState& s, float normalizedTime);
    void Exit();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    const AnimatorControllerState* current_ = nullptr;
    double time_ = 0.0;  // seconds in the state
    float speed_ = 1.0f;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours_;
    // Behaviours of states left during a callback, freed at the next step.
    std::vector<std::unique_ptr<StateMachineBehaviour>> retired_;
    bool fresh_ = false;  // entered and not stepped yet: events at 0 are due
};

} // namespace engine
