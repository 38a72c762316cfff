/*
 * Answers configuration queries from the GameConfig record with id 1, which the constructor
 * fetches once. Grp picks a group of that record, or an empty array when there is no record, and
 * At turns a position counted from 1 into an element, logging and returning null when it is out of
 * range. Battlefield and turret skills are split by type during construction, so their look-ups
 * take a type position first and a level second. The scaling formulas work on plain numbers or on
 * hero records, and their integer results saturate at the int32 limits.
 */
#include "data/GameDataHelp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/ConfigMgr.h"
#include "framework/log/Log.h"

using namespace DezureduzE;

namespace {

// Look-ups that return a const reference need an object that outlives the call, so each T has one
// static empty array.
template <class T>
const ConfigArray<T>& Empty() {
    static const ConfigArray<T> empty;
    return empty;
}

// Products of the formulas, in 64 bits and clamped there; the float conversion and the
// saturating ceiling take care of the int32 range.
std::int64_t Mul(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) {
        // An overflowing product has two non-zero factors, so unlike signs mean it fell below the
        // range and like signs that it rose above it.
        return ((a < 0) != (b < 0)) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    return r;
}

// Clamps before narrowing: 3000000000 becomes 2147483647 instead of wrapping to a negative number.
std::int32_t SaturateToInt(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void ReportPosition(const char* what, int position, std::size_t count) {
    Log::Error(std::string("配置位置越界:") + what + " 位置" + std::to_string(position) + " (共" + std::to_string(count) + "条)");
}

// A group of the root record, empty when the record could not be read.
template <class T>
const ConfigArray<T>& Grp(const GameConfig* root, const ConfigArray<T>& (GameConfig::*group)() const) {
    return root ? ((*root).*group)() : Empty<T>();
}

}  // namespace

GameDataHelp::GameDataHelp() : GameDataHelp(ConfigMgr::Instance()) {}

GameDataHelp::GameDataHelp(ConfigMgr& mgr) {
    try {
        gameConfig = mgr.GetConfig<DezureduzE::GameConfig>(1);
    } catch (const ConfigLoadError& e) {
        // The manager has logged the fault itself; say what it costs.
        Log::Error(std::string("GameConfig读取失败,所有配置查询将返回空: ") + e.what());
        return;
    }
    // A missing record arrives as null rather than as an exception, so it needs its own check
    // before the dereferences below.
    if (!gameConfig) {
        Log::Error("GameConfig不存在id为1的配置,所有配置查询将返回空");
        return;
    }
    lineCount = static_cast<int>(gameConfig->produceLine().size());
    Group(gameConfig->battlefieldSkillConfig(), m_battlefieldSkillConfig);
    Group(gameConfig->turretSkillConfig(), m_turretSkillConfig);
}

// Splits a flat group into one array per distinct type, ordered by ascending type. Records of one
// type keep their table order, which later serves as their level order. Types 3, 1, 3 give two
// arrays: the single record of type 1, then both records of type 3. An array is created together
// with its first record, so front() is valid in the search and in the sort.
template <class G>
void GameDataHelp::Group(const Array<G>& records, std::vector<Array<G>>& out) {
    out.clear();
    for (const auto& r : records) {
        auto it = std::find_if(out.begin(), out.end(), [&](const Array<G>& g) { return g.front()->type() == r->type(); });
        if (it == out.end()) {
            out.emplace_back().push_back(r);
        } else {
            it->push_back(r);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Array<G>& a, const Array<G>& b) { return a.front()->type() < b.front()->type(); });
}

template <class T>
GameDataHelp::Ptr<T> GameDataHelp::At(const Array<T>& group, int position, const char* what) const {
    // In a group of 3, position 3 reads index 2, while 0 and 4 are logged and give null. Refusing
    // positions below 1 also keeps the subtraction below from wrapping.
    if (position < 1 || static_cast<std::size_t>(position) > group.size()) {
        ReportPosition(what, position, group.size());
        return nullptr;
    }
    return group[static_cast<std::size_t>(position) - 1];
}


const GameDataHelp::Array<ProduceLineCfg>& GameDataHelp::Lines() const { return Grp(gameConfig, &DezureduzE::GameConfig::produceLine); }

// --- positional look-ups

GameDataHelp::Ptr<HeroConfig> GameDataHelp::GetHeroConfig(int id) const { return At(Grp(gameConfig, &DezureduzE::GameConfig::heroConfig), id, "heroConfig"); }

// The star is a position in the hero's own list, so the hero has to be found first; when it is
// not, At has already logged the id and the star is not looked up.
GameDataHelp::Ptr<StarConfig> GameDataHelp::GetHeroStarConfig(int id, int star) const {
    const auto hero = GetHeroConfig(id);
    return hero ? At(hero->starConfig(), star, "starConfig") : nullptr;
}

// The result is a reference, hence the static empty vector for an unknown hero or star. The level
// has no influence on the list.
const std::vector<std::int32_t>& GameDataHelp::GetHeroSkills(int id, int /*lv*/, int star) const {
    static const std::vector<std::int32_t> none;
    const auto starCfg = GetHeroStarConfig(id, star);
    return starCfg ? starCfg->skillIDs() : none;
}

GameDataHelp::Ptr<SkillConfig> GameDataHelp::GetHeroSkillConfig(int id, int lv, int star) const {
    const auto& skills = GetHeroSkills(id, lv, star);
    // The skill used is the second entry, so a list of one is refused like an empty one. A failed
    // hero or star look-up also ends here, adding this line to the one At wrote.
    if (skills.size() < 2) {
        Log::Error("英雄技能配置不足两项:英雄" + std::to_string(id) + " 星级" + std::to_string(star));
        return nullptr;
    }
    // The stored number is a position in the skillConfig group, not matched against the records'
    // ids.
    return GetSkillConfig(skills[1]);
}

GameDataHelp::Ptr<SkillConfig> GameDataHelp::GetSkillConfig(int id) const { return At(Grp(gameConfig, &DezureduzE::GameConfig::skillConfig), id, "skillConfig"); }

// An index out of range is logged and answered with Warrior, the same value a real Warrior slot
// gives.
HeroType GameDataHelp::GetPosType(int index) const {
    const auto pos = At(Grp(gameConfig, &DezureduzE::GameConfig::battleFiledPos), index, "battleFiledPos");
    return pos ? static_cast<HeroType>(pos->type()) : HeroType::Warrior;
}

GameDataHelp::Ptr<BattlefieldCfg> GameDataHelp::GetBattlefieldModelConfig(int lv) const { return At(Grp(gameConfig, &DezureduzE::GameConfig::battlefield), lv, "battlefield"); }
GameDataHelp::Ptr<MonsterCreateCfg> GameDataHelp::GetCreateConfig(int group) const { return At(Grp(gameConfig, &DezureduzE::GameConfig::monsterCreate), group, "monsterCreate"); }
GameDataHelp::Ptr<MonsterCfg> GameDataHelp::GetMonsterConfig(int id) const { return At(Grp(gameConfig, &DezureduzE::GameConfig::monster), id, "monster"); }
GameDataHelp::Ptr<ChallengeBossCfg> GameDataHelp::GetBossLevelCfg(int level) const { return At(Grp(gameConfig, &DezureduzE::GameConfig::challengeBossCfg), level, "challengeBossCfg"); }
GameDataHelp::Ptr<ItemConfig> GameDataHelp::GetItemConfig(int id) const { return At(Grp(gameConfig, &DezureduzE::GameConfig::itemConfig), id, "itemConfig"); }
GameDataHelp::Ptr<BuffConfig> GameDataHelp::GetBuffConfig(int id) const { return At(Grp(gameConfig, &DezureduzE::GameConfig::buffConfig), id, "buffConfig"); }
GameDataHelp::Ptr<LimitedDungeonConfig> GameDataHelp::GetLimitedDungeonConfig(int id) const {
    return At(Grp(gameConfig, &DezureduzE::GameConfig::limitedDungeonConfig), id, "limitedDungeonConfig");
}
GameDataHelp::Ptr<PlotdungeonConfig> GameDataHelp::GetPlotDungeonConfig(int id) const { return At(Grp(gameConfig, &DezureduzE::GameConfig::plotdungeonConfig), id, "plotdungeonConfig"); }
GameDataHelp::Ptr<ProduceLineCfg> GameDataHelp::GetLineConfig(int lineID) const { return At(Lines(), lineID, "produceLine"); }
GameDataHelp::Ptr<MinerCfg> GameDataHelp::GetMinerConfig(int id) const { return At(Grp(gameConfig, &DezureduzE::GameConfig::miner), id, "miner"); }
GameDataHelp::Ptr<FetterLineConfig> GameDataHelp::GetFetterLineConfig(int id) const { return At(Grp(gameConfig, &DezureduzE::GameConfig::fetterLineConfig), id, "fetterLineConfig"); }
GameDataHelp::Ptr<FetterLineAttConfig> GameDataHelp::GetFetterLineAttConfig(int id) const {
    return At(Grp(gameConfig, &DezureduzE::GameConfig::fetterLineAttConfig), id, "fetterLineAttConfig");
}
GameDataHelp::Ptr<TurntableConfig> GameDataHelp::GetTurntableConfig(int id) const { return At(Grp(gameConfig, &DezureduzE::GameConfig::turntableConfig), id, "turntableConfig"); }
GameDataHelp::Ptr<MiningGameConfig> GameDataHelp::GetMiningGameConfig(int id) const { return At(Grp(gameConfig, &DezureduzE::GameConfig::miningGameConfig), id, "miningGameConfig"); }
GameDataHelp::Ptr<GridsItemConfig> GameDataHelp::GetGridsItemConfig(int id) const { return At(Grp(gameConfig, &DezureduzE::GameConfig::gridsItemConfig), id, "gridsItemConfig"); }

// --- look-ups with a rule of their own

GameDataHelp::Ptr<CheckpointConfig> GameDataHelp::GetCheckpointConfig(int id) const {
    const auto& group = Grp(gameConfig, &DezureduzE::GameConfig::checkpointConfig);
    const int count = static_cast<int>(group.size());
    // Ids past the end get the last checkpoint: with 50 records, 51 and 900 both return the 50th.
    // In an empty group the minimum is at most 0, which At logs and answers with null.
    return At(group, std::min(id, count), "checkpointConfig");
}

GameDataHelp::Ptr<SummonerCfg> GameDataHelp::GetSummonerConfig(int lineID, int summonerLV) const {
    const auto line = GetLineConfig(lineID);
    if (!line) return nullptr;
    // This case is not logged, whereas a level below 1 goes on to At and is.
    if (summonerLV > static_cast<int>(line->summoner().size())) return nullptr;  // past the last level
    return At(line->summoner(), summonerLV, "summoner");
}

GameDataHelp::Ptr<RebornConfig> GameDataHelp::GetRebornConfig(int id) const {
    const auto& group = Grp(gameConfig, &DezureduzE::GameConfig::rebornConfig);
    // An id above the group's size is an ordinary question here and gets null without a log line;
    // zero and negative ids still reach At, which reports them.
    if (id > static_cast<int>(group.size())) return nullptr;
    return At(group, id, "rebornConfig");
}

GameDataHelp::Ptr<LevelConfig> GameDataHelp::GetPlayerLevelConfig(int lv) const {
    const auto& group = Grp(gameConfig, &DezureduzE::GameConfig::levelConfig);
    if (lv > static_cast<int>(group.size())) return nullptr;
    return At(group, lv, "levelConfig");
}

// Returns -1 when the level has no record, which keeps that case apart from a level whose exp is
// 0.
int GameDataHelp::GetNeedExp(int lv) const {
    const auto cfg = GetPlayerLevelConfig(lv);
    return cfg ? cfg->exp() : -1;
}

// Refuses a single pairing, a Warrior hero in an Archer slot. Both look-ups run before the null
// test, so an unknown slot and an unknown hero are each logged, and either one makes the answer
// true.
bool GameDataHelp::IsLoadHero(int id, int index) const {
    const auto pos = At(Grp(gameConfig, &DezureduzE::GameConfig::battleFiledPos), index, "battleFiledPos");
    const auto hero = GetHeroConfig(id);
    if (!pos || !hero) return true;
    return !(pos->type() == static_cast<int>(HeroType::Archer) && hero->type() == static_cast<int>(HeroType::Warrior));
}

// An unknown id yields a default MinerData. The output field is not filled here because it belongs
// to the line level, not to the miner; GetSummonerMinerData adds it.
MinerData GameDataHelp::GetMinerData(int id) const {
    MinerData data;
    if (const auto cfg = GetMinerConfig(id)) {
        data.source = cfg;
        data.id = cfg->id();
        data.res = cfg->res();
        data.icon = cfg->icon();
        data.speed = cfg->speed();
        data.life = cfg->life();
        data.workSpeed = cfg->workSpeed();
    }
    return data;
}

MinerData GameDataHelp::GetSummonerMinerData(int lineID, int summonerLV) const {
    const auto level = GetSummonerConfig(lineID, summonerLV);
    // GetSummonerConfig says nothing about a level past the last one, so this line makes that case
    // visible. An unknown line or a level below 1 has been logged by At as well.
    if (!level) {
        Log::Error("产线等级不存在:产线" + std::to_string(lineID) + " 等级" + std::to_string(summonerLV));
        return {};
    }
    MinerData data = GetMinerData(level->minerID());
    // Set even when the miner was not found, so the result can hold an output beside otherwise
    // default fields.
    data.output = level->minerOutput();
    return data;
}

// The type argument is a position among the sorted distinct types, not the value stored in the
// records: if the table holds only types 2 and 5, passing 2 selects the records of type 5. The
// level then counts within that type in table order.
GameDataHelp::Ptr<BattlefieldSkillConfig> GameDataHelp::GetBattlefieldSkillConfig(int type, int lv) const {
    if (type < 1 || type > GetBattlefieldSkillNum()) {
        ReportPosition("battlefieldSkillConfig类型", type, m_battlefieldSkillConfig.size());
        return nullptr;
    }
    return At(m_battlefieldSkillConfig[static_cast<std::size_t>(type) - 1], lv, "battlefieldSkillConfig等级");
}

// Works like the battlefield skill look-up, with id as the position of the turret type and lv as
// the position inside its array.
GameDataHelp::Ptr<TurretSkillConfig> GameDataHelp::GetBattlefieldTowerConfig(int id, int lv) const {
    if (id < 1 || id > GetBattlefieldTowerNum()) {
        ReportPosition("turretSkillConfig类型", id, m_turretSkillConfig.size());
        return nullptr;
    }
    return At(m_turretSkillConfig[static_cast<std::size_t>(id) - 1], lv, "turretSkillConfig等级");
}

// Counts the slots ahead of the first one that unlocks above lv, so it relies on slots standing in
// order of unlockLV. With unlock levels 1, 1, 5, 3 and lv 3 the result is 2, because the scan
// stops at the 5.
int GameDataHelp::GetBattlefieldPosNum(int lv) const {
    const auto& slots = Grp(gameConfig, &DezureduzE::GameConfig::battleFiledPos);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]->unlockLV() > lv) return static_cast<int>(i);
    }
    return static_cast<int>(slots.size());
}

