#pragma once
// The hero roster: one card per configured hero, nine to a page, pages swiped sideways and
// snapped, with page dots and the owned count. A card shows the unlock progress in fragments,
// the revive countdown with the price of an early revival, or the way into the hero's details;
// its red dot marks a hero that can level up or star up.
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
class ItemConfig;
class StarConfig;
}  // namespace DezureduzE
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

class HeroItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> unlock_eff;
    engine::Ref<HeroStar> heroStar;
    engine::Ref<QualityIcon> icon;
    engine::Ref<engine::Text> item_name, collect_num;
    engine::Ref<engine::Image> m_debris;
    engine::Ref<engine::GameObject> unlock_mask, info_btn;
    engine::Ref<engine::Image> type;
    engine::Ref<engine::Image> slider;  // fill = fragment progress; its parent is the bar
    engine::Ref<engine::GameObject> infoNode, revivalNode;
    engine::Ref<engine::Text> revivalTime, revivalDiamond;
    engine::Ref<engine::Button> revivalBtn;
    engine::Ref<engine::GameObject> redDot;

    int m_heroID = 0;
    int unlock_debris = 0;
    bool m_canUpgradeStar = false;
    std::shared_ptr<HeroData> m_hero;
    const DezureduzE::HeroConfig* m_cfg = nullptr;
    const DezureduzE::StarConfig* m_starConfig = nullptr;
    const DezureduzE::ItemConfig* m_debrisConfig = nullptr;
    int lastTime = 0;
    int revivalCoast = 0;

    bool is_unlock() const;
    int star() const;

    void Init(int heroId);
    void Refresh();
    void Refresh1();
    void Refresh2();
    void CheckUpgradStar();
    void CheckHotDot(double gold, int diamonds, int highestLine);
    void CheckDiamond(int diamonds);
    void OnHeroInfo();
    // Refused with a tip while the fragments fall short, and for a hero already owned.
    void OnUnlock();
    // Refused (nothing charged) below the price or for a hero that is not dead.
    bool OnRevival();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnItemChange(MsgType type, const MsgArgs& args);
    void RevivalHero();
};

class HeroPanel : public BaseUI {
public:
    static constexpr int kPerPage = 9;

    // What the scene would hold as templates: a card, a page dot (its first child is the "on"
    // mark) and a page, each made under the given parent.
    std::function<HeroItem*(engine::Transform*)> cardTemplate;
    std::function<engine::GameObject*(engine::Transform*)> pointTemplate;
    std::function<engine::GameObject*(engine::Transform*)> pageTemplate;
    engine::Ref<engine::Transform> parent, parent_page_point;
    engine::Ref<engine::Text> unlock_hero_text, unlock_hero_text2;
    engine::Ref<engine::ScrollRect> scroll;

    std::vector<engine::Ref<HeroItem>> item_list;
    std::vector<engine::Ref<engine::Transform>> page_list;
    std::vector<engine::Ref<engine::GameObject>> page_point_list;
    int unlock_hero_length = 0;
    int max_page = 0;
    int checkFlag = 0;
    bool is_start_drag = false;
    bool stop_move = true;
    float move_target = 0.0f;
    float startDragHorizontal = 0.0f;
    int sliderIndex = 0;
    float smooting = 4.0f;
    float sensitivity = 0.2f;

    void SetPageIndex(int index, bool animate);
    void SetPagePoint(int index);
    void OnBeginDrag();
    void OnEndDrag();
    void SortHeroList();
    // The page whose dot is on.
    int PageIndex() const;

protected:
    void Awake() override;
    void OnShow(const std::any& arg) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Build();
    void OnMsg(MsgType type, const MsgArgs& args);
    float Position() const;
    void SetPosition(float p);
    float PageTarget(int page) const;
    bool built_ = false;
};
