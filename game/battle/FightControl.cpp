/*
 * Sends a checkpoint's monster groups by clock and head count, and runs the per-frame walk over
 * the fighters. Play loads the record and sets the first due time; from then on OnUpdate sends a
 * group or passes the checkpoint, after which CheckCreature updates the fighters and removes the
 * destroyed ones. Fighters enter through CreateMonster or CreateHero, which both go through
 * Append, so creatures and kinds_ keep the same length and the two counters follow them. Init
 * supplies the scene that is handed to new fighters. Bus messages about heroes refresh the
 * attributes of those in the list.
 */
#include "battle/FightControl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/CastleHero.h"
#include "battle/MainScene.h"
#include "battle/Monster.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "data/GameOtherConfig.h"
#include "data/GridData.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "framework/log/Log.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"
#include "skills/MagicProperty.h"

namespace {

// A null record counts as zero groups, which keeps OnUpdate from reaching CreateMonterGroup, where
// cfg is read without a check.
int GroupCount(const DezureduzE::CheckpointConfig* cfg) { return cfg ? static_cast<int>(cfg->monsterGroup().size()) : 0; }

}  // namespace

float FightControl::Now() { return engine::Time::time(); }

void FightControl::OnEnable() {
    MsgCenter& bus = MsgCenter::Instance();
    bus.RegisterObserver(MsgType::UpHeroLevel, EventListenerDelegate::Bind<&FightControl::OnHeroEvent>(this), 0);
    bus.RegisterObserver(MsgType::UpHeroStar, EventListenerDelegate::Bind<&FightControl::OnHeroEvent>(this), 0);
    bus.RegisterObserver(MsgType::MagicPropertyChange,
                         EventListenerDelegate::Bind<&FightControl::OnMagicPropertyChange>(this), 0);
}

// Each removal repeats the type, method and object of its registration in OnEnable; an observer
// added there needs its twin here, or the bus keeps a delegate to a disabled object.
void FightControl::OnDisable() {
    if (!MsgCenter::HasInstance()) return;
    MsgCenter& bus = MsgCenter::Instance();
    bus.RemoveObserver(MsgType::UpHeroLevel, EventListenerDelegate::Bind<&FightControl::OnHeroEvent>(this));
    bus.RemoveObserver(MsgType::UpHeroStar, EventListenerDelegate::Bind<&FightControl::OnHeroEvent>(this));
    bus.RemoveObserver(MsgType::MagicPropertyChange,
                       EventListenerDelegate::Bind<&FightControl::OnMagicPropertyChange>(this));
}

void FightControl::OnCloned(const engine::CloneMap& map) {
    // The member-wise copy leaves the clone with the original's start point and fighter handles.
    // The start point is remapped into the clone, and both parallel lists are emptied together so
    // that their indices still match.
    startPoint = map.Map(startPoint);
    creatures.clear();
    kinds_.clear();
}

void FightControl::Init(MainScene* scene) {
    mainScene_ = scene;
    currentCheckpoint = 1;
    nextMonsterGroup = 1;
    monsterCreate = false;
}

float FightControl::GroupInterval(int index) const {
    if (!cfg) return 0.0f;
    const auto& intervals = cfg->groupInterval();
    if (index < 0 || index >= static_cast<int>(intervals.size())) {
        Log::Error("关卡" + std::to_string(currentCheckpoint) + "的出怪间隔不足: " + std::to_string(index + 1));
        return 0.0f;
    }
    return intervals[static_cast<std::size_t>(index)];
}

// The level, the record and the rebirth count are read from PlayerData once here and cached, so a
// checkpoint stored there later takes effect at the next Play. The first group waits out interval
// 0 even on an empty field.
void FightControl::Play() {
    PlayerData& pd = PlayerData::Instance();
    reborn = pd.GetRebornTimes();
    currentCheckpoint = pd.GetCheckpoint();
    cfg = GameDataHelp::Instance().GetCheckpointConfig(currentCheckpoint);
    nextMonsterGroup = 1;
    monsterCreate = true;
    monsterCreateTime = Now() + GroupInterval(0);
}

void FightControl::Pause() { monsterCreate = false; }

