#pragma once
// Drives a fighter's behaviour. This is the surface buffs and skills use; the states come later.
#include <string_view>

#include "engine/core/Component.h"

class State;

class StateMachine : public engine::Component {
public:
    template <class T>
    T* GetState(std::string_view name) const {
        return dynamic_cast<T*>(FindState(name));
    }
    // Enters the named state when the current (or pending) state allows it.
    void TryEnter(std::string_view name);
    void Enter(std::string_view name);
    void End(bool disposed);

private:
    State* FindState(std::string_view name) const;
};
