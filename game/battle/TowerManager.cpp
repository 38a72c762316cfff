/*
 * Runs the castle's turrets. TowerManager builds or adopts the towers, numbers them, begins those
 * whose castle level is reached and updates them; a Tower owns one skill, picks a target and
 * fires. Init leaves a tower paused and hidden, and CheckTowers starts it, both at battle begin
 * and after a castle upgrade. A shot takes two steps: OnUpdate aims and starts the attack clip,
 * then the clip's event calls PlaySkill, which casts. The tower model at the end supplies the
 * clips and nodes this relies on.
 */
#include "battle/TowerManager.h"

#include <limits>
#include <memory>
#include <string>

#include "battle/Battlefield.h"
#include "battle/Creature.h"
#include "battle/MainScene.h"
#include "data/GameDataHelp.h"
#include "data/SceneValue.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/log/Log.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"
#include "skills/CameraControl.h"
#include "skills/MainSkill.h"
#include "skills/SkillManager.h"

// One hit buffer shared by all towers. A search overwrites it, so hits have to be read before the
// next search.
std::array<engine::Collider*, 100> Tower::results{};

namespace {

engine::Camera* MainCamera() {
    return CameraControl::HasInstance() ? CameraControl::Instance().Main() : engine::Camera::main();
}

// Clearing the reference after handing the skill back makes a second release harmless.
void ReleaseSkill(engine::Ref<Skill::MainSkill>& s) {
    if (Skill::MainSkill* skill = s.Get()) Skill::SkillManager::Instance().DestorySkill(skill);
    s = nullptr;
}

// The castle is the caster, so without one, or without a record for this id and level, the result
// is null and callers must cope with that.
Skill::MainSkill* CreateTowerSkill(int id, int level, MainScene* scene) {
    const auto* cfg = GameDataHelp::Instance().GetBattlefieldTowerConfig(id, level);
    Battlefield* castle = scene ? scene->battlefield() : nullptr;
    if (!cfg || !castle) {
        Log::Error("炮塔技能无法创建 " + std::to_string(id) + " 等级 " + std::to_string(level));
        return nullptr;
    }
    return Skill::SkillManager::Instance().CreateMainSkill(cfg->skillID(), castle);
}

}  // namespace

// ---- Tower

Skill::MainSkill* Tower::skill() const { return m_skill.Get(); }

void Tower::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    // Points the clone at its own animation, head and muzzle; otherwise it would turn and fire
    // through the nodes of the tower it was copied from.
    m_animation = map.Map(m_animation);
    m_rotationNode = map.Map(m_rotationNode);
    m_shootNode = map.Map(m_shootNode);
}

void Tower::Init(int id, MainScene* scene) {
    m_id = id;
    mainScene_ = scene;
    m_pause = true;
    const auto* cfg = GameDataHelp::Instance().GetBattlefieldTowerConfig(id, 1);
    // A tower without a record gets the largest int as its unlock level, which keeps it locked at
    // ordinary castle levels.
    m_unlockLv = cfg ? cfg->unlockLV() : std::numeric_limits<int>::max();
    gameObject().SetActive(false);
}

void Tower::Begin() {
    m_pause = false;
    m_level = PlayerData::Instance().GetBattlefieldTowerLevel(m_id);
    // Released before a new one is made, so beginning again does not leave the old skill behind.
    // If creation fails the tower is shown but OnUpdate stops at the null skill.
    ReleaseSkill(m_skill);
    m_skill = CreateTowerSkill(m_id, m_level, mainScene());
    gameObject().SetActive(true);
    curTime = 0.0f;
    if (engine::Animation* a = m_animation.Get()) a->Play("idle");
}

void Tower::Pause(bool p) {
    m_pause = p;
    // A paused tower holds no skill, so running again takes a Begin, which makes a new one.
    ReleaseSkill(m_skill);
    gameObject().SetActive(false);
}

void Tower::Upgrade() {
    m_level = PlayerData::Instance().GetBattlefieldTowerLevel(m_id);
    Skill::MainSkill* next = CreateTowerSkill(m_id, m_level, mainScene());
    // The old skill is still in place here, so a failed creation leaves the tower able to fire.
    if (!next) return;
    // The new skill takes over from the old one, which therefore has to be released afterwards.
    if (Skill::MainSkill* old = m_skill.Get()) next->UpgradeBySkill(old);
    ReleaseSkill(m_skill);
    m_skill = next;
}

