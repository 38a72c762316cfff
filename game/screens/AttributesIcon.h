#pragma once
// A row of the game-wide modifiers now in force, one icon and value each, refreshed whenever
// they change. Placed in a scene; m_template is one icon with an image and a text inside.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"
#include "framework/pool/GameObjectPool.h"

namespace engine {
class GameObject;
}

class AttributesIcon : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_template;
    std::vector<engine::Ref<engine::GameObject>> atts;

    void Init() { Refresh(); }
    void OnMagicPropertyChange(MsgType, const MsgArgs&) { Refresh(); }
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    GameObjectPool pool;
};