// Neighbouring levels with the same res form a run. begin receives the first level of the run
// around lv, and the result is the first later level with another res, or -1 if the run reaches
// the end. For res A, A, B, B, C and lv 4, begin is 3 and the result is 5.
int GameDataHelp::GetBattlefieldNextLevel(int lv, int& begin) const {
    // Assigned before the look-up so that the caller's variable has a value even when lv is out of
    // range.
    begin = lv;
    const auto& levels = Grp(gameConfig, &DezureduzE::GameConfig::battlefield);
    const auto current = At(levels, lv, "battlefield");
    if (!current) return -1;
    const std::string& model = current->res();
    // At has confirmed lv, so both loops stay between 1 and the last level and can index the array
    // directly.
    for (int l = lv - 1; l >= 1; --l) {
        if (levels[static_cast<std::size_t>(l) - 1]->res() != model) break;
        begin = l;
    }
    const int last = static_cast<int>(levels.size());
    for (int l = lv + 1; l <= last; ++l) {
        if (levels[static_cast<std::size_t>(l) - 1]->res() != model) return l;
    }
    return -1;
}

// --- counts and whole groups

int GameDataHelp::GetHeroLength() const { return static_cast<int>(Grp(gameConfig, &DezureduzE::GameConfig::heroConfig).size()); }
const GameDataHelp::Array<HeroConfig>& GameDataHelp::GetHeroConfigs() const { return Grp(gameConfig, &DezureduzE::GameConfig::heroConfig); }

