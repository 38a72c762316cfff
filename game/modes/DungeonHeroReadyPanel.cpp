/*
 * Lets the player fill the battle slots with heroes and starts the chosen dungeon. OnCreate builds
 * one cell per usable unlocked hero and opens slots by castle level; a tap on a cell puts its hero
 * in the first free slot or takes it out again. Dragging a model onto another slot sends a
 * message, and the panel answers by swapping the two slots. The slots hold the line-up that
 * OnBattle reads, while the list of selected cells only drives the marks. OnShow must have stored
 * the type and dungeon id before OnBattle sends the start message.
 */
#include "modes/DungeonHeroReadyPanel.h"

#include <algorithm>
#include <string>

#include "battle/CopyScene.h"
#include "data/ConfigMgr.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "framework/log/Log.h"
#include "framework/pool/ResourcesBuilder.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "meta/Analytics.h"
#include "player/HeroDataManager.h"
#include "player/PlayerData.h"
#include "screens/PanelArgs.h"
#include "screens/QualityIcon.h"
#include "screens/ScreenKit.h"
#include "skills/SpineAnimationTool.h"

namespace {

// Never below 1, also for a hero without data, so the result can be used as a position counted
// from 1.
int StarOf(int heroId) {
    auto data = HeroDataManager::Instance().GetHero(heroId);
    return data ? std::max(1, data->star) : 1;
}

// Picks the entry for a star counted from 1 and holds it inside the list: star 5 with three
// entries gives index 2. The list must not be empty, since the upper bound would then be -1, below
// the lower one; callers test for that first.
template <class T>
const T& At(const std::vector<T>& v, int star) {
    return v[static_cast<std::size_t>(std::clamp(star - 1, 0, static_cast<int>(v.size()) - 1))];
}

// Reparenting without keeping the world position leaves the old local values in place; this puts
// the model back at its parent's origin, unrotated and at scale one.
void Normalize(engine::Transform& t) {
    t.SetLocalPosition({});
    t.SetLocalRotation(engine::Quaternion::identity);
    t.SetLocalScale(engine::Vector3::one);
}

}  // namespace

// Registers a builder for the model once per path; later calls for the same path return at the
// first test. The lambda holds its own copy of the path, because it can run after the caller's
// string is gone.
void EnsureHeroUiModel(const std::string& path) {
    if (path.empty() || engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [path](engine::GameObject& root) {
        // Names the object after the last path part. Without a slash rfind gives npos, and npos +
        // 1 wraps to 0, so the whole path is used.
        root.SetName(path.substr(path.rfind('/') + 1));
        auto& rt = ScreenKit::Root(root);
        rt.SetAnchorMin({0.5f, 0.5f});
        rt.SetAnchorMax({0.5f, 0.5f});
        rt.SetSizeDelta({200.0f, 240.0f});
        auto* skeleton = root.AddComponent<engine::SkeletonGraphic>();
        skeleton->SetSkeletonDataPath("heroui");
        // Only the root takes the pointer, and the picture below it does not. The drag component
        // sits on the root, and one switch there is enough to let the pointer through during a
        // drag.
        skeleton->SetRaycastTarget(true);
        engine::Image* look = engine::UiFactory::CreateImage("Look", &root.transform());
        look->rectTransform().SetSizeDelta({170.0f, 200.0f});
        look->SetSprite(path);
        look->SetRaycastTarget(false);
    });
}

// ---- slot

int DungeonHeroReadyItem::HeroId() const { return config ? config->id() : -1; }

