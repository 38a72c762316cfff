#pragma once
// The hero line-up before a dungeon: every unlocked hero as a cell (best star first, equal stars
// in roster order), the battle slots the castle level opens, each showing its hero's model. A
// cell's tap places its hero on the first free slot or takes it off; a model dragged onto
// another slot swaps the two. The battle button sends the start message with one hero id per
// slot (0 for an empty or hidden slot), counts the entry and closes this panel and the hub.
//
// Argument: [int type (1 limited, 2 plot), dungeon id (int, or the record)].
#include <any>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "framework/bus/MsgCenter.h"
#include "framework/pool/ComponentPool.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine
namespace DezureduzE {
class HeroConfig;
}
class QualityIcon;

// One battle slot.
class DungeonHeroReadyItem : public engine::Behaviour {
public:
    DungeonHeroReadyItem() = default;
    DungeonHeroReadyItem(const DungeonHeroReadyItem&) = default;

    engine::Ref<engine::GameObject> addImage;
    engine::Ref<engine::Transform> heroRoot;
    engine::Ref<engine::GameObject> heroObj;
    const DezureduzE::HeroConfig* config = nullptr;

    bool IsNull() const { return !heroObj; }
    int HeroId() const;
    const DezureduzE::HeroConfig* HeroConfig() const { return config; }
    // Places a hero (its model at its star) or, with null, empties the slot.
    void Selected(const DezureduzE::HeroConfig* cfg);
};

// One hero cell of the list.
class DungeonHeroPanelItem : public engine::Behaviour {
public:
    DungeonHeroPanelItem() = default;
    DungeonHeroPanelItem(const DungeonHeroPanelItem&) = default;

    engine::Ref<QualityIcon> qualityIcon;
    engine::Ref<engine::Image> heroTypeIcon;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::Button> button;
    std::function<void(DungeonHeroPanelItem*, const DezureduzE::HeroConfig&)> tapCallback;
    const DezureduzE::HeroConfig* config = nullptr;

    bool Selected() const;
    void Init(const DezureduzE::HeroConfig& cfg, std::function<void(DungeonHeroPanelItem*, const DezureduzE::HeroConfig&)> cb);
    void SetSelected(bool value);
    void OnTap();

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// Added to each placed model: drag it onto another slot to swap.
class DungeonHeroOnDrag : public engine::Behaviour,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    DungeonHeroOnDrag() = default;
    DungeonHeroOnDrag(const DungeonHeroOnDrag&) = default;

    engine::Vector2 dragOffset;
    engine::Ref<engine::Transform> originalParent;
    engine::Ref<DungeonHeroReadyItem> originalReadyItem;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    engine::Vector2 Local(const engine::PointerEventData& e) const;
};

class DungeonHeroReadyPanel : public BaseUI {
public:
    std::vector<engine::Ref<DungeonHeroReadyItem>> heroReadyItems;
    engine::Ref<DungeonHeroPanelItem> heroItemTemplate;
    int type = -1;
    int dungeonId = -1;

    const std::vector<engine::Ref<DungeonHeroPanelItem>>& cells() const { return mCells; }

    void OnTapHeroCell(DungeonHeroPanelItem* cell, const DezureduzE::HeroConfig& cfg);
    void OnBattle();
    void OnClose() { DestroySelf(); }
    void OnTapReadyHero(DungeonHeroReadyItem* slot);
    DungeonHeroReadyItem* GetARealyItem(int id) const;
    DungeonHeroReadyItem* GetANullRealyItem() const;
    void Clear();

protected:
    void OnCreate(const std::any& arg) override;
    void OnShow(const std::any& arg) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHeroReplace(MsgType type, const MsgArgs& args);

    ComponentPool<DungeonHeroPanelItem> mCellPool;
    std::vector<engine::Ref<DungeonHeroPanelItem>> mCells;
    std::vector<engine::Ref<DungeonHeroPanelItem>> mSelectedCells;
};

// The line-up's hero models ("Prefabs/HeroUI/..."): a picture drawn from the path and an
// interface skeleton with "show" and "idle02"; registered on first use.
void EnsureHeroUiModel(const std::string& path);
