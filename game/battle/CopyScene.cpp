/*
 * Drives one dungeon run from loading to the way back. LoadProc loads the scene, sets its data and
 * calls Begin, which checks the data before any creature is created. In each update WalkCreatures
 * updates the creatures, and the counts and hero positions it returns steer the camera and decide
 * the end. Finish then clears the creatures and shows the settlement, while leaving waits for the
 * ExitCopyScene message. StoryScene places its groups at the start and wakes them by position;
 * LimitTimeScene creates them wave by wave.
 */
#include "battle/CopyScene.h"

#include <algorithm>
#include <any>
#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/BattleScenes.h"
#include "battle/CopyHero.h"
#include "battle/GameWorld.h"
#include "battle/Monster.h"
#include "battle/StateMachine.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "data/GameOtherConfig.h"
#include "data/SceneValue.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/log/Log.h"
#include "framework/scene/GameSceneManager.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "meta/Analytics.h"
#include "player/ItemHelp.h"
#include "player/ItemType.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"
#include "screens/ScreenKit.h"
#include "skills/CameraControl.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kHeroSizeOffset = 0.5f;
constexpr int kTreasureToast = 2075;
constexpr int kTreasureItem = 306;

template <class T>
bool Sized(const std::vector<T>& v, std::size_t n) {
    return v.size() >= n;
}

}  // namespace

// ---- shared

Vector3 CopyScene::heroEndPos() const { return m_heroEnd ? m_heroEnd->position() : Vector3{}; }
Vector3 CopyScene::monsterEndPos() const { return m_monsterEnd ? m_monsterEnd->position() : Vector3{}; }

// OnDisable must undo exactly these three with the same bindings, otherwise the bus would keep
// calling a disabled scene.
void CopyScene::OnEnable() {
    MsgCenter& bus = MsgCenter::Instance();
    bus.RegisterObserver(MsgType::EndCopyScene, EventListenerDelegate::Bind<&CopyScene::OnEndCopyScene>(this), 0);
    bus.RegisterObserver(MsgType::ExitCopyScene, EventListenerDelegate::Bind<&CopyScene::OnExitCopyScene>(this), 0);
    bus.RegisterObserver(MsgType::CopyMonsterDead, EventListenerDelegate::Bind<&CopyScene::OnDropItem>(this), 0);
}

void CopyScene::OnDisable() {
    if (!MsgCenter::HasInstance()) return;
    MsgCenter& bus = MsgCenter::Instance();
    bus.RemoveObserver(MsgType::EndCopyScene, EventListenerDelegate::Bind<&CopyScene::OnEndCopyScene>(this));
    bus.RemoveObserver(MsgType::ExitCopyScene, EventListenerDelegate::Bind<&CopyScene::OnExitCopyScene>(this));
    bus.RemoveObserver(MsgType::CopyMonsterDead, EventListenerDelegate::Bind<&CopyScene::OnDropItem>(this));
}

void CopyScene::OnCloned(const engine::CloneMap& map) {
    // The copied members still point into the source scene until they are mapped to the clone's
    // own objects. A new object reference in the class needs a line here as well.
    GameScene::OnCloned(map);
    m_monsterEnd = map.Map(m_monsterEnd);
    m_heroEnd = map.Map(m_heroEnd);
    m_bg = map.Map(m_bg);
    for (auto& p : m_heroPos) p = map.Map(p);
    for (auto& p : m_monsterPos) p = map.Map(p);
}

CopyHero* CopyScene::FindHero(int heroID) const {
    for (auto it = m_creatures.rbegin(); it != m_creatures.rend(); ++it)
        if (auto* h = dynamic_cast<CopyHero*>(it->Get()); h && h->ID() == heroID) return h;
    return nullptr;
}