void Tower::OnUpdate() {
    if (m_pause) return;
    curTime += engine::Time::deltaTime();
    Skill::MainSkill* s = m_skill.Get();
    // Time keeps adding up while the skill is not ready, so the tower acts on the first ready
    // frame. The reset drops the remainder: with frames of 0.06 s the test passes at 0.24 s, not
    // 0.2 s.
    if (!s || !s->IsReady() || !(curTime > interval)) return;
    curTime = 0.0f;
    // A target is kept for as long as it can be attacked; a search runs only when there is none.
    if (!target || !target->CanBeAttacked()) {
        engine::Vector3 at = m_shootNode ? m_shootNode->position() : transform().position();
        target = FindAroundObject(at, s->RangLength(), s->RangWidth(), ObjectGroup::Monster);
    }
    Creature* t = target.Get();
    if (!t) return;
    if (engine::Transform* head = m_rotationNode.Get())
        if (engine::Camera* cam = MainCamera()) {
            // Aiming is done in screen space so the flat head points at the target as the player
            // sees it. A target at (400, 300) and a head at (100, 300) give d = (300, 0), so the
            // head's right axis becomes (1, 0).
            engine::Vector3 a = cam->WorldToScreenPoint(t->Root()->position());
            engine::Vector3 b = cam->WorldToScreenPoint(head->position());
            engine::Vector3 d{a.x - b.x, a.y - b.y, 0.0f};
            // Equal screen points give no direction to normalize, so the head keeps its angle.
            if (d.sqrMagnitude() > 0.0f) head->SetRight(d.normalized());
        }
    if (engine::Animation* anim = m_animation.Get()) {
        // A shot under way is not restarted before its firing frame.
        if (!anim->IsPlaying("attack")) anim->Play("attack");
    }
    else
        PlaySkill();  // a tower without clips fires at once
}

void Tower::PlaySkill() {
    Creature* t = target.Get();
    Skill::MainSkill* s = m_skill.Get();
    // Checked again because the target may have died or left the fight range between the start of
    // the clip and its firing frame.
    if (t && s && t->CanBeAttacked()) {
        if (m_shootNode) s->Root()->SetPosition(m_shootNode->position());
        s->Play(t);
        if (trace) Log::Info("炮塔开火: " + std::to_string(m_id));
    }
    // Queued even when nothing was cast, so the tower returns to idle after the attack clip.
    if (engine::Animation* a = m_animation.Get()) a->PlayQueued("idle");
}

void Tower::OnAnimationEvent(const engine::AnimationEvent& e) {
    // The name must match the event that RegisterTowerModel puts into the attack clip.
    if (e.functionName == "PlaySkill") PlaySkill();
}

Creature* Tower::FindAroundObject(engine::Vector3 pos, float length, float width, ObjectGroup group) {
    // Groups double as layer numbers, so the mask has the single bit of the wanted group.
    int n = engine::Physics::OverlapBox(pos, {length, 10.0f, width}, results, 1 << static_cast<int>(group));
    for (int i = 0; i < n; ++i) {
        engine::Collider* col = results[static_cast<std::size_t>(i)];
        Creature* c = col ? col->GetComponentInParent<Creature>(true) : nullptr;
        // Takes the first attackable hit in the order physics returned them, not the nearest.
        if (c && c->CanBeAttacked()) return c;
    }
    return nullptr;
}

// ---- TowerManager

void TowerManager::OnCloned(const engine::CloneMap& map) {
    TowerDriver::OnCloned(map);
    for (auto& t : m_towers) t = map.Map(t);
}

void TowerManager::OnEnable() {
    MsgCenter::Instance().RegisterObserver(MsgType::BattlefieldUpgrade,
                                           EventListenerDelegate::Bind<&TowerManager::OnBattlefieldUpgrade>(this), 0);
}

void TowerManager::OnDisable() {
    // Has to name the same method and object as the registration in OnEnable.
    MsgCenter::Instance().RemoveObserver(MsgType::BattlefieldUpgrade,
                                         EventListenerDelegate::Bind<&TowerManager::OnBattlefieldUpgrade>(this));
}

void TowerManager::OnBattlefieldUpgrade(MsgType, const MsgArgs&) {
    // Only a scene whose battle has begun begins towers.
    if (mainScene_) CheckTowers(true);
}

void TowerManager::BuildTowers() {
    RegisterTowerModel();
    int n = GameDataHelp::Instance().GetBattlefieldTowerNum();
    std::vector<engine::Vector3> positions;
    // Malformed entries are skipped and later ones move up: if the second of three is bad, tower 2
    // gets the third position and tower 3 the default offset.
    if (const nlohmann::json* s = SceneValue::Section(gameObject().scene().values(), "TowerManager"))
        if (auto it = s->find("positions"); it != s->end() && it->is_array())
            for (const auto& p : *it)
                if (p.is_array() && p.size() == 3 && p[0].is_number() && p[1].is_number() && p[2].is_number())
                    positions.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
    engine::Vector3 base = transform().position();
    if (MainScene* scene = mainScene_.Get())
        if (Battlefield* castle = scene->battlefield()) base = castle->transform().position();
    for (int i = 0; i < n; ++i) {
        // Default offsets stand in a row at x 1.5, with z at -2.5, 0 and 2.5 for the first three
        // towers.
        engine::Vector3 offset = i < static_cast<int>(positions.size())
                                     ? positions[static_cast<std::size_t>(i)]
                                     : engine::Vector3{1.5f, 0.0f, -2.5f + 2.5f * static_cast<float>(i)};
        engine::GameObject* go = engine::Templates::Instantiate(kModel, &transform());
        Tower* t = go ? go->GetComponent<Tower>() : nullptr;
        if (!t) continue;
        go->SetName("Tower" + std::to_string(i + 1));
        go->transform().SetPosition(base + offset);
        m_towers.emplace_back(t);
    }
}

