/*
 * Installs the callbacks through which skills and buffs reach creatures, then creates, updates and
 * removes those creatures. A spawned model takes its component and numbers first and is then
 * registered, which counts it and announces it to listeners. Summons are also held in a second
 * list, because the manager itself updates them each frame. Destroying a creature only marks it,
 * and the end-of-frame hook set up on waking does the removal, so lists do not shrink while a
 * frame's updates walk them.
 */
#include "battle/CreatureManager.h"

#include <string>

#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/log/Log.h"
#include "framework/pool/ResourcesBuilder.h"
#include "framework/scene/GameScene.h"
#include "player/HeroData.h"
#include "skills/MagicProperty.h"
#include "skills/ActionWorld.h"
#include "skills/BaseBuff.h"
#include "battle/CreatureStates.h"
#include "battle/StateMachine.h"

void CreatureManager::InstallActionHooks() {
    auto& h = Skill::ActionWorld::hooks();
    h.describe = [](const BaseObject& o) {
        Skill::ActionWorld::CreatureView v;
        // An object that is no creature keeps the view's default values, so callers must test the
        // creature flag before using the rest.
        if (auto* c = dynamic_cast<const Creature*>(&o)) {
            v.creature = true;
            v.scale = c->Scale();
            v.shoot = c->Shoot();
            v.dead = c->IsDead();
        }
        return v;
    };
    h.isCastle = [](const BaseObject& o) { return o.Group() == ObjectGroup::Battlefiled; };
    h.summon = [](BaseObject* owner, int id, float life, engine::Vector3 pos) {
        auto* creature = dynamic_cast<Creature*>(owner);
        if (!creature) {
            Log::Error("召唤物的主人不是角色 " + std::to_string(id));
            return;
        }
        CreatureManager::Instance().SummonCreature(creature, id, life, pos);
    };
}

// The request's values go into the state object before TryEnter, because the beat-back state
// computes its target from centerPos and distance as soon as it is entered. GetState is tried with
// one type after another, so the type found decides which values are copied.
void CreatureManager::EnterBuffState(BaseObject& target, const BuffWorld::StateRequest& request) {
    StateMachine* sm = target.stateMachine();
    if (!sm) return;
    if (auto* s = sm->GetState<CreatureFrozenState>(request.state)) {
        s->time = request.time;
    } else if (auto* f = sm->GetState<CreatureFearState>(request.state)) {
        f->time = request.time;
    } else if (auto* b = sm->GetState<CreatureBeatBackState>(request.state)) {
        b->centerPos = request.centerPos;
        b->distance = request.distance;
    } else {
        return;  // no such state on this object
    }
    sm->TryEnter(request.state);
}

void CreatureManager::InstallBuffHooks() {
    BuffWorld& w = BaseBuff::World();
    w.enterState = &CreatureManager::EnterBuffState;
    // An empty result tells the buff that the target has no scale, which differs from a scale of
    // 1.
    w.creatureScale = [](const BaseObject& o) -> std::optional<float> {
        if (auto* c = dynamic_cast<const Creature*>(&o)) return c->Scale();
        return std::nullopt;
    };
    w.setCreatureScale = [](BaseObject& o, float scale) {
        if (auto* c = dynamic_cast<Creature*>(&o)) c->SetScale(scale);
    };
}

void CreatureManager::Awake() {
    MonoSingleton::Awake();
    InstallActionHooks();
    InstallBuffHooks();
    // Reserving only avoids early reallocation; both lists may grow past these sizes.
    creatures.reserve(512);
    summons_.reserve(64);
    // The hook holds a handle and looks it up on each run, so a call that comes after the manager
    // is gone does nothing.
    engine::Ref<CreatureManager> self(this);
    hook_ = engine::Application::AddHook(engine::FramePhase::EndOfFrame, [self] {
        if (CreatureManager* m = self.Get()) m->Sweep();
    });
}