// Tests what later code uses unchecked: CreateHeros, for one, dereferences m_heroPos[i] without a
// look. The overrides call this first and then add their own tests.
bool CopyScene::Validate() const {
    const std::string what = sceneName() + " " + std::to_string(m_data.id);
    if (!m_hasData) {
        Log::Error("副本配置不存在: " + what);
        return false;
    }
    GameDataHelp& help = GameDataHelp::Instance();
    // Formation ids count from 1: with 4 formations, 1 to 4 pass. Without the config the count is
    // 0 and any group fails.
    const int formations = GameOtherConfig::HasInstance() ? static_cast<int>(GameOtherConfig::Instance().formation.size()) : 0;
    for (int group : m_data.monsterGroup) {
        const DezureduzE::MonsterCreateCfg* g = help.GetCreateConfig(group);
        if (!g) {
            Log::Error("副本怪物组不存在: " + what + " 组 " + std::to_string(group));
            return false;
        }
        if (g->formationID() < 1 || g->formationID() > formations) {
            Log::Error("副本阵型不存在: " + what + " 阵型 " + std::to_string(g->formationID()));
            return false;
        }
        // Pairs beyond the shorter list are ignored, as in CreateGroup, and a kind with a number
        // of 0 needs no record because it is not created.
        const std::size_t n = std::min(g->monsterIds().size(), g->monsterNums().size());
        for (std::size_t j = 0; j < n; ++j)
            if (g->monsterNums()[j] > 0 && !help.GetMonsterConfig(g->monsterIds()[j])) {
                Log::Error("副本怪物不存在: " + what + " 怪物 " + std::to_string(g->monsterIds()[j]));
                return false;
            }
    }
    const std::size_t drops = m_data.monsterDropID.size();
    if (m_data.monsterDropNum.size() != drops || m_data.monsterDropProb.size() != drops) {
        Log::Error("副本掉落表长度不一致: " + what);
        return false;
    }
    bool anyHero = false;
    for (std::size_t i = 0; i < m_heroIDs.size(); ++i) {
        // An id of 0 or less is an empty slot, but the others keep their index: {15, 0, 16} needs
        // positions 0 and 2.
        if (m_heroIDs[i] <= 0) continue;
        anyHero = true;
        if (i >= m_heroPos.size() || !m_heroPos[i]) {
            Log::Error("副本英雄位置不足: " + what + " 位置 " + std::to_string(i));
            return false;
        }
    }
    if (!anyHero) {
        Log::Error("副本没有英雄: " + what);
        return false;
    }
    for (const auto& p : m_monsterPos)
        if (!p) {
            Log::Error("副本怪物位置缺失: " + what);
            return false;
        }
    return true;
}

void CopyScene::Begin() {
    GameScene::Begin();
    m_time = 0.0f;
    m_cameraLastPos = m_cameraPos;
    m_ended = false;
    // Validate is virtual, so the tests of the actual dungeon kind run here. A derived Begin must
    // look at m_broken before it creates anything.
    m_broken = !Validate();
    if (m_broken) {
        // Nothing of the run is created: the loading routine takes the player back.
        Pause(true);
        // Marks the run as over, so that neither an EndCopyScene message nor Finish shows a
        // settlement for it.
        m_ended = true;
    }
}

void CopyScene::Dispose() {
    for (auto it = m_creatures.rbegin(); it != m_creatures.rend(); ++it)
        if (Creature* c = it->Get(); c && !c->IsDestroy) c->Destroy();
    m_creatures.clear();
    GameScene::Dispose();
}

void CopyScene::CreateHeros() {
    for (std::size_t i = 0; i < m_heroIDs.size(); ++i) {
        if (m_heroIDs[i] <= 0) continue;
        CopyHero* hero = CreateCopyHero(this, m_heroIDs[i], kHeroSizeOffset, m_heroPos[i]->position());
        if (!hero) continue;
        hero->FightRange = m_fightRange;
        hero->gameObject().SetActive(true);
        hero->Begin();
        m_creatures.emplace_back(hero);
    }
}

Creature* CopyScene::CreateMonster(int monsterId, Vector3 pos) {
    const DezureduzE::MonsterCfg* cfg = GameDataHelp::Instance().GetMonsterConfig(monsterId);
    if (!cfg) return nullptr;
    // Both products are rounded up: a base attack of 7 with a factor of 1.5 gives 10.5, so 11.
    const int atk = GameDataHelp::CeilToInt(m_data.factorAttack * static_cast<float>(cfg->baseAtk()));
    const int hp = GameDataHelp::CeilToInt(m_data.factorHp * static_cast<float>(cfg->baseHP()));
    Monster* m = ::CreateMonster(this, monsterId, 0, atk, hp, cfg->baseSpeed(), pos);
    if (!m) return nullptr;
    m_creatures.emplace_back(m);
    m->FightRange = m_fightRange;
    m->gameObject().SetActive(true);
    m->Begin();
    return m;
}