void TowerManager::Init(MainScene2* scene) {
    // Set before BuildTowers, which reads the castle's position through it.
    mainScene_ = scene;
    // Towers placed in the scene, or built by an earlier Init, are kept and not doubled.
    if (m_towers.empty()) BuildTowers();
    for (std::size_t i = 0; i < m_towers.size(); ++i)
        if (Tower* t = m_towers[i].Get()) t->Init(static_cast<int>(i) + 1, scene);
}

void TowerManager::CheckTowers(bool unlockCheck) {
    m_battlefieldLevel = PlayerData::Instance().GetBattlefieldLevel();
    for (auto& ref : m_towers) {
        Tower* t = ref.Get();
        // Running towers are passed over, so this can be called again after a castle upgrade
        // without restarting them.
        if (!t || m_battlefieldLevel < t->unlockLV() || !t->pause()) continue;
        t->Begin();
        Log::Info("炮塔启用: " + std::to_string(t->id()) + " 等级 " + std::to_string(t->level()));
        if (unlockCheck) MsgCenter::Instance().SendMsg(MsgType::TaskEvent, MsgArgs{TaskType::UnlockTower});
    }
}

void TowerManager::Stop() {
    for (auto& ref : m_towers)
        if (Tower* t = ref.Get()) t->Pause(true);
}

void TowerManager::OnUpdate() {
    for (auto& ref : m_towers)
        if (Tower* t = ref.Get()) t->OnUpdate();
}

void TowerManager::UpgradeTower(int id) {
    // A paused tower needs no upgrade, since Begin reads the saved level.
    if (Tower* t = GetTower(id); t && !t->pause()) t->Upgrade();
}

Tower* TowerManager::GetTower(int id) const {
    // Ids start at 1, as Init hands them out: with three towers, 1 to 3 map to entries 0 to 2,
    // while 0 and 4 give null.
    if (id < 1 || id > static_cast<int>(m_towers.size())) return nullptr;
    return m_towers[static_cast<std::size_t>(id - 1)].Get();
}

// ---- model

void RegisterTowerModel() {
    if (engine::Templates::Exists(TowerManager::kModel)) return;
    engine::Templates::Register(TowerManager::kModel, [](engine::GameObject& root) {
        auto* base = engine::GameObject::Create("base", &root.transform());
        auto* sprite = base->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite("Battle/Tower/base");
        sprite->SetSize({1.2f, 1.6f});
        // The pivot at the bottom centre stands the base on the root, so its 1.6 height ends where
        // the head is placed.
        sprite->SetPivot({0.5f, 0.0f});
        auto* head = engine::GameObject::Create("head", &root.transform());
        head->transform().SetLocalPosition({0.0f, 1.6f, 0.0f});
        auto* headSprite = head->AddComponent<engine::SpriteRenderer>();
        headSprite->SetSprite("Battle/Tower/head");
        headSprite->SetSize({1.0f, 0.5f});
        // A child of the head, so the muzzle swings with it and stays on the right axis that
        // OnUpdate points at the target.
        auto* muzzle = engine::GameObject::Create("shoot", &head->transform());
        muzzle->transform().SetLocalPosition({0.6f, 0.0f, 0.0f});
        auto* anim = root.AddComponent<engine::Animation>();
        auto idle = std::make_shared<engine::AnimationClip>();
        idle->name = "idle";
        idle->length = 1.0f;
        idle->wrapMode = engine::ClipWrapMode::Loop;
        auto attack = std::make_shared<engine::AnimationClip>();
        attack->name = "attack";
        attack->length = 0.5f;
        // Fires halfway through the 0.5 s clip.
        attack->events.push_back({0.25f, "PlaySkill", {}, 0.0f, 0});
        anim->AddClip(idle, "idle");
        anim->AddClip(attack, "attack");
        // Begin starts the idle clip itself.
        anim->SetPlayAutomatically(false);
        auto* tower = root.AddComponent<Tower>();
        tower->m_animation = anim;
        tower->m_rotationNode = &head->transform();
        tower->m_shootNode = &muzzle->transform();
    });
}