void FightControl::OnUpdate() {
    if (monsterCreate) {
        const int groups = GroupCount(cfg);
        const int n = nextMonsterGroup;
        // Group 1 waits for its time; later groups also come early once no monster is left. Bosses
        // don't delay a group, since only monsterCount is tested here, but they do hold the pass
        // below.
        if (n <= groups && (Now() > monsterCreateTime || (n >= 2 && monsterCount == 0))) CreateMonterGroup(n);
        // nextMonsterGroup is read again instead of using n, because CreateMonterGroup may just
        // have advanced it. With 3 groups the pass needs it to be 4 and both counters at 0.
        if (monsterCount == 0 && bossCount == 0 && nextMonsterGroup > groups) OnPassCheckpoint();
    }
    // The walk runs after the decisions above, so a monster swept in this frame affects the next
    // group or the pass one frame later.
    CheckCreature();
}

void FightControl::CreateMonterGroup(int n) {
    const int groups = GroupCount(cfg);
    const int groupID = cfg->monsterGroup()[static_cast<std::size_t>(std::min(n, groups) - 1)];
    // Advanced before the monsters are made, because CreateGroupMonster logs CurrentGourp(), which
    // is nextMonsterGroup - 1 and so must already give n.
    nextMonsterGroup = n + 1;
    CreateGroupMonster(groupID);
    // Intervals are 0-based while groups are 1-based: after group 1 of 3 this reads index 1, the
    // wait before group 2. After group 3 the min keeps the index at 2, and that time goes unused
    // because no group is left to send.
    monsterCreateTime = Now() + GroupInterval(std::min(n + 1, groups) - 1);
}

void FightControl::CreateGroupMonster(int groupID) {
    const DezureduzE::MonsterCreateCfg* group = GameDataHelp::Instance().GetCreateConfig(groupID);
    if (!group) return;
    const GridData& formation = GameOtherConfig::Instance().GetFormation(group->formationID());
    Log::Info("出怪: 关卡 " + std::to_string(currentCheckpoint) + " 第 " + std::to_string(CurrentGourp()) + " 波, 组 " +
              std::to_string(groupID) + ", 阵型 " + std::to_string(group->formationID()));
    const auto& ids = group->monsterIds();
    const auto& nums = group->monsterNums();
    // With lists of unequal length the surplus entries are left out and the mismatch is logged;
    // the matching pairs still spawn.
    const std::size_t entries = std::min(ids.size(), nums.size());
    if (ids.size() != nums.size()) Log::Error("出怪组" + std::to_string(groupID) + "的怪物与数量个数不一致");
    // The slot runs on across the entries instead of restarting for each: counts 3 and 2 put the
    // first kind on slots 0 to 2 and the second on 3 and 4.
    int slot = 0;
    for (std::size_t i = 0; i < entries; ++i) {
        for (int k = 0; k < nums[i]; ++k)
            CreateMonster(ids[i], group->speed(), GetPos(formation, slot++), currentCheckpoint);
    }
}

// x from the grid is the row, going away from the start line, and y is the column, centred on the
// start's z. With 4 columns, spacing 1.2 by 1.0 and a start at x 4, z 0, row 1 column 1 gives x =
// 4 + 1.2 = 5.2 and z = 1 - 1.5 = -0.5. Without a start point the driver's own position serves,
// and without a scene the height comes from that same point.
engine::Vector3 FightControl::GetPos(const GridData& grid, int i) const {
    int x = 0, y = 0;
    grid.GetPos(i, x, y);
    const engine::Transform* start = startPoint.Get();
    const engine::Vector3 s = start ? start->position() : transform().position();
    MainScene* scene = mainScene_.Get();
    const float ground = scene ? scene->GroundHeight() : s.y;
    // At least one column, so that a grid with col 0 is not shifted by the centring term.
    const int col = std::max(grid.col, 1);
    return {s.x + grid.spacing.x * static_cast<float>(x), ground,
            s.z + grid.spacing.y * (static_cast<float>(y) - static_cast<float>(col - 1) * 0.5f)};
}

