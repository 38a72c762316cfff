#pragma once
// One hero slot of the battle HUD: locked below its castle level, an add sign when open and
// empty, else the hero's icon with the cool-down of its manual skill (fill and whole seconds,
// scaled up with a glow when ready). A tap opens the hero picker for the slot.
#include "data/HeroType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace DezureduzE {
class BattleFiledPosCfg;
}
namespace Skill {
class MainSkill;
}
class CastleHero;
class QualityIcon;

class HeroSkillItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_lockNode, m_unlockNode;
    engine::Ref<engine::Text> m_unlockLv;
    engine::Ref<engine::GameObject> m_add;
    engine::Ref<QualityIcon> m_icon;
    engine::Ref<engine::Image> m_cd;
    engine::Ref<engine::Text> m_cdInfo;
    engine::Ref<engine::Button> m_btn;
    engine::Ref<engine::GameObject> m_effect;
    int m_pos = 0;
    int m_heroID = 0;
    engine::Ref<CastleHero> m_hero;
    const DezureduzE::BattleFiledPosCfg* m_posCfg = nullptr;
    HeroType m_heroType{};

    // The manual skill of the slot's hero, or null.
    Skill::MainSkill* skill() const;

    void Init(int pos);
    void Refresh(int castleLv, int heroID);
    void ShowInfo();
    void OnClick();

protected:
    void Update() override;

private:
    void SetScale(float s);
    // Whole seconds shown last (-1: none), so the text is formatted only when it changes.
    int shownSeconds_ = -1;
};
