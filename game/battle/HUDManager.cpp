/*
 * Keeps the add-hero buttons, the castle button and the hint finger in step with the battle. Init
 * prepares templates and the button pool, then Refresh starts the display once story and castle
 * allow it, either called directly or through the StoryStop message. Hero and castle messages
 * afterwards return the buttons to the pool and lay them out anew from the player's hero list.
 * While isRunning is set, each update checks whether the finger is due, and a hit on the swipe
 * handler hides it. Freeze ends all of this and gives the buttons back.
 */
#include "battle/HUDManager.h"

#include "battle/Battlefield.h"
#include "battle/FightControl.h"
#include "battle/HeroParts.h"
#include "battle/MainScene.h"
#include "battle/Monster.h"
#include "data/GameDataHelp.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/UIManager.h"
#include "player/PlayerData.h"
#include "skills/CameraControl.h"
#include "skills/SkillHandle.h"

namespace {

engine::Camera* MainCamera() {
    return CameraControl::HasInstance() ? CameraControl::Instance().Main() : engine::Camera::main();
}

void SetChildActive(engine::Button& b, std::string_view name, bool on) {
    if (engine::Transform* t = b.transform().Find(name)) t->gameObject().SetActive(on);
}

}  // namespace

// The copy constructor took over references into the source's hierarchy, and these lines point
// them at the clone's own objects. Pool, live buttons and poolBuilt_ are not copied, so a clone
// builds its own pool in Init.
void HUDManager::OnCloned(const engine::CloneMap& map) {
    BattleDisplay::OnCloned(map);
    addHeroBtn = map.Map(addHeroBtn);
    finger = map.Map(finger);
    castorBtn = map.Map(castorBtn);
}

// Fills only the references that are still empty, so templates set by the scene stay as they are
// and a second call creates nothing twice. The scale of 0.01 applies only to a canvas made here
// and turns a 40 unit button into 0.4 world units.
void HUDManager::BuildDefaults() {
    auto* canvas = GetComponent<engine::Canvas>();
    if (!canvas) {
        canvas = gameObject().AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::WorldSpace);
        transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    }
    if (!addHeroBtn) {
        engine::Button* b = engine::UiFactory::CreateButton("AddHeroBtn", &transform(), {}, {40.0f, 40.0f}, "UI/Battle/slot_bottom");
        if (engine::Transform* label = b->transform().Find("Text")) label->gameObject().SetActive(false);
        // SetBtnInfo finds these children by name, so the names must match the ones it uses.
        for (const char* part : {"bottom", "lock", "add"}) {
            engine::Image* img = engine::UiFactory::CreateImage(part, &b->transform(), std::string("UI/Battle/slot_") + part);
            img->rectTransform().SetSizeDelta({36.0f, 36.0f});
        }
        b->gameObject().SetActive(false);
        addHeroBtn = b;
    }
    if (!finger) {
        engine::GameObject* f = engine::GameObject::Create("finger", &transform());
        auto* s = f->AddComponent<engine::SpriteRenderer>();
        s->SetSprite("UI/Battle/hint_finger");
        s->SetSize({0.6f, 0.6f});
        f->SetActive(false);
        finger = f;
    }
    if (!castorBtn) {
        engine::Button* b = engine::UiFactory::CreateButton("CastleBtn", &transform(), {}, {60.0f, 60.0f}, "UI/Battle/castle_btn");
        b->onClick.Add([this] { OnOpenCastlePanel(); });
        b->gameObject().SetActive(false);
        castorBtn = b;
    }
}

void HUDManager::Init(MainScene* scene) {
    mainScene = scene;
    BuildDefaults();
    if (auto* canvas = GetComponent<engine::Canvas>())
        if (engine::Camera* cam = MainCamera()) canvas->SetWorldCamera(engine::Ref<engine::Component>(cam));
    // A repeated Init must not build the pool again while buttons from it may still be in use.
    if (!poolBuilt_ && addHeroBtn) {
        // Clearing the listeners on return keeps a reused button from opening the panel for its
        // former slot.
        addHeroPool.Recycled = [](engine::Button* b) {
            b->onClick.Clear();
            b->gameObject().SetActive(false);
        };
        addHeroPool.CreatePool(addHeroBtn.Get(), 0);
        poolBuilt_ = true;
    }
    addBtns.reserve(6);
    HeroParts::Drops();  // the scene's drops need their display
    SetTip(false);
}