// Stars are positions counted from 1, so the length of the list is also the highest valid star; 0
// means the hero is unknown or has no stars.
int GameDataHelp::GetHeroStarMax(int id) const {
    const auto hero = GetHeroConfig(id);
    return hero ? static_cast<int>(hero->starConfig().size()) : 0;
}

int GameDataHelp::GetHeroMaxLevel(int id) const {
    const auto hero = GetHeroConfig(id);
    return hero ? static_cast<int>(hero->growthConfig().size()) : 0;
}

int GameDataHelp::GetBattlefieldMaxLevel() const { return static_cast<int>(Grp(gameConfig, &DezureduzE::GameConfig::battlefield).size()); }
int GameDataHelp::GetBattlefieldMaxPosNum() const { return static_cast<int>(Grp(gameConfig, &DezureduzE::GameConfig::battleFiledPos).size()); }
const GameDataHelp::Array<BattlefieldCfg>& GameDataHelp::GetBattlefieldConfig() const { return Grp(gameConfig, &DezureduzE::GameConfig::battlefield); }

// An unknown type is logged and gives 0, so a loop from level 1 up to the result does not run.
int GameDataHelp::GetBattlefieldSkillMaxLevel(int type) const {
    if (type < 1 || type > GetBattlefieldSkillNum()) {
        ReportPosition("battlefieldSkillConfig类型", type, m_battlefieldSkillConfig.size());
        return 0;
    }
    return static_cast<int>(m_battlefieldSkillConfig[static_cast<std::size_t>(type) - 1].size());
}