void CreatureManager::OnDestroy() {
    // 0 stands for no hook, which makes a second call harmless.
    if (hook_) engine::Application::RemoveHook(hook_);
    hook_ = 0;
}

// Null has two causes: an index outside the list, or an entry whose creature no longer exists.
Creature* CreatureManager::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return creatures[static_cast<std::size_t>(index)].Get();
}

engine::GameObject* CreatureManager::SpawnObject(GameScene* scene, std::string_view res, engine::Vector3 pos) {
    if (res.empty()) {
        Log::Error("角色模型路径为空");
        return nullptr;
    }
    engine::GameObject* go = ResourcesBuilder::Instance().GetGameObject(res);
    if (!go) {
        Log::Error("角色模型不存在 " + std::string(res));
        return nullptr;
    }
    engine::Transform* node = scene ? scene->creatureNode() : nullptr;
    go->transform().SetParent(node, true);
    go->transform().SetPosition(pos);
    return go;
}

// The creature is in the list and in the counts before CreatureCreate runs, so a listener already
// sees it in both.
void CreatureManager::Register(Creature* creature) {
    if (!creature) return;
    creatures.emplace_back(creature);
    OnCreatureCreate(creature);
}

// The same switch adds on registration and subtracts on removal. A kind must therefore return the
// same countKind for its whole life, or the counts drift.
void CreatureManager::CountBy(Creature* creature, int delta, int& monsters, int& bosses, int& heroes) {
    switch (creature->countKind()) {
        case Creature::CountKind::Boss: bosses += delta; break;
        case Creature::CountKind::Monster: monsters += delta; break;
        case Creature::CountKind::Hero: heroes += delta; break;
        case Creature::CountKind::None: break;
    }
}

void CreatureManager::OnCreatureCreate(Creature* creature) {
    CountBy(creature, 1, monsterCount, bossCount, heroCount);
    if (CreatureCreate) CreatureCreate(creature);
}

::SummonCreature* CreatureManager::SummonCreature(Creature* owner, int id, float life, engine::Vector3 pos) {
    const DezureduzE::MonsterCfg* cfg = GameDataHelp::Instance().GetMonsterConfig(id);
    if (!cfg) {
        Log::Error("召唤物配置不存在 " + std::to_string(id));
        return nullptr;
    }
    return Summon(owner, cfg->res(), ::SummonCreature::FromConfig(*cfg), life, pos);
}

::SummonCreature* CreatureManager::Summon(Creature* owner, std::string_view res, const ::SummonCreature::Stats& stats,
                                          float life, engine::Vector3 pos) {
    if (!owner) {
        Log::Error("召唤物没有主人");
        return nullptr;
    }
    // The owner supplies both the scene and the fight range, which is why a summon cannot be made
    // without one.
    GameScene* scene = owner->gameScene();
    auto* summon = Spawn<::SummonCreature>(scene, res, pos);
    if (!summon) return nullptr;
    summon->Init(scene, owner, stats, life);
    // CreatureCreate fires inside this call, before the owner's range is copied and before the
    // summon is activated and begun.
    Register(summon);
    summons_.emplace_back(summon);
    // Nobody else drives a summon: it fights in its owner's band from now on.
    summon->FightRange = owner->FightRange;
    summon->gameObject().SetActive(true);
    summon->Begin();
    return summon;
}

// Stars count from 1 while the model list counts from 0: star 3 takes models[2], and with three
// models star 4 is logged and gives an empty path. The returned view does not own its text, so use
// it only while the config row lives.
std::string_view CreatureManager::HeroModelPath(const DezureduzE::HeroConfig& cfg, const HeroData* data) {
    const int star = data ? data->star : cfg.baseStar();
    const auto& models = cfg.res();
    if (star < 1 || star > static_cast<int>(models.size())) {
        Log::Error("英雄 " + std::to_string(cfg.id()) + " 没有 " + std::to_string(star) + " 星的模型");
        return {};
    }
    return models[static_cast<std::size_t>(star - 1)];
}

