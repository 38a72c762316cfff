#pragma once
// A fighter's finite state machine. States are plain objects made by class name (Reload) and
// found again by name. A request made while a state is current waits in a pending slot and is
// carried out right after the current state's next update, so a state never loses control in
// the middle of its own update; with no current state it is carried out at once. TryEnter asks
// the current (or pending) state whether the requested one may follow; Enter always does it.
//
// States register by class name: engine::TypeRegistry::Register<MyState, State>("MyState").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class BaseObject;
class StateMachine;

class State {
public:
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

    // The owning machine; it owns the state, so this never outlives it.
    StateMachine* machine() const { return machine_; }
    void SetMachine(StateMachine* m) { machine_ = m; }
    BaseObject* gameObj() const;

    // The state's key: its own class name.
    virtual std::string_view stateType() const = 0;
    virtual void Init(StateMachine* machine) { machine_ = machine; }
    // Whether next (null for an unknown name) may follow this state while it is current.
    virtual bool IsValidNextState(State* next) = 0;
    // Whether next may replace this state while it is pending.
    virtual bool IsValidNextStateWhenNext(State* next) { return IsValidNextState(next); }
    virtual void DidEnter(State* previous) = 0;
    virtual void Update(float dt) { (void)dt; }
    // next is null when the machine ends; disposed is End's argument then, false on a switch.
    virtual void WillExit(State* next, bool disposed) = 0;
    virtual void Dispose() {}
    virtual void OnDrawGizmos() {}

private:
    StateMachine* machine_ = nullptr;
};

class StateMachine : public engine::Component {
public:
    using OnStateChanged = engine::Event<State*>;

    StateMachine() = default;
    // A copy (template instantiation) starts empty: states belong to one machine.
    StateMachine(const StateMachine& o) : engine::Component(o), m_debug(o.m_debug) {}

    // Raised after every switch with the new current state (possibly null).
    OnStateChanged changeStateEvent;
    bool m_debug = false;

    bool paused() const { return paused_; }
    void SetPaused(bool value) { paused_ = value; }
    State* currentState() const { return m_currentState; }
    State* nextState() const { return m_nextState; }
    BaseObject* gameObj() const;
    const std::string& currentType() const { return m_currentType; }
    const std::string& initType() const { return m_initType; }
    int stateCount() const { return static_cast<int>(m_states.size()); }

    // Builds the states of the named classes in order (an unknown class is logged and skipped)
    // and pauses the machine.
    virtual void Reload(const std::vector<std::string>& stateTypes, std::string_view initType);
    // Enters stateType (the initial state when empty) and unpauses.
    void Begin(std::string_view stateType = {});
    void Enter(std::string_view stateType);
    void TryEnter(std::string_view stateType);
    bool CanEnterState(std::string_view stateType) const;
    void EnterImmediately();
    // One frame: the current state's update, then a pending request.
    void OnUpdate();
    void UpdateCurrentState(float dt);
    void UpdateNextState(float dt);
    // Stops for good: exits the current state without a successor, disposes every state.
    void End(bool disposed);
    void DrawGizmos();

    template <class T>
    T* GetState(std::string_view name) const {
        return dynamic_cast<T*>(FindState(name));
    }
    template <class T>
    T* GetInitState() const {
        return GetState<T>(m_initType);
    }

private:
    State* FindState(std::string_view name) const;

    bool paused_ = false;
    std::vector<std::unique_ptr<State>> m_states;
    // States a Reload dropped while one of them was current or pending: kept alive until End.
    std::vector<std::unique_ptr<State>> retired_;
    std::string m_initType;
    std::string m_currentType;
    State* m_currentState = nullptr;
    State* m_nextState = nullptr;
    engine::Ref<BaseObject> m_gameObj;
};