void HUDManager::OnEnable() {
    auto& bus = MsgCenter::Instance();
    auto refresh = EventListenerDelegate::Bind<&HUDManager::OnRefreshHeroBtn>(this);
    bus.RegisterObserver(MsgType::UnLoadHero, refresh, 0);
    bus.RegisterObserver(MsgType::ChooseHero, refresh, 0);
    bus.RegisterObserver(MsgType::BattlefieldUpgrade, refresh, 1);
    bus.RegisterObserver(MsgType::BattlefieldDead, refresh, 0);
    bus.RegisterObserver(MsgType::HeroDead, refresh, 0);
    bus.RegisterObserver(MsgType::StoryStop, EventListenerDelegate::Bind<&HUDManager::OnStarGame>(this), 0);
    bus.RegisterObserver(MsgType::UnlockLine, EventListenerDelegate::Bind<&HUDManager::OnUnlockLine>(this), 0);
}

// Removal names the same method and object pairs that OnEnable registered, so a message added
// there needs its counterpart here.
void HUDManager::OnDisable() {
    auto& bus = MsgCenter::Instance();
    auto refresh = EventListenerDelegate::Bind<&HUDManager::OnRefreshHeroBtn>(this);
    for (MsgType t : {MsgType::UnLoadHero, MsgType::ChooseHero, MsgType::BattlefieldUpgrade, MsgType::BattlefieldDead,
                      MsgType::HeroDead})
        bus.RemoveObserver(t, refresh);
    bus.RemoveObserver(MsgType::StoryStop, EventListenerDelegate::Bind<&HUDManager::OnStarGame>(this));
    bus.RemoveObserver(MsgType::UnlockLine, EventListenerDelegate::Bind<&HUDManager::OnUnlockLine>(this));
}

// Leaves without effect while the story value is 0, without a scene or with a dead castle. In the
// first case OnStarGame calls it again when the story stops. The castle button appears here for a
// player who already has an unlocked level, and through OnUnlockLine for one who gets there during
// play.
void HUDManager::Refresh() {
    MainScene* scene = mainScene.Get();
    if (PlayerData::Instance().GetStory() == 0 || !scene) return;
    if (Battlefield* castle = scene->battlefield(); castle && castle->IsDead()) return;
    isRunning = true;
    RefreshHeroBtn();
    if (auto* swipe = dynamic_cast<SkillHandle*>(scene->skillHandle())) swipe->OnHit = [this] { OnInput(); };
    if (PlayerData::Instance().GetHighestUnlockLevel() > 0 && castorBtn) castorBtn->gameObject().SetActive(true);
}

// Slots count from 0 in the use list but from 1 in GetPosType and GetHeroPos, hence i + 1. The
// list may be shorter than the number of slots, and a missing entry or an id of 0 or less means an
// empty slot. With 3 open slots of 6, indexes 0 to 2 are unlocked and 3 to 5 show the lock.
void HUDManager::RefreshHeroBtn() {
    MainScene* scene = mainScene.Get();
    Battlefield* castle = scene ? scene->battlefield() : nullptr;
    if (!castle || !addHeroBtn) return;
    auto& help = GameDataHelp::Instance();
    PlayerData& player = PlayerData::Instance();
    int open = help.GetBattlefieldPosNum(player.GetBattlefieldLevel());
    int slots = help.GetBattlefieldMaxPosNum();
    std::vector<std::int32_t> use = player.LoadHeroUseList();
    float depth = addHeroBtn->transform().position().z;
    for (int i = 0; i < slots; ++i) {
        HeroType type = help.GetPosType(i + 1);
        bool has = i < static_cast<int>(use.size()) && use[static_cast<std::size_t>(i)] > 0;
        // A warrior's slot gets no button once taken, while a taken archer slot keeps one that
        // shows only its bottom.
        if (type == HeroType::Warrior && has) continue;
        engine::Button* b = addHeroPool.Spawn();
        if (!b) continue;
        engine::Vector3 p = castle->GetHeroPos(i + 1);
        if (CameraControl::HasInstance()) p = CameraControl::Instance().ConvertByZ(p, depth);
        b->transform().SetPosition(p);
        SetBtnInfo(b, i < open, has, i, type);
        b->gameObject().SetActive(true);
        addBtns.emplace_back(b);
    }
}

