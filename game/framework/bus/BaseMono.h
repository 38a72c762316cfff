#pragma once
// Component base that announces its wake, start and destruction to whoever subscribed.
#include "engine/core/Event.h"
#include "engine/core/Behaviour.h"

namespace DezureduzE {

class BaseMono : public engine::Behaviour {
public:
    engine::Event<> OnStartEvt;
    engine::Event<> OnDestroyEvt;
    engine::Event<> OnAwakeEvt;

protected:
    BaseMono() = default;
    BaseMono(const BaseMono& o) : engine::Behaviour(o) {}

    void Start() override { OnStartEvt.Invoke(); }
    void Awake() override { OnAwakeEvt.Invoke(); }
    void OnDestroy() override { OnDestroyEvt.Invoke(); }
};

} // namespace DezureduzE