// With a hero, the slot first empties itself through the null case, so the previous model is
// destroyed before the new one is made. With null it only empties.
void DungeonHeroReadyItem::Selected(const DezureduzE::HeroConfig* cfg) {
    if (cfg) {
        Selected(nullptr);
        // Set before the model is looked for: a hero whose model is missing still holds the slot
        // and goes into battle.
        config = cfg;
        const std::string& model = cfg->uiRes().empty() ? std::string() : At(cfg->uiRes(), StarOf(cfg->id()));
        EnsureHeroUiModel(model);
        engine::GameObject* go = model.empty() ? nullptr : ResourcesBuilder::Instance().GetGameObject(model);
        if (!go) {
            Log::Error("英雄界面模型不存在: " + std::to_string(cfg->id()));
        } else {
            go->transform().SetParent(heroRoot.Get(), false);
            Normalize(go->transform());
            // An object that already carries the drag component must not get a second one, or each
            // drag would be handled twice.
            if (!go->GetComponent<DungeonHeroOnDrag>()) go->AddComponent<DungeonHeroOnDrag>();
            go->SetActive(true);
            if (auto* skeleton = go->GetComponent<engine::SkeletonGraphic>()) {
                // The entrance plays once and the looping idle is queued behind it.
                SpineAnimationTool::PlayAnimation(skeleton, "show", false, 1.0f, 0.2f);
                SpineAnimationTool::AddAnimation(skeleton, "idle02", true, 0.2f);
            }
            heroObj = go;
        }
        if (engine::GameObject* add = addImage.Get()) add->SetActive(false);
        return;
    }
    config = nullptr;
    // The model is destroyed, not given back: a dragged one may sit elsewhere in the tree.
    if (engine::GameObject* go = heroObj.Get()) engine::Object::Destroy(go);
    heroObj = nullptr;
    if (engine::GameObject* add = addImage.Get()) add->SetActive(true);
}

// ---- cell

void DungeonHeroPanelItem::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    qualityIcon = map.Map(qualityIcon);
    heroTypeIcon = map.Map(heroTypeIcon);
    selected = map.Map(selected);
    button = map.Map(button);
    ScreenKit::Rebind(button, this, [](DungeonHeroPanelItem& c) { c.OnTap(); });
}

// The mark's active state is itself the selection state; there is no separate flag, so a cell
// without a mark object reads as unselected.
bool DungeonHeroPanelItem::Selected() const { return selected && selected->activeSelf(); }

void DungeonHeroPanelItem::SetSelected(bool value) {
    if (engine::GameObject* s = selected.Get()) s->SetActive(value);
}

void DungeonHeroPanelItem::Init(const DezureduzE::HeroConfig& cfg,
                                std::function<void(DungeonHeroPanelItem*, const DezureduzE::HeroConfig&)> cb) {
    // Keeps the address, not a copy, so the config record has to outlive the cell.
    config = &cfg;
    tapCallback = std::move(cb);
    gameObject().SetName("Hero" + std::to_string(cfg.id()));
    const int star = StarOf(cfg.id());
    if (QualityIcon* q = qualityIcon.Get(); q && !cfg.icon().empty()) q->Set(At(cfg.icon(), star), star);
    if (engine::Image* t = heroTypeIcon.Get()) t->SetSprite(cfg.flagIcon());
    SetSelected(false);
    gameObject().SetActive(true);
}

void DungeonHeroPanelItem::OnTap() {
    if (tapCallback && config) tapCallback(this, *config);
}

// ---- drag

engine::Vector2 DungeonHeroOnDrag::Local(const engine::PointerEventData& e) const {
    // Measured in the space of the current parent, so the result changes meaning when the model is
    // moved in the tree. Without a RectTransform parent the vector keeps its initial value.
    engine::Vector2 local;
    auto* parent = dynamic_cast<engine::RectTransform*>(transform().parent());
    if (parent) engine::UiSystem::ScreenPointToLocalPointInRectangle(*parent, e.position, local);
    return local;
}