void CopyScene::CreateGroup(int groupId, Vector3 start, std::vector<engine::Ref<Creature>>* out) {
    const DezureduzE::MonsterCreateCfg* group = GameDataHelp::Instance().GetCreateConfig(groupId);
    if (!group) return;
    const GridData& grid = GameOtherConfig::Instance().GetFormation(group->formationID());
    const auto& ids = group->monsterIds();
    const auto& nums = group->monsterNums();
    const std::size_t entries = std::min(ids.size(), nums.size());
    const int col = std::max(grid.col, 1);
    // Counts over all kinds of the group, so they fill one formation together. A monster that
    // could not be created still uses up its place.
    int k = 0;
    for (std::size_t j = 0; j < entries; ++j) {
        for (int n = 0; n < nums[j]; ++n, ++k) {
            int c = 0, r = 0;
            grid.GetPos(k, c, r);
            // Centres the formation on start.z: with col 3 and a spacing.y of 2 the shift is 2 * 2
            // * -0.5 = -2, so an r of 0, 1 and 2 gives z offsets of -2, 0 and 2. The x offset is
            // not centred; it starts at start.x.
            const Vector3 pos{start.x + grid.spacing.x * static_cast<float>(c), start.y,
                              start.z + grid.spacing.y * static_cast<float>(col - 1) * -0.5f +
                                  grid.spacing.y * static_cast<float>(r)};
            if (Creature* m = CreateMonster(ids[j], pos); m && out) out->emplace_back(m);
        }
    }
}