Monster* FightControl::CreateMonster(int id, float speed, engine::Vector3 pos, int level) {
    GameDataHelp& data = GameDataHelp::Instance();
    const DezureduzE::MonsterCfg* m = data.GetMonsterConfig(id);
    if (!m) return nullptr;
    const float turbo = 1.0f + MagicProperty::expTurbo;
    int exp = 0, atk = 0, hp = 0;
    float moveSpeed = m->baseSpeed();
    // Type 1 takes the boss formulas, with experience depending on the cached rebirth count, and
    // ignores the group's speed. The other types use the player's death count for experience and
    // add the group's speed to their own. Experience is rounded up: 10 with expTurbo 0.25 gives
    // 12.5, so 13.
    if (m->type() == 1) {
        exp = static_cast<int>(std::ceil(turbo * static_cast<float>(data.GetBossExp(level, reborn))));
        atk = data.GetBossAtk(m->baseAtk(), level);
        hp = data.GetBossHp(m->baseHP(), level);
    } else {
        exp = static_cast<int>(std::ceil(turbo * static_cast<float>(data.GetExp(level, PlayerData::Instance().GetPlayerDeadTimes()))));
        atk = data.GetAtk(m->baseAtk(), level);
        hp = data.GetHp(m->baseHP(), level);
        moveSpeed += speed;
    }
    Monster* monster = ::CreateMonster(mainScene_.Get(), id, exp, atk, hp, moveSpeed, pos);
    if (!monster) return nullptr;
    // The counter follows the creature's own countKind, not the type tested above. It is stored
    // with the handle so that CheckCreature can undo exactly this increment.
    Append(monster, monster->countKind() == Creature::CountKind::Boss ? 2 : 1);
    monster->FightRange = fightRange;
    monster->gameObject().SetActive(true);
    monster->Begin();
    return monster;
}

void FightControl::OnPassCheckpoint() {
    ++currentCheckpoint;
    PlayerData::Instance().SetCheckpoint(currentCheckpoint);
    // The record, the group number and the due time are replaced before the messages go out, so a
    // listener that queries the driver already sees the new checkpoint. monsterCreate stays on,
    // which lets the next checkpoint run without another Play.
    cfg = GameDataHelp::Instance().GetCheckpointConfig(currentCheckpoint);
    nextMonsterGroup = 1;
    monsterCreateTime = Now() + GroupInterval(0);
    MsgCenter::Instance().SendMsg(MsgType::TaskEvent, {std::any(TaskType::PassLevel)});
    MsgCenter::Instance().SendMsg(MsgType::PassLevel);
    Log::Info("通过关卡 " + std::to_string(currentCheckpoint - 1) + ", PassLevel 已发送, 当前关卡 " +
              std::to_string(currentCheckpoint));
}

void FightControl::Append(Creature* c, signed char kind) {
    creatures.emplace_back(c);
    kinds_.push_back(kind);
    if (kind == 2)
        ++bossCount;
    else if (kind == 1)
        ++monsterCount;
}

// Mirrors Append: kind 0, used for heroes, changes neither counter.
void FightControl::Uncount(signed char kind) {
    if (kind == 2)
        --bossCount;
    else if (kind == 1)
        --monsterCount;
}

void FightControl::CheckCreature() {
    // Last to first; fighters appended meanwhile wait for the next frame. Swept entries are
    // cleared in the walk and dropped in one stable pass, so the list keeps its order.
    bool swept = false;
    // Walking by index survives a reallocation when OnUpdate of a fighter appends to the list, and
    // c is not used after that call. An entry at a lower index that gets destroyed meanwhile is
    // still swept in this walk.
    for (std::size_t i = creatures.size(); i-- > 0;) {
        Creature* c = creatures[i].Get();
        // A fighter that is gone (recycled elsewhere) counts as destroyed.
        if (!c || c->IsDestroy) {
            Uncount(kinds_[i]);
            creatures[i] = nullptr;
            kinds_[i] = -1;
            swept = true;
            continue;
        }
        c->OnUpdate();
    }
    if (!swept) return;
    // Both passes must remove the same positions: the null handle and the kind -1 were written as
    // a pair above, and both erasures are stable, so each remaining handle keeps its kind.
    std::erase_if(creatures, [](const engine::Ref<Creature>& r) { return r.id() == engine::ObjectId{}; });
    std::erase(kinds_, static_cast<signed char>(-1));
}

void FightControl::Freeze() {
    monsterCreate = false;
    for (const auto& ref : creatures)
        if (Creature* c = ref.Get()) c->Destroy();
    // Sweeps at once, so the counters are right on return instead of a frame later. Sending is
    // already off, so the emptied field doesn't count as a passed checkpoint.
    CheckCreature();
}

void FightControl::MonsterWin() {
    monsterCreate = false;
    int winners = 0;
    for (std::size_t i = 0; i < creatures.size(); ++i) {
        auto* m = dynamic_cast<Monster*>(creatures[i].Get());
        if (m && !m->IsDead() && m->state == Creature::State::Alive) {
            m->Win();
            ++winners;
        }
    }
    Log::Info("怪物获胜, " + std::to_string(winners) + " 个怪物返回");
}