void DungeonHeroOnDrag::OnBeginDrag(engine::PointerEventData& e) {
    engine::Transform* parent = transform().parent();
    // Parent and slot are noted before the move below, as OnEndDrag needs them to tell a swap from
    // a return.
    originalParent = parent;
    originalReadyItem = parent ? parent->gameObject().GetComponentInParent<DungeonHeroReadyItem>(true) : nullptr;
    // Drawn above the slots while it moves.
    engine::Transform* up = parent && parent->parent() ? parent->parent()->parent() : nullptr;
    if (up) transform().SetParent(up, true);
    auto& rt = ScreenKit::Rt(this);
    // Taken after the reparenting, so that both points are in the same space. With the model at
    // (100, 50) and the pointer at (110, 45) the offset is (-10, 5), and a pointer at (200, 45)
    // later puts the model at (190, 50) without a jump.
    dragOffset = rt.anchoredPosition() - Local(e);
    rt.SetAnchoredPosition(Local(e) + dragOffset);
    // The model lies under the pointer while it moves; with raycasts on, the drop would hit it
    // instead of the slot below.
    if (auto* g = GetComponent<engine::SkeletonGraphic>()) g->SetRaycastTarget(false);
}

void DungeonHeroOnDrag::OnDrag(engine::PointerEventData& e) { ScreenKit::Rt(this).SetAnchoredPosition(Local(e) + dragOffset); }

void DungeonHeroOnDrag::OnEndDrag(engine::PointerEventData& e) {
    ScreenKit::Rt(this).SetAnchoredPosition(Local(e) + dragOffset);
    engine::GameObject* hit = e.pointerCurrentRaycast.gameObject.Get();
    // The pointer may hit a child of the slot, such as the model of the hero standing there, so
    // the search goes up the tree.
    DungeonHeroReadyItem* to = hit ? hit->GetComponentInParent<DungeonHeroReadyItem>(true) : nullptr;
    // Restored before the branches below, so the model can be picked up again whatever the drop
    // led to.
    if (auto* g = GetComponent<engine::SkeletonGraphic>()) g->SetRaycastTarget(true);
    if (to && to != originalReadyItem.Get() && originalReadyItem) {
        // The model is not put back in this case: the panel's handler refills both slots, which
        // destroys it. The handler reads the arguments as DungeonHeroReadyItem pointers, and
        // std::any matches only the exact type, so both sides must agree.
        MsgCenter::Instance().SendMsg(MsgType::DungeonHeroReplace, {std::any(originalReadyItem.Get()), std::any(to)});
        return;
    }
    // Dropped outside the slots or on its own slot: the model returns to where it came from.
    if (engine::Transform* back = originalParent.Get()) {
        transform().SetParent(back, false);
        Normalize(transform());
    }
}

// ---- panel

void DungeonHeroReadyPanel::OnCreate(const std::any& arg) {
    BaseUI::OnCreate(arg);
    mCellPool.Recycled = [](DungeonHeroPanelItem* c) { c->gameObject().SetActive(false); };
    if (DungeonHeroPanelItem* t = heroItemTemplate.Get()) mCellPool.CreatePool(t, 0);
    // A copy of the list, so the sorting below leaves the hero manager's order alone.
    std::vector<std::shared_ptr<HeroData>> heroes = HeroDataManager::Instance().GetHeroUnlockList();
    // Bubble sort by star, highest first; equal stars keep their roster order.
    for (std::size_t i = 0; i + 1 < heroes.size(); ++i)
        for (std::size_t j = 0; j + 1 < heroes.size() - i; ++j)
            if (heroes[j]->star < heroes[j + 1]->star) std::swap(heroes[j], heroes[j + 1]);
    // The cells' callbacks hold a Ref, so a tap after the panel is destroyed does nothing.
    engine::Ref<DungeonHeroReadyPanel> self(this);
    for (const auto& h : heroes) {
        const DezureduzE::HeroConfig* cfg = GameDataHelp::Instance().GetHeroConfig(h->id);
        DungeonHeroPanelItem* cell = cfg && mCellPool.Template() ? mCellPool.Spawn() : nullptr;
        if (!cell) continue;
        cell->Init(*cfg, [self](DungeonHeroPanelItem* c, const DezureduzE::HeroConfig& config) {
            if (DungeonHeroReadyPanel* p = self.Get()) p->OnTapHeroCell(c, config);
        });
        mCells.emplace_back(cell);
    }
    const int level = PlayerData::Instance().GetBattlefieldLevel();
    for (std::size_t i = 0; i < heroReadyItems.size(); ++i) {
        DungeonHeroReadyItem* slot = heroReadyItems[i].Get();
        if (!slot) continue;
        // Position records count from 1 and slots from 0: slot 0 reads record 1.
        const auto* pos = DezureduzE::ConfigMgr::Instance().GetConfig<DezureduzE::BattleFiledPosCfg>(static_cast<int>(i) + 1);
        // The active state set here is what the slot searches and OnBattle later take as unlocked.
        // A slot without a record stays closed.
        slot->gameObject().SetActive(pos && level >= pos->unlockLV());
        slot->Selected(nullptr);
    }
}

void DungeonHeroReadyPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    type = PanelArgs::Int(arg, 0, -1);
    if (type != 1 && type != 2) return;
    // The dungeon may come as a plain id or as a pointer to either kind of config. A cast to the
    // wrong type gives null, so at most one of the three lines applies, and a record of another
    // type leaves dungeonId as it was.
    const std::any* record = PanelArgs::At(arg, 1);
    if (!record) return;
    if (const auto* id = std::any_cast<std::int32_t>(record)) dungeonId = *id;
    if (const auto* c = std::any_cast<const DezureduzE::LimitedDungeonConfig*>(record); c && *c) dungeonId = (*c)->id();
    if (const auto* c = std::any_cast<const DezureduzE::PlotdungeonConfig*>(record); c && *c) dungeonId = (*c)->id();
}

void DungeonHeroReadyPanel::OnEnable() {
    MsgCenter::Instance().RegisterObserver(MsgType::DungeonHeroReplace,
                                           EventListenerDelegate::Bind<&DungeonHeroReadyPanel::OnHeroReplace>(this), 0);
}

void DungeonHeroReadyPanel::OnDisable() {
    if (!MsgCenter::HasInstance()) return;
    MsgCenter::Instance().RemoveObserver(MsgType::DungeonHeroReplace,
                                         EventListenerDelegate::Bind<&DungeonHeroReadyPanel::OnHeroReplace>(this));
}

// An empty slot reports -1, so a search for -1 would find one; pass a real hero id.
DungeonHeroReadyItem* DungeonHeroReadyPanel::GetARealyItem(int id) const {
    for (const auto& r : heroReadyItems)
        if (DungeonHeroReadyItem* s = r.Get(); s && s->gameObject().activeSelf() && s->HeroId() == id) return s;
    return nullptr;
}

DungeonHeroReadyItem* DungeonHeroReadyPanel::GetANullRealyItem() const {
    for (const auto& r : heroReadyItems)
        if (DungeonHeroReadyItem* s = r.Get(); s && s->gameObject().activeSelf() && !s->HeroConfig()) return s;
    return nullptr;
}

void DungeonHeroReadyPanel::OnTapHeroCell(DungeonHeroPanelItem* cell, const DezureduzE::HeroConfig& cfg) {
    if (!cell) return;
    engine::Ref<DungeonHeroPanelItem> ref(cell);
    if (cell->Selected()) {
        // Searched by hero id, because a drag may have moved the hero since the tap that placed
        // it.
        if (DungeonHeroReadyItem* slot = GetARealyItem(cfg.id())) slot->Selected(nullptr);
        mSelectedCells.erase(std::remove(mSelectedCells.begin(), mSelectedCells.end(), ref), mSelectedCells.end());
        cell->SetSelected(false);
        return;
    }
    DungeonHeroReadyItem* slot = GetANullRealyItem();
    // With every open slot taken the tap is ignored and the cell stays unmarked.
    if (!slot) return;
    slot->Selected(&cfg);
    mSelectedCells.push_back(ref);
    // The marks of all cells are set anew from the list, which has just received this cell.
    for (const auto& c : mCells)
        if (DungeonHeroPanelItem* x = c.Get())
            x->SetSelected(std::find(mSelectedCells.begin(), mSelectedCells.end(), c) != mSelectedCells.end());
}

void DungeonHeroReadyPanel::OnTapReadyHero(DungeonHeroReadyItem* slot) {
    Log::Error(slot ? slot->gameObject().name() : std::string("null"));
}

