#pragma once
// A toggle that shows one of two child objects: "True" while on, "False" while off.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

class TogglePro : public engine::Toggle {
public:
    engine::Ref<engine::GameObject> _true;
    engine::Ref<engine::GameObject> _false;

    // The cached object, else the direct child of that name, else a new child (a new "False"
    // starts inactive).
    engine::GameObject* True();
    engine::GameObject* False();

    TogglePro() = default;
    // A copy follows its own value, not the original's, and its own two children.
    TogglePro(const TogglePro& o) : engine::Toggle(o), _true(o._true), _false(o._false) {
        onValueChanged.Remove(o.listener_);
    }

protected:
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override {
        engine::Toggle::OnCloned(map);
        _true = map.Map(_true);
        _false = map.Map(_false);
    }

private:
    engine::GameObject* Side(engine::Ref<engine::GameObject>& cache, const char* name, bool startActive);
    void ShowSide(bool on);
    int listener_ = 0;
};
