/*
 * Keeps a health bar over each creature of the visible scene. huds is a vector sorted by creature
 * address, which both lookups search by bisection. On each update all entries are marked dead,
 * Check clears the mark for creatures still present, and a final pass places the bars that remain
 * and recycles the rest. Hero and monster bars come from two pools, while the boss uses one fixed
 * bar.
 */
#include "screens/HUDPanel.h"

#include <algorithm>

#include "battle/CastleHero.h"
#include "battle/Creature.h"
#include "battle/CreatureManager.h"
#include "battle/Monster.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "framework/scene/GameSceneManager.h"
#include "skills/CameraControl.h"

namespace {

// With no visible scene no creature qualifies, so Update recycles all bars.
bool InScene(const Creature* c, const GameScene* visible) { return c && visible && c->gameScene() == visible; }

void SetShown(engine::Slider* s, bool on) {
    // Skips the call when the state already matches, as this runs for many bars in each frame.
    if (s && s->gameObject().activeSelf() != on) s->gameObject().SetActive(on);
}

}  // namespace

void HUDPanel::Awake() {
    BaseUI::Awake();
    // The pool starts empty and grows on demand.
    if (engine::Slider* t = hpTemplate.Get()) hpPool.CreatePool(t, 0);
    if (engine::Slider* t = heroHp.Get()) heroHpPool.CreatePool(t, 0);
    SetShown(bossHp.Get(), false);
    huds.reserve(64);
}

void HUDPanel::OnEnable() {
    BaseUI::OnEnable();
    MsgCenter::Instance().RegisterObserver(MsgType::CreateStoryMonster,
                                           EventListenerDelegate::Bind<&HUDPanel::OnStoryMonstory>(this), 0);
}

void HUDPanel::OnDisable() {
    if (MsgCenter::HasInstance())
        MsgCenter::Instance().RemoveObserver(MsgType::CreateStoryMonster,
                                             EventListenerDelegate::Bind<&HUDPanel::OnStoryMonstory>(this));
    BaseUI::OnDisable();
}

void HUDPanel::OnStoryMonstory(MsgType, const MsgArgs& args) {
    // The pointer form of any_cast gives null unless the argument is exactly a Monster*. An empty
    // or different message therefore clears the story monster.
    Monster* const* m = args.empty() ? nullptr : std::any_cast<Monster*>(&args[0]);
    m_storyMonstory = m ? *m : nullptr;
}

int HUDPanel::BarCount() const {
    int n = 0;
    for (const Entry& e : huds)
        if (const engine::Slider* s = e.info.slider.Get(); s && s->gameObject().activeSelf()) ++n;
    return n;
}

const HUDPanel::Info* HUDPanel::Find(const Creature* c) const {
    auto it = std::lower_bound(huds.begin(), huds.end(), c, [](const Entry& e, const Creature* k) { return e.key < k; });
    // A matching address is not enough, since a new creature can reuse it. The entry's reference
    // must still lead to this same creature.
    return it != huds.end() && it->key == c && it->creature.Get() == c ? &it->info : nullptr;
}

void HUDPanel::Check(Creature* c) {
    const int h = c->HP();
    auto it = std::lower_bound(huds.begin(), huds.end(), static_cast<const Creature*>(c),
                               [](const Entry& e, const Creature* k) { return e.key < k; });
    if (it != huds.end() && it->key == c && it->creature.Get() != c) {
        // A new creature at the address of one that is gone: the old entry's bar goes back first.
        Recycle(*it);
        it = huds.erase(it);
    }
    // lower_bound gave the place that keeps huds sorted, so the new entry goes in exactly there.
    if (it == huds.end() || it->key != c) {
        Entry e;
        e.key = c;
        e.creature = c;
        if (dynamic_cast<CastleHero*>(c)) {
            e.kind = Kind::Hero;
            e.info.slider = heroHpPool.Spawn();
            SetShown(e.info.slider.Get(), true);
        } else if (dynamic_cast<Boss*>(c)) {
            e.kind = Kind::Boss;
            e.info.slider = bossHp;
            SetShown(bossHp.Get(), true);
        } else {
            e.info.slider = hpPool.Spawn();
            // A monster's bar stays hidden until its HP changes: first seen at 100 it shows
            // nothing, and at 80 on a later update the bar appears.
            SetShown(e.info.slider.Get(), false);
        }
        e.info.lastHP = h;
        it = huds.insert(it, std::move(e));
    } else if (it->kind == Kind::Monster && h != it->info.lastHP) {
        SetShown(it->info.slider.Get(), true);
    }
    it->info.isDead = false;
    // Updated after the comparison above, which needs the previous value.
    it->info.lastHP = h;
}