void CopyScene::WalkCreatures(int& heroes, int& monsters, float& minX, float& maxX) {
    heroes = monsters = 0;
    // Without a hero these stay infinite, so callers must test the hero count before using them.
    minX = INFINITY;
    maxX = -INFINITY;
    // Walking backwards lets an entry be erased without skipping another, because only entries
    // already visited move. Creatures appended during the walk wait for the next frame.
    for (std::size_t i = m_creatures.size(); i-- > 0;) {
        Creature* c = m_creatures[i].Get();
        if (!c || c->IsDestroy) {
            m_creatures.erase(m_creatures.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A creature is counted even if this update destroys it; the next walk erases it. Until
        // then a fallen monster keeps the dungeon from counting as cleared.
        c->OnUpdate();
        if (dynamic_cast<CopyHero*>(c)) {
            ++heroes;
            const float x = c->Root()->position().x;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        } else {
            ++monsters;
        }
    }
}

void CopyScene::MoveCamera(float minX, float maxX) {
    // Heroes at x 2 and 6 with an offset of 1 aim at 5, the middle plus 1, before the limits
    // apply. The clamp needs m_cameraRange.x to be no greater than m_cameraRange.y.
    const float tx = std::clamp((minX + maxX) * 0.5f + m_cameraOffset, m_cameraRange.x, m_cameraRange.y);
    const float last = m_cameraLastPos.x;
    // Positive when the step and the way to the end point have the same direction, whichever side
    // that is. With the camera at 5 and the end at 20, a target of 4 gives -1 * 15, so the camera
    // stays; zero counts as forward.
    const float d = (tx - last) * (heroEndPos().x - last);
    const float sign = d >= 0.0f ? 1.0f : -1.0f;
    // Never back away from the hero end point.
    if (sign < 0.001f) return;
    m_cameraLastPos = {tx, m_cameraPos.y, m_cameraPos.z};
    if (CameraControl::HasInstance()) CameraControl::Instance().SetTarget(m_cameraLastPos);
}

void CopyScene::GetMonsterDrop(int& id, int& num) {
    id = -1;
    num = 0;
    const int r = engine::Random::Global().Range(0, 1000);
    // A roll equal to the probability still drops: with 300, the rolls 0 to 300 do. On the early
    // return id stays -1, which OnDropItem ignores.
    if (r > m_data.monsterDropProbability || m_data.monsterDropID.empty()) return;
    const float bonus = PlayerData::Instance().GetSusbDungeonAward();
    ItemHelp::Instance().RollItemAutoExchange(m_data.monsterDropProb, m_data.monsterDropID, m_data.monsterDropNum,
                                              static_cast<int>(bonus + 1.0f), 0, id, num);
    if (id == kTreasureItem) Toast::Show(ScreenKit::Text(kTreasureToast));
}

void CopyScene::OnDropItem(MsgType, const MsgArgs& args) {
    int id = 0, count = 0;
    try {
        // Entries 3 and 4 of the message are the item id and its count. If reading them throws,
        // the drop is skipped.
        id = MsgArg<int>(args, 3);
        count = MsgArg<int>(args, 4);
    } catch (const std::exception&) {
        Log::Error("副本掉落参数错误");
        return;
    }
    if (id <= 0) return;
    // The item is given at once; m_itemRecord only feeds the settlement and the log. Equal ids are
    // merged, so 2 and then 1 of the same item show as 3.
    ItemHelp::Instance().UseItem(id, count, OutPutChannel::RealmReward, true);
    auto it = std::find_if(m_itemRecord.begin(), m_itemRecord.end(), [id](const auto& p) { return p.first == id; });
    if (it == m_itemRecord.end())
        m_itemRecord.emplace_back(id, count);
    else
        it->second += count;
    Log::Info("副本掉落: " + std::to_string(id) + " x " + std::to_string(count));
}

void CopyScene::Finish(bool reportLost) {
    if (m_ended) return;
    m_ended = true;
    Pause(true);
    for (auto it = m_creatures.rbegin(); it != m_creatures.rend(); ++it)
        if (Creature* c = it->Get(); c && !c->IsDestroy) c->Destroy();
    m_creatures.clear();
    ClearExtra();
    // The panel gets a flat list: three of item 306 and one of item 12 become 306, 3, 12, 1.
    std::vector<int> pairs;
    pairs.reserve(m_itemRecord.size() * 2);
    for (const auto& [item, count] : m_itemRecord) {
        pairs.push_back(item);
        pairs.push_back(count);
    }
    if (reportLost) ReportLost();
    Log::Info("副本结束: " + sceneName() + " " + std::to_string(m_data.id) + " 掉落 " + std::to_string(m_itemRecord.size()) + " 种");
    if (UIManager::HasInstance()) {
        UIManager& ui = UIManager::Instance();
        ui.Hide("CopySkillPanel");
        ui.Show("RaidSettlementPanel", 4, true, true, true, std::any(std::vector<std::any>{std::any(2), std::any(pairs)}));
    }
}

void CopyScene::OnEndCopyScene(MsgType, const MsgArgs&) {
    if (!isAlive() || m_ended) return;
    OnEnd();
}

void CopyScene::OnExitCopyScene(MsgType, const MsgArgs&) {
    // The settlement may be hidden and then destroyed: the way back is taken once.
    if (m_left || !isAlive()) return;
    m_left = true;
    Log::Info("离开副本: " + sceneName());
    if (GameWorld::HasInstance()) GameWorld::Instance().ExitCopyScene(sceneName());
}

// The parameters are taken by value because the routine is suspended while the scene loads, and
// references could outlive the caller's objects.
engine::Routine CopyScene::LoadProc(std::string sceneName, int id, std::vector<int> heroIDs) {
    engine::Routine load = GameSceneManager::Instance().LoadCopyScene(sceneName);
    co_await load;
    GameSceneManager& scenes = GameSceneManager::Instance();
    CopyScene* scene = scenes.GetScene<CopyScene>(sceneName);
    if (!scene) {
        Log::Error("副本场景未加载: " + sceneName);
        if (GameWorld::HasInstance()) GameWorld::Instance().ExitCopyScene(sceneName);
        co_return;
    }
    scene->SetSceneData(id, heroIDs);
    scene->Begin();
    if (scene->broken()) {
        // The exit is taken right here, so a later ExitCopyScene message must not take it again.
        scene->m_left = true;
        if (GameWorld::HasInstance()) GameWorld::Instance().ExitCopyScene(sceneName);
        co_return;
    }
    scenes.ActiveScene(sceneName);
    if (UIManager::HasInstance()) {
        UIManager& ui = UIManager::Instance();
        // The top bar stays: nothing shows it again on the way back.
        ui.HideAllExcept({"HUDPanel", "TopPanel"});
        ui.Show("CopySkillPanel", 4, false, true, true, std::any(heroIDs));
    }
    Log::Info("进入副本: " + sceneName + " " + std::to_string(id));
}

// ---- plot dungeon

namespace {

// The fields both kinds of record share.
template <class Config>
CopyScene::Data FromRecord(const Config& c) {
    CopyScene::Data d;
    d.id = c.id();
    d.scenebg = c.scenebg();
    d.time = c.time();
    d.monsterGroup = c.monsterGroup();
    d.factorHp = c.factorHp();
    d.factorAttack = c.factorAttack();
    d.monsterDropProbability = c.monsterDropProbability();
    d.monsterDropID = c.monsterDropID();
    d.monsterDropNum = c.monsterDropNum();
    d.monsterDropProb = c.monsterDropProb();
    return d;
}

void SetBackdrop(engine::SpriteRenderer* bg, const std::string& path) {
    if (bg && !path.empty()) bg->SetSprite(path);
}

}  // namespace

void StoryScene::Trigger::Check(float pos) {
    // Fires once, and only past the line: with a triggerPos of 10, a hero at exactly 10 does not
    // wake the group yet.
    if (isTrigger || !(triggerPos < pos)) return;
    isTrigger = true;
    for (const auto& ref : creatures)
        if (Creature* c = ref.Get(); c && !c->IsDestroy)
            if (StateMachine* sm = c->stateMachine()) sm->TryEnter(c->GetIdleState());
}

void StoryScene::SetSceneData(int id, std::vector<int> heroIDs) {
    m_cfg = GameDataHelp::Instance().GetPlotDungeonConfig(id);
    m_hasData = m_cfg != nullptr;
    // Without a record the data is empty and Validate rejects it; the id is still set below so the
    // log can name it.
    m_data = m_cfg ? FromRecord(*m_cfg) : Data{};
    m_data.id = id;
    m_heroIDs = std::move(heroIDs);
}

bool StoryScene::Validate() const {
    if (!CopyScene::Validate()) return false;
    if (!Sized(m_monsterPos, m_data.monsterGroup.size())) {
        Log::Error("剧情副本怪物位置不足: " + std::to_string(m_data.id));
        return false;
    }
    return true;
}

void StoryScene::ReportLost() const { Analytics::Fuben(m_data.id, AFfubenState::lost); }

// The camera starts on the lane, not gliding in from where the main scene left it.
void StoryScene::OnVisible() {
    if (CameraControl::HasInstance()) CameraControl::Instance().SetPos(m_cameraPos);
}

void StoryScene::Begin() {
    CopyScene::Begin();
    if (m_broken) return;
    CreateHeros();
    for (std::size_t g = 0; g < m_data.monsterGroup.size(); ++g) {
        Trigger t;
        // With a position at x 30 and an offset of -8, the group wakes once the hero with the
        // greatest x is past 22.
        t.triggerPos = m_monsterPos[g]->position().x + m_triggerOffset;
        CreateGroup(m_data.monsterGroup[g], m_monsterPos[g]->position(), &t.creatures);
        m_triggers.push_back(std::move(t));
    }
    SetBackdrop(m_bg.Get(), m_data.scenebg);
    MsgCenter::Instance().SendMsg(MsgType::TaskEvent, {std::any(TaskType::StoryScene)});
}

void StoryScene::OnUpdate() {
    m_time += engine::Time::deltaTime();
    int heroes = 0, monsters = 0;
    float minX = 0.0f, maxX = 0.0f;
    WalkCreatures(heroes, monsters, minX, maxX);
    if (heroes > 0) {
        MoveCamera(minX, maxX);
        for (Trigger& t : m_triggers) t.Check(maxX);
    }
    // Monsters are tested first, so if both sides are gone in the same frame the run is won. The
    // groups are all created in Begin, so 0 means that none is still to come.
    if (monsters == 0)
        End(true);
    else if (heroes == 0 || m_time > static_cast<float>(m_data.time))
        End(false);
}

void StoryScene::End(bool win) {
    if (!m_ended)
        Log::Info(std::string("剧情副本") + (win ? "胜利" : "失败") + ": " + std::to_string(m_data.id) + " 用时 " +
                  std::to_string(static_cast<int>(m_time)));
    Finish(!win);
}

// ---- limited-time dungeon

std::string LimitTimeScene::Head(int id) {
    switch (id) {
        case 1: return "act_spiritual_graveyard_";
        case 2: return "act_silen_marsh_";
        case 3: return "act_infernal_gregar_";
        default: return {};
    }
}

void LimitTimeScene::SetSceneData(int id, std::vector<int> heroIDs) {
    m_cfg = GameDataHelp::Instance().GetLimitedDungeonConfig(id);
    m_hasData = m_cfg != nullptr;
    m_data = m_cfg ? FromRecord(*m_cfg) : Data{};
    if (m_cfg) m_data.groupInterval = m_cfg->groupInterval();
    m_data.id = id;
    m_heroIDs = std::move(heroIDs);
}

bool LimitTimeScene::Validate() const {
    if (!CopyScene::Validate()) return false;
    // One position is enough, since later waves reuse the last one; each wave needs an interval of
    // its own, though.
    if (m_monsterPos.empty() && !m_data.monsterGroup.empty()) {
        Log::Error("限时副本没有怪物位置: " + std::to_string(m_data.id));
        return false;
    }
    if (!Sized(m_data.groupInterval, m_data.monsterGroup.size())) {
        Log::Error("限时副本波次间隔不足: " + std::to_string(m_data.id));
        return false;
    }
    return true;
}

void LimitTimeScene::Begin() {
    CopyScene::Begin();
    if (m_broken) return;
    m_monsterGroup = 0;
    // The first wave waits 1.2 seconds. That holds because the heroes created next keep
    // m_creatures filled; an empty list would call the wave at once.
    m_monsterCreateTime = engine::Time::time() + 1.2f;
    CreateHeros();
    SetBackdrop(m_bg.Get(), m_data.scenebg);
    MsgCenter::Instance().SendMsg(MsgType::TaskEvent, {std::any(TaskType::LimitTimeScene)});
}

void LimitTimeScene::OnVisible() {
    if (CameraControl::HasInstance()) CameraControl::Instance().SetPos(m_cameraPos);
}

void LimitTimeScene::OnUpdate() {
    m_time += engine::Time::deltaTime();
    const int waves = static_cast<int>(m_data.monsterGroup.size());
    const float now = engine::Time::time();
    // A wave is due when its time has come or when no creature at all is left. It is created
    // before the walk below, so its monsters are counted in this frame; created after the walk,
    // the last wave would look cleared as soon as it started.
    if ((m_monsterCreateTime < now || m_creatures.empty()) && m_monsterGroup < waves) {
        const int w = m_monsterGroup;
        // The interval of wave w is the delay until wave w + 1: with {10, 15} the second wave
        // follows 10 seconds after the first, or sooner if the first is cleared.
        m_monsterCreateTime = now + m_data.groupInterval[static_cast<std::size_t>(w)];
        // With 2 positions, waves 0, 1 and 2 use points 0, 1 and 1. The list must not be empty, or
        // size - 1 would wrap around; Validate sees to that.
        const std::size_t point = std::min<std::size_t>(static_cast<std::size_t>(w), m_monsterPos.size() - 1);
        ++m_monsterGroup;
        Log::Info("限时副本第 " + std::to_string(m_monsterGroup) + " 波: " + std::to_string(m_time));
        CreateGroup(m_data.monsterGroup[static_cast<std::size_t>(w)], m_monsterPos[point]->position(), nullptr);
    }
    int heroes = 0, monsters = 0;
    float minX = 0.0f, maxX = 0.0f;
    WalkCreatures(heroes, monsters, minX, maxX);
    // A cleared wave calls the next one in the next frame.
    if (monsters == 0 && m_monsterGroup > 0) m_monsterCreateTime = 0.0f;
    if (heroes > 0) MoveCamera(minX, maxX);
    // The fall of all heroes, a clear and the time limit end the run in the same way, without the
    // win flag StoryScene has. A clear counts only once the last wave has been created.
    if (heroes == 0 || (monsters == 0 && m_monsterGroup >= waves) || m_time > static_cast<float>(m_data.time)) End();
}

void LimitTimeScene::End() { Finish(true); }

void LimitTimeScene::ReportLost() const { Analytics::Fuben(Head(m_data.id), AFfubenState::lost); }
