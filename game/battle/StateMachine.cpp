/*
 * Runs one current state and at most one pending request. Reload creates the states, Begin enters
 * the first and unpauses, OnUpdate drives them each frame, and End shuts them down. Every switch
 * goes through EnterImmediately, which fixes the order of exit, entry and notification.
 */
#include "battle/StateMachine.h"

#include <algorithm>
#include <string>

#include "battle/BaseObject.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/log/Log.h"

BaseObject* State::gameObj() const { return machine_ ? machine_->gameObj() : nullptr; }
BaseObject* StateMachine::gameObj() const { return m_gameObj.Get(); }

void StateMachine::Reload(const std::vector<std::string>& stateTypes, std::string_view initType) {
    // The current and pending pointers do not own their states, so clearing the list would leave
    // them dangling; those states move to retired_ while the others are destroyed.
    for (auto& s : m_states)
        if (s.get() == m_currentState || s.get() == m_nextState) retired_.push_back(std::move(s));
    m_states.clear();
    m_gameObj = gameObject().GetComponent<BaseObject>();
    m_states.reserve(stateTypes.size());
    for (const std::string& name : stateTypes) {
        std::unique_ptr<State> state = engine::TypeRegistry::Create<State>(name);
        if (!state) {
            Log::Error("状态机: 未知的状态类 " + name + " (" + gameObject().name() + ")");
            continue;
        }
        state->Init(this);
        m_states.push_back(std::move(state));
    }
    // Room for the longest name, so that entering a state never allocates.
    std::size_t longest = 0;
    for (const auto& s : m_states) longest = std::max(longest, s->stateType().size());
    m_currentType.reserve(longest);
    m_initType.assign(initType);
    paused_ = true;
}

State* StateMachine::FindState(std::string_view name) const {
    for (const auto& s : m_states)
        if (s->stateType() == name) return s.get();
    return nullptr;
}

void StateMachine::Begin(std::string_view stateType) {
    if (stateType.empty()) {
        // Enter may re-enter the machine: hold the name apart from the member.
        Enter(std::string_view(m_initType));
    } else {
        Enter(stateType);
    }
    paused_ = false;
}

void StateMachine::Enter(std::string_view stateType) {
    // There is a single slot, so a later request replaces an earlier one. An unknown name stores
    // null: this cancels a pending request or, with no current state, leads to a switch to none.
    m_nextState = FindState(stateType);
    if (!m_currentState) EnterImmediately();
}

bool StateMachine::CanEnterState(std::string_view stateType) const {
    State* requested = FindState(stateType);
    // A pending state is asked instead of the current one, because it is the one that would be
    // replaced.
    if (m_nextState) return m_nextState->IsValidNextStateWhenNext(requested);
    if (m_currentState) return m_currentState->IsValidNextState(requested);
    return true;
}

void StateMachine::TryEnter(std::string_view stateType) {
    if (CanEnterState(stateType)) Enter(stateType);
}

void StateMachine::EnterImmediately() {
    State* previous = nullptr;
    if (m_currentState) {
        // The pending slot is read again after this call, so a request made inside WillExit
        // redirects the switch.
        m_currentState->WillExit(m_nextState, false);
        previous = m_currentState;
    }
    m_currentState = m_nextState;
    // Cleared before DidEnter, so that a request made there survives; as a current state is
    // already set, it waits for a later update.
    m_nextState = nullptr;
    if (m_currentState) {
        std::string_view type = m_currentState->stateType();
        m_currentType.assign(type.data(), type.size());
        m_currentState->DidEnter(previous);
    }
    if (!changeStateEvent.empty()) changeStateEvent.Invoke(m_currentState);
}

void StateMachine::OnUpdate() {
    if (paused_) return;
    UpdateCurrentState(engine::Time::deltaTime());
    // Runs after the update, so a request made inside Update is carried out in the same frame.
    UpdateNextState(0.0f);
}

void StateMachine::UpdateCurrentState(float dt) {
    if (m_currentState) m_currentState->Update(dt);
}

void StateMachine::UpdateNextState(float) {
    if (m_nextState) EnterImmediately();
}

void StateMachine::End(bool disposed) {
    paused_ = true;
    if (m_currentState) {
        m_currentState->WillExit(nullptr, disposed);
        m_currentState = nullptr;
        m_currentType.clear();
    }
    // Also drops a request made during WillExit.
    m_nextState = nullptr;
    for (auto& s : m_states) s->Dispose();
    // Retired states can be freed only now that neither state pointer refers to them. The owner
    // reference goes afterwards, so gameObj() still works in WillExit and Dispose.
    retired_.clear();
    m_gameObj.Reset();
    changeStateEvent.Clear();
}

void StateMachine::DrawGizmos() {
    if (!m_debug) return;
    for (auto& s : m_states) s->OnDrawGizmos();
}
