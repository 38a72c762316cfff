#include "battle/StateMachine.h"

State* StateMachine::FindState(std::string_view) const { return nullptr; }
void StateMachine::TryEnter(std::string_view) {}
void StateMachine::Enter(std::string_view) {}
void StateMachine::End(bool) {}