int GameDataHelp::GetBattlefieldTowerMaxLevel(int id) const {
    if (id < 1 || id > GetBattlefieldTowerNum()) {
        ReportPosition("turretSkillConfig类型", id, m_turretSkillConfig.size());
        return 0;
    }
    return static_cast<int>(m_turretSkillConfig[static_cast<std::size_t>(id) - 1].size());
}

int GameDataHelp::GetCreateGourpNum() const { return static_cast<int>(Grp(gameConfig, &DezureduzE::GameConfig::monsterCreate).size()); }
int GameDataHelp::GetMaxCheckpoint() const { return static_cast<int>(Grp(gameConfig, &DezureduzE::GameConfig::checkpointConfig).size()); }
// The argument has no effect; the count covers the whole group.
int GameDataHelp::GetBossLevelNum(int /*level*/) const { return static_cast<int>(Grp(gameConfig, &DezureduzE::GameConfig::challengeBossCfg).size()); }
int GameDataHelp::GetLimitedDungeonCount() const { return static_cast<int>(Grp(gameConfig, &DezureduzE::GameConfig::limitedDungeonConfig).size()); }
int GameDataHelp::GetPlotDungeonCount() const { return static_cast<int>(Grp(gameConfig, &DezureduzE::GameConfig::plotdungeonConfig).size()); }