CastleHero* FightControl::CreateHero(int id, engine::Vector3 pos, HeroType isFixed) {
    if (!CastleHero::factory) {
        Log::Waring("英雄尚未接入, 跳过英雄 " + std::to_string(id));
        return nullptr;
    }
    MainScene* scene = mainScene_.Get();
    // Warriors are put on the scene's ground whatever height was passed in; other hero types keep
    // pos.y.
    if (isFixed == HeroType::Warrior && scene) pos.y = scene->GroundHeight();
    CastleHero* hero = CastleHero::factory(scene, id, pos, isFixed);
    if (!hero) return nullptr;
    hero->FightRange = fightRange;
    hero->gameObject().SetActive(true);
    hero->Begin();
    Append(hero, 0);
    return hero;
}

// The hero is only marked here and stays in the list until the next CheckCreature, so Count()
// doesn't drop at once.
void FightControl::RemoveHero(int id) {
    for (const auto& ref : creatures)
        if (auto* h = dynamic_cast<CastleHero*>(ref.Get()); h && h->HeroId() == id) h->Destroy();
}

Monster* FightControl::CreateBoss() {
    const int level = PlayerData::Instance().GetChallengeBossLevel();
    const DezureduzE::ChallengeBossCfg* boss = GameDataHelp::Instance().GetBossLevelCfg(level);
    if (!boss) return nullptr;
    return CreateMonster(boss->bossID(), 0.0f, GetPos(GameOtherConfig::Instance().GetFormation(1), 0), level);
}

// Counts monsters only, so index is not a position in creatures: with hero, monster, hero,
// monster, index 1 gives the last entry. Dead ones not yet swept are counted too.
Monster* FightControl::FindMonster(int index) const {
    int k = 0;
    for (const auto& ref : creatures) {
        auto* m = dynamic_cast<Monster*>(ref.Get());
        if (!m) continue;
        if (k++ == index) return m;
    }
    return nullptr;
}

Monster* FightControl::FindMonster() const {
    for (const auto& ref : creatures)
        if (auto* m = dynamic_cast<Monster*>(ref.Get()); m && !m->IsDead()) return m;
    return nullptr;
}

CastleHero* FightControl::FindHero(int id) const {
    for (const auto& ref : creatures)
        if (auto* h = dynamic_cast<CastleHero*>(ref.Get()); h && h->HeroId() == id) return h;
    return nullptr;
}

std::vector<CastleHero*> FightControl::GetHeros() const {
    std::vector<CastleHero*> out;
    for (const auto& ref : creatures)
        if (auto* h = dynamic_cast<CastleHero*>(ref.Get())) out.push_back(h);
    return out;
}

// Only x changes, so a monster goes back along its own lane.
engine::Vector3 FightControl::GetMonsterHomePos(engine::Vector3 pos) const {
    const engine::Transform* start = startPoint.Get();
    return {start ? start->position().x : pos.x, pos.y, pos.z};
}

void FightControl::GetMonsterDrop(int& id, int& num) const {
    // Set before the early returns, so the caller gets the no-drop values on those paths as well.
    id = -1;
    num = 0;
    const DezureduzE::CheckpointConfig* c = GameDataHelp::Instance().GetCheckpointConfig(currentCheckpoint);
    if (!c) return;
    const int r = engine::Random::Global().Range(0, 1000);
    if (r > c->monsterDropProbability()) return;
    ItemHelp::Instance().RollItem(c->monsterDropProb(), c->monsterDropID(), c->monsterDropNum(), 2, id, num);
}

// Looks up the level stored at the moment of the call, so it has to be asked before a boss's death
// raises that level. Gives 0 without a record.
int FightControl::GetBossDrop() const {
    const DezureduzE::ChallengeBossCfg* boss = GameDataHelp::Instance().GetBossLevelCfg(PlayerData::Instance().GetChallengeBossLevel());
    return boss ? boss->bossDropID() : 0;
}

void FightControl::OnHeroEvent(MsgType type, const MsgArgs& args) {
    int id = 0;
    try {
        id = MsgArg<int>(args, 0);
    } catch (const std::exception&) {
        Log::Error("英雄事件参数错误");
        return;
    }
    // An event may concern a hero that isn't on the field; then there is nothing to refresh.
    CastleHero* hero = FindHero(id);
    if (!hero) return;
    if (type == MsgType::UpHeroStar)
        hero->OnStarUpgrade();
    else
        hero->UpdateAttribute();
}

void FightControl::OnMagicPropertyChange(MsgType, const MsgArgs&) {
    for (CastleHero* h : GetHeros()) h->UpdateAttribute();
}