std::optional<CreatureManager::CopyHeroStats> CreatureManager::GetCopyHeroStats(const GameDataHelp& help, int id,
                                                                                const HeroData* data,
                                                                                float sizeOffset) {
    const DezureduzE::HeroConfig* cfg = help.GetHeroConfig(id);
    if (!cfg) {
        Log::Error("副本英雄配置不存在 " + std::to_string(id));
        return std::nullopt;
    }
    if (!data) {
        Log::Error("副本英雄未拥有 " + std::to_string(id));
        return std::nullopt;
    }
    CopyHeroStats s;
    s.res = HeroModelPath(*cfg, data);
    // HeroModelPath has already logged the reason.
    if (s.res.empty()) return std::nullopt;
    s.size = cfg->size() + sizeOffset;
    const float hp = static_cast<float>(help.GetHeroHp(id, data->level, data->star));
    // The modifier is a fraction added to 1 and the result is rounded up: 1001 hit points with a
    // maxHp of 0.15 give 1151.15, so 1152.
    s.maxHP = GameDataHelp::CeilToInt((1.0f + MagicProperty::maxHp) * hp);
    s.atk = help.GetHeroAtk(id, data->level, data->star);
    s.speed = help.GetHeroSpeed(id, data->level, data->star);
    const auto& skills = help.GetHeroSkills(id, data->level, data->star);
    s.skillIDs.assign(skills.begin(), skills.end());
    return s;
}

void CreatureManager::Update() {
    // Creation order; a summon made during this walk waits for the next frame.
    const std::size_t n = summons_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Updating a summon may create another and reallocate summons_, so the loop goes by index
        // and holds its own handle instead of a reference into the list.
        engine::Ref<::SummonCreature> s = summons_[i];
        ::SummonCreature* c = s.Get();
        if (!c || c->IsDestroy || c->state == Creature::State::Init) continue;
        // A paused scene's summons wait with it.
        if (GameScene* scene = c->gameScene(); scene && scene->isPause()) continue;
        c->OnUpdate();
    }
}

void CreatureManager::Sweep() {
    // Walking backwards lets an entry be erased without moving those still to be visited. Summons
    // go first, while their IsDestroy flags can still be read; the loop below destroys the
    // components.
    for (std::size_t i = summons_.size(); i-- > 0;) {
        ::SummonCreature* c = summons_[i].Get();
        if (!c || c->IsDestroy) summons_.erase(summons_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (std::size_t i = creatures.size(); i-- > 0;) {
        if (i >= creatures.size()) continue;  // a callback removed entries
        engine::Ref<Creature> ref = creatures[i];
        Creature* c = ref.Get();
        if (!c) {
            // Destroyed by other means than Destroy: nothing to give back, but keep counts right.
            creatures.erase(creatures.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!c->IsDestroy) continue;
        // The entry leaves the list before the callbacks run, so they no longer find it there. A
        // creature they register is appended behind the walk and is first examined by the next
        // sweep.
        creatures.erase(creatures.begin() + static_cast<std::ptrdiff_t>(i));
        OnCreatureDead(c);
    }
}

// The order matters: the kind is read for the counts while the creature is intact, then it is
// disposed, its scene object goes back to the pool, and listeners hear of it last. Each step may
// end the creature, so the handle is checked again before the next one. The final Destroy removes
// only the component, since the scene object now belongs to the pool.
void CreatureManager::OnCreatureDead(Creature* creature) {
    engine::Ref<Creature> ref(creature);
    CountBy(creature, -1, monsterCount, bossCount, heroCount);
    creature->Dispose();
    if (Creature* c = ref.Get()) ResourcesBuilder::Instance().Recycle(&c->gameObject());
    if (Creature* c = ref.Get(); c && CreatureDead) CreatureDead(c);
    if (Creature* c = ref.Get()) engine::Object::Destroy(c);
}
