#pragma once
// The bag: the items held, five to a row on three pages (all, fusion pieces, hero pieces),
// sorted by quality, with the diamond and cream balances, a hint when some fusion is possible,
// and the way to the fusion and exchange panels. A tapped cell opens the use-and-sell panel.
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/pool/UObjectPool.h"
#include "framework/ui/BaseUI.h"

namespace DezureduzE {
class ItemConfig;
}
namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class QualityIcon;

class BagPanelItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_selected;
    engine::Ref<QualityIcon> m_icon;
    engine::Ref<engine::Text> m_num;
    engine::Ref<engine::GameObject> m_info;
    std::function<void(int)> m_clickListener;

    // The item shown (the engine object id stays id()).
    int itemId() const { return id_; }
    const DezureduzE::ItemConfig* cfg() const { return cfg_; }
    void Init(int itemId, std::function<void(int)> clickListener);
    void Show();
    void OnSelected(int selectedId);
    void OnClick();
    void Hide() {}

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    int id_ = 0;
    const DezureduzE::ItemConfig* cfg_ = nullptr;
};

class BagPanel : public BaseUI {
public:
    enum class ShowType { None = 0, All = 1, Fusion = 2, HeroDebris = 3 };
    static constexpr int k_column = 5;
    static constexpr int k_minRow = 11;
    // Height of one grid row (cell and spacing) in the reference space.
    static constexpr float kRowStep = 200.0f;

    engine::Ref<BagPanelItem> m_template;
    engine::Ref<engine::GameObject> m_bg;
    engine::Ref<engine::RectTransform> m_bgContent, m_itemContent;
    engine::Ref<engine::Text> m_creamText, m_diamondText;
    engine::Ref<engine::GameObject> m_fusionTip;
    engine::Ref<engine::Button> m_fusionBtn;
    int m_selected = 0;
    ShowType m_showType = ShowType::None;
    std::vector<engine::Ref<BagPanelItem>> m_items;
    std::vector<engine::Ref<engine::GameObject>> m_bgs;

    static std::uint32_t PageMask(int showType);

    void OnSelectPage(int page) { SelectPage(page); }
    void SelectPage(int showType);
    void ShowPage(std::uint32_t groups);
    void ClearPage();
    void ItemSelected(int id);
    void SetBG(int rows);
    void CheckFusion();
    void RefreshMoney();
    void OnItemSelected(int id);
    void OnFusionPanel();
    void OnExchangePanel();

protected:
    void Awake() override;
    void OnShow(const std::any& arg) override;
    void OnHide() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnMsg(MsgType type, const MsgArgs& args);
    int Rows() const;

    UObjectPool<BagPanelItem> m_pool;
    GameObjectPool m_poolBG;
};