int GameDataHelp::GetLineMaxLevel(int lineID) const {
    const auto line = GetLineConfig(lineID);
    return line ? static_cast<int>(line->summoner().size()) : 0;
}

int GameDataHelp::GetFetterLineMaxNum() const { return static_cast<int>(Grp(gameConfig, &DezureduzE::GameConfig::fetterLineConfig).size()); }
const GameDataHelp::Array<MagicPropertyConfig>& GameDataHelp::GetMagicPropertyConfig() const { return Grp(gameConfig, &DezureduzE::GameConfig::magicPropertyConfig); }
const GameDataHelp::Array<ItemConfig>& GameDataHelp::GetItemConfigs() const { return Grp(gameConfig, &DezureduzE::GameConfig::itemConfig); }
const GameDataHelp::Array<TurntableConfig>& GameDataHelp::GetTurntableConfig() const { return Grp(gameConfig, &DezureduzE::GameConfig::turntableConfig); }

// --- scaling formulas

std::int32_t GameDataHelp::CeilToInt(float value) {
    // NaN would fail both comparisons below and reach the integer cast, where the conversion is
    // undefined.
    if (std::isnan(value)) return 0;
    const double c = std::ceil(static_cast<double>(value));
    // The limits are tested in double, which holds both exactly, while a float would round
    // 2147483647 up. Testing before the cast matters because converting an out-of-range value is
    // undefined; infinities are caught here too. Within range, 2.1 gives 3 and -2.1 gives -2.
    if (c >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (c <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(c);
}

int GameDataHelp::GetAtk(int baseAkt, int arg) const {
    // The bonus stops growing here: 3999 adds 2 * 399 = 798, and 4000 or more adds 800.
    if (arg >= 4000) return CeilToInt(static_cast<float>(baseAkt) + 800.0f);
    // Integer division makes the bonus climb in steps of ten: with a base of 100, args 20 to 29
    // all give 104.
    const int q = arg / 10;
    return CeilToInt(2.0f * static_cast<float>(q) + static_cast<float>(baseAkt));
}

// Adds arg squared times the base, divided by 15 up to 3999 and by 7 from 4000 on, so the value
// jumps at that point. Base 100 with arg 30 gives 90000 / 15 + 100 = 6100. The product needs 64
// bits: 4000 squared times 200 is already 3200000000.
int GameDataHelp::GetHp(int baseHp, int arg) const {
    const float d = arg <= 3999 ? 15.0f : 7.0f;
    const std::int64_t p = Mul(Mul(arg, arg), baseHp);
    return CeilToInt(static_cast<float>(p) / d + static_cast<float>(baseHp));
}

// Five per unit of arg, held at the int32 limit; the second argument is not used.
int GameDataHelp::GetExp(int arg, int /*dead*/) const { return SaturateToInt(Mul(arg, 5)); }

int GameDataHelp::GetBossAtk(int baseAkt, int arg) const {
    // Values above 500 count as 500. There is no lower limit, but in 64 bits a * a fits even for
    // the most negative int.
    const std::int64_t a = std::min(arg, 500);
    const std::int64_t p = Mul(baseAkt, a);
    // Base 10 with arg 20 gives 2 * 200 + 400 = 800.
    return CeilToInt(2.0f * static_cast<float>(p) + static_cast<float>(a * a));
}

// Uses the same ceiling of 500 as the attack, but the base is only a factor, so arg 0 gives 0.
// Base 10 with arg 20 gives 10 * 400 * 10 = 40000.
int GameDataHelp::GetBossHp(int baseHp, int arg) const {
    const std::int64_t a = std::min(arg, 500);
    const std::int64_t p = Mul(Mul(baseHp, a), a);
    return CeilToInt(static_cast<float>(p) * 10.0f);
}

int GameDataHelp::GetBossExp(int arg, int reborn) const {
    // reborn is widened before the 1 is added, so the largest int does not overflow. Arg 3 with
    // reborn 1 gives 3 * 2 * 200 = 1200.
    return SaturateToInt(Mul(Mul(arg, static_cast<std::int64_t>(reborn) + 1), 200));
}

// Both pointers are usable only after true. On false, hero may already be set while growth is
// null, or hero is null and growth was not written.
bool GameDataHelp::HeroGrowth(int id, int lv, Ptr<HeroConfig>& hero, Ptr<GrowthConfig>& growth) const {
    hero = GetHeroConfig(id);
    if (!hero) return false;
    growth = At(hero->growthConfig(), lv, "growthConfig");
    return growth != nullptr;
}

int GameDataHelp::GetHeroAtk(int id, int lv, int star) const {
    Ptr<HeroConfig> h = nullptr;
    Ptr<GrowthConfig> g = nullptr;
    if (!HeroGrowth(id, lv, h, g)) return 0;
    // Star 1 adds nothing and each further star adds a flat 100 that the growth factor does not
    // scale: base 50, factor 1.5 and star 3 give 200 + 75 = 275. The star is not checked against
    // the hero's star list.
    return CeilToInt((static_cast<float>(star) - 1.0f) * 100.0f + g->factorAttack() * static_cast<float>(h->baseAttack()));
}

int GameDataHelp::GetHeroHp(int id, int lv, int star) const {
    Ptr<HeroConfig> h = nullptr;
    Ptr<GrowthConfig> g = nullptr;
    if (!HeroGrowth(id, lv, h, g)) return 0;
    return CeilToInt((static_cast<float>(star) - 1.0f) * 500.0f + g->factorHp() * static_cast<float>(h->baseHp()));
}

// Needs no growth record, so an invalid level does not turn the result into 0 as it does for
// attack and hp. Each star beyond the first adds 0.1, and the sum is not rounded.
float GameDataHelp::GetHeroSpeed(int id, int /*lv*/, int star) const {
    const auto h = GetHeroConfig(id);
    if (!h) return 0.0f;
    return (static_cast<float>(star) - 1.0f) * 0.1f + h->baseSpeed();
}

// --- level rewards

void GameDataHelp::RecordUpgradeLevelTime(int lv) {
    // All three callbacks are used below, so they are checked together before any time is stored.
    if (!upgradeTimes_.now || !upgradeTimes_.get || !upgradeTimes_.set) {
        Log::Error("等级奖励时间未记录:存档未接入");
        return;
    }
    // Read once, so rewards reached in the same call share one time.
    const std::int32_t now = upgradeTimes_.now();
    for (const auto& reward : Grp(gameConfig, &DezureduzE::GameConfig::levelRewardConfig)) {
        // Skips rather than stops, so the rewards need not be sorted by level.
        if (reward->lv() > lv) continue;
        // A stored -1 means no time yet. Repeated calls therefore keep the first time, and a jump
        // to level 10 stamps the unstamped rewards of levels 3, 7 and 10 alike.
        if (upgradeTimes_.get(reward->id()) == -1) upgradeTimes_.set(reward->id(), now);
    }
}