void HUDPanel::Place(Creature& c, engine::Slider& bar) const {
    engine::Transform* hud = c.HUD();
    engine::Camera* cam = CameraControl::HasInstance() ? CameraControl::Instance().Main() : nullptr;
    auto* panel = engine::RectTransform::From(const_cast<engine::Transform*>(&transform()));
    auto* parent = engine::RectTransform::From(bar.transform().parent());
    if (!hud || !cam || !panel || !parent) return;
    // The creature's HUD point goes from world to screen and then into the local space of the
    // bar's parent. If any step has no result, the bar keeps its last position.
    const engine::Vector3 s = cam->WorldToScreenPoint(hud->position());
    engine::Vector2 local;
    if (!engine::UiSystem::ScreenPointToLocalPointInRectangle(*parent, {s.x, s.y}, local)) return;
    bar.transform().SetLocalPosition({local.x, local.y, 0.0f});
}

void HUDPanel::Recycle(Entry& e) {
    engine::Slider* s = e.info.slider.Get();
    switch (e.kind) {
        // The boss bar belongs to no pool, so it is only hidden.
        case Kind::Boss: SetShown(s, false); break;
        case Kind::Hero:
            SetShown(s, false);
            if (s) heroHpPool.Recycle(s);
            break;
        case Kind::Monster:
            SetShown(s, false);
            if (s) hpPool.Recycle(s);
            break;
    }
    if (e.key && e.key == m_storyMonstory.Get()) m_storyMonstory = nullptr;
}

void HUDPanel::Update() {
    for (Entry& e : huds) e.info.isDead = true;
    const GameScene* visible = visibleSource                     ? visibleSource()
                               : GameSceneManager::HasInstance() ? GameSceneManager::Instance().visible()
                                                                 : nullptr;
    // Checked on its own, so it gets a bar even if the creature manager does not list it; the loop
    // below skips it to avoid a second check.
    if (Monster* story = m_storyMonstory.Get(); InScene(story, visible)) Check(story);
    if (CreatureManager::HasInstance())
        for (const auto& ref : CreatureManager::Instance().GetEnumerator())
            if (Creature* c = ref.Get(); InScene(c, visible) && c != m_storyMonstory.Get()) Check(c);

    const float now = engine::Time::time();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < huds.size(); ++i) {
        Entry& e = huds[i];
        Creature* c = e.creature.Get();
        engine::Slider* bar = e.info.slider.Get();
        if (c && bar && !e.info.isDead && e.info.validTime > now && e.info.lastHP > 0) {
            const int max = c->MaxHP();
            // Shows the share of HP left, 30 of 120 giving 0.25. A maximum of 0 gives an empty bar
            // instead of a division by zero.
            bar->SetValueWithoutNotify(max > 0 ? static_cast<float>(e.info.lastHP) / static_cast<float>(max) : 0.0f);
            Place(*c, *bar);
            // Survivors move forward in their old order, so huds stays sorted. The test avoids
            // moving an entry onto itself.
            if (kept != i) huds[kept] = std::move(e);
            ++kept;
        } else {
            Recycle(e);
        }
    }
    // Drops the tail left by the compaction: of three entries with the middle one recycled, kept
    // is 2 and the last slot goes.
    huds.erase(huds.begin() + static_cast<std::ptrdiff_t>(kept), huds.end());
}