// An occupied slot is handled before the lock is considered, and only an open, empty slot receives
// a click handler. Old handlers are cleared first, so repeated calls do not stack them. The
// handler captures index and type by value because it runs long after this call has returned.
void HUDManager::SetBtnInfo(engine::Button* btn, bool unlock, bool has, int index, HeroType heroType) {
    SetChildActive(*btn, "bottom", true);
    btn->onClick.Clear();
    if (has) {
        SetChildActive(*btn, "lock", false);
        SetChildActive(*btn, "add", false);
    } else if (unlock) {
        SetChildActive(*btn, "lock", false);
        SetChildActive(*btn, "add", true);
        btn->onClick.Add([index, heroType] {
            UIManager::Instance().Show("HeroChoosePanel", 4, true, true, false,
                                       std::any(MsgArgs{std::int32_t{index}, heroType}));
        });
    } else {
        SetChildActive(*btn, "lock", true);
        SetChildActive(*btn, "add", false);
    }
}

// The list is emptied even where a reference has gone null, so no stale entry reaches the next
// layout.
void HUDManager::RecycleHeroBtn() {
    for (auto& b : addBtns)
        if (engine::Button* btn = b.Get()) addHeroPool.Recycle(btn);
    addBtns.clear();
}

// Recycling comes first because RefreshHeroBtn only appends to addBtns. It also happens when the
// active scene's castle is dead, which leaves the slots without buttons.
void HUDManager::OnRefreshHeroBtn(MsgType, const MsgArgs&) {
    RecycleHeroBtn();
    MainScene* active = MainScene::Active();
    Battlefield* castle = active ? active->battlefield() : nullptr;
    if (castle && castle->IsDead()) return;
    RefreshHeroBtn();
}

void HUDManager::OnStarGame(MsgType, const MsgArgs&) { Refresh(); }

void HUDManager::OnUnlockLine(MsgType, const MsgArgs&) {
    if (castorBtn) castorBtn->gameObject().SetActive(true);
}

// The swipe handler's callback holds this object's raw pointer, so it is dropped before the
// display stops.
void HUDManager::Freeze() {
    if (MainScene* scene = mainScene.Get())
        if (auto* swipe = dynamic_cast<SkillHandle*>(scene->skillHandle())) swipe->OnHit = nullptr;
    if (finger) finger->SetActive(false);
    isRunning = false;
    RecycleHeroBtn();
    SetEnabled(false);
}

void HUDManager::OnUpdate() {
    if (isRunning) TipCheck();
}

// The finger is due once monsters are present, with either Count equal to MonsterCount or a boss
// among them, for kTipDelay seconds without a break. Each frame that fails this moves the deadline
// on: a last failure at 20 s sets it to 30 s. A visible finger moves it too, so after being hidden
// it stays away for a full delay.
void HUDManager::TipCheck() {
    MainScene* scene = mainScene.Get();
    FightControl* fc = scene ? scene->fightControl() : nullptr;
    if (!fc) return;
    int m = fc->MonsterCount(), c = fc->Count(), b = fc->BossCount();
    float now = engine::Time::time();
    if (showTip || m == 0 || (c != m && b == 0)) {
        tipTime = now + kTipDelay;
        return;
    }
    if (now > tipTime) SetTip(true);
}

// The position is taken once, when the finger is shown, and does not follow the monster. With no
// monster or no attack node the finger keeps its former place.
void HUDManager::SetTip(bool show) {
    showTip = show;
    if (!finger) return;
    finger->SetActive(show);
    if (!show) return;
    MainScene* scene = mainScene.Get();
    FightControl* fc = scene ? scene->fightControl() : nullptr;
    if (Monster* m = fc ? fc->FindMonster(0) : nullptr)
        if (engine::Transform* node = m->AttackedNode()) finger->transform().SetPosition(node->position());
}

void HUDManager::OnOpenCastlePanel() { UIManager::Instance().Show("CastlePanel", 4, true, true, true); }
void HUDManager::OnOponHeroPanel() { UIManager::Instance().Show("CastlePanel", 4, true, true, true); }