void DungeonHeroReadyPanel::OnHeroReplace(MsgType, const MsgArgs& args) {
    DungeonHeroReadyItem* from = nullptr;
    DungeonHeroReadyItem* to = nullptr;
    try {
        from = MsgArg<DungeonHeroReadyItem*>(args, 0);
        to = MsgArg<DungeonHeroReadyItem*>(args, 1);
    } catch (const std::exception&) {
        Log::Error("英雄交换参数错误");
        return;
    }
    if (!from || !to) return;
    // Saved first, since the next line overwrites it. If the target is empty the swap becomes a
    // move: the source is cleared and the target gets the hero. The line-up keeps the same heroes,
    // so the cell marks need no change.
    const DezureduzE::HeroConfig* kept = from->HeroConfig();
    from->Selected(to->HeroConfig());
    to->Selected(kept);
}

void DungeonHeroReadyPanel::OnBattle() {
    // One entry per slot, so positions survive: heroes 101 and 103 in the outer two of three slots
    // give [101, 0, 103].
    std::vector<int> ids(heroReadyItems.size(), 0);
    bool any = false;
    for (std::size_t i = 0; i < heroReadyItems.size(); ++i) {
        DungeonHeroReadyItem* s = heroReadyItems[i].Get();
        if (s && s->HeroConfig() && s->HeroId() != -1 && s->gameObject().activeSelf()) {
            ids[i] = s->HeroId();
            any = true;
        }
    }
    if (!any) {
        Toast::Show(ScreenKit::Text(139));
        return;
    }
    PlayerData& pd = PlayerData::Instance();
    if (type == 2) {
        MsgCenter::Instance().SendMsg(MsgType::PlotDungeonStart, {std::any(dungeonId), std::any(ids)});
        pd.SetDungeonCount(2, dungeonId);
        Analytics::ReamlEvent(3, dungeonId);
        // Both kinds of dungeon keep their first-entry flag in the same group, plot ids shifted by
        // 100: plot dungeon 7 uses 107. The flag is set only after the unlock and first-entry
        // events, so these go out once while the plain enter event goes out each time.
        if (pd.GetDungeonFrist(1, dungeonId + 100) == 0) {
            Analytics::Fuben(dungeonId, AFfubenState::unlock);
            Analytics::Fuben(dungeonId, AFfubenState::enter_first);
            pd.SetDungeonFrist(1, dungeonId + 100);
        }
        Analytics::Fuben(dungeonId, AFfubenState::enter);
    } else if (type == 1) {
        MsgCenter::Instance().SendMsg(MsgType::LimitedDungeonStart, {std::any(dungeonId), std::any(ids)});
        pd.SetDungeonCount(1, dungeonId);
        Analytics::ReamlEvent(2, dungeonId);
        const std::string head = LimitTimeScene::Head(dungeonId);
        if (pd.GetDungeonFrist(1, dungeonId) == 0) {
            Analytics::Fuben(head, AFfubenState::unlock);
            Analytics::Fuben(head, AFfubenState::enter_first);
            pd.SetDungeonFrist(1, dungeonId);
        }
        Analytics::Fuben(head, AFfubenState::enter);
    }
    Log::Info("副本出战: 类型 " + std::to_string(type) + " 副本 " + std::to_string(dungeonId));
    // Comes after the last use of type, dungeonId and the slots, as the panel gives itself up
    // here; the menu it was opened over is closed with it if found.
    DestroySelf();
    if (UIManager::HasInstance())
        if (BaseUI* hub = UIManager::Instance().FindUI("DungeonMenuPanel")) hub->DestroySelf();
}

// Returns the cells and forgets the selection, but leaves the slots and their heroes as they are.
void DungeonHeroReadyPanel::Clear() {
    for (auto& c : mCells)
        if (DungeonHeroPanelItem* cell = c.Get()) mCellPool.Recycle(cell);
    mCells.clear();
    mSelectedCells.clear();
}
