#pragma once
// The hero picker of one castle slot: the limited heroes of the slot's type (owned or not) and
// the owned heroes of that type. An entry puts its hero on the slot, takes it off again, says
// that it stands elsewhere, counts down a fallen hero's revival (with an early revival for
// diamonds) or leads to the shop. The picker closes once a hero has been chosen.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"
#include "framework/ui/BaseUI.h"

namespace DezureduzE {
class HeroConfig;
}
namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class HeroData;
class HeroStar;
class QualityIcon;

class HeroChooseItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> choose_kuang;
    engine::Ref<engine::Image> type;
    engine::Ref<engine::GameObject> aliveNode;
    engine::Ref<HeroStar> m_heroStar;
    engine::Ref<QualityIcon> m_icon;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> btn_text;
    engine::Ref<engine::GameObject> deadNode;
    engine::Ref<engine::Button> revivalBtn;
    engine::Ref<engine::Text> revivalTime, diamondInfo;
    engine::Ref<engine::GameObject> notOwnedNode;
    engine::Ref<HeroStar> m_notOwned_heroStar;

    int hero_id = 0;
    int hero_type = 0;
    int pos_id = 0;
    int revivalCoast = 0;
    std::shared_ptr<HeroData> m_hero;
    const DezureduzE::HeroConfig* m_cfg = nullptr;
    int lastTime = -1;

    int HeroID() const { return hero_id; }
    int star() const;

    void Init(int id, const DezureduzE::HeroConfig* cfg);
    void Refresh(int slotType, int slot);
    void CheckDiamond(int diamonds);
    // Puts the hero on the slot, takes it off when it stands there already; a hero standing on
    // another slot, not owned or dead is refused.
    bool OnChoose();
    bool OnRevival();
    void OnObtain();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnUnlockHero(MsgType type, const MsgArgs& args);
};

class HeroChoosePanel : public BaseUI {
public:
    // The entry templates: an owned-hero entry and a limited-hero entry, made under a parent.
    std::function<HeroChooseItem*(engine::Transform*)> addItem_template, limitedItem_template;
    engine::Ref<engine::GameObject> no;
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Transform> addContent, limitedContent;
    engine::Ref<engine::ScrollRect> addScroll, limitedScroll;
    engine::Ref<engine::Text> unlock_hero_text;

    int pos_id = 0;
    int hero_type = 2;  // Archer

    std::vector<engine::Ref<HeroChooseItem>> add_item_list, limited_item_list;

    void OpenShopPanel();
    void Refresh();

protected:
    void OnShow(const std::any& arg) override;
    void OnHide() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pool {
        std::vector<engine::Ref<HeroChooseItem>> free;
        HeroChooseItem* Spawn(const std::function<HeroChooseItem*(engine::Transform*)>& make, engine::Transform* parent);
        void Recycle(std::vector<engine::Ref<HeroChooseItem>>& used);
    };
    void Init();
    void OnMsg(MsgType type, const MsgArgs& args);
    Pool addPool, limitedPool;
};
