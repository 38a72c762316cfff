#pragma once
// The game's reader of the root configuration record: look-ups into its groups by 1-based
// position (the record with id n sits at position n - 1), the castle skill and tower groups by
// type, castle level and slot questions, and the scaling formulas of monster, boss and hero
// attributes.
//
// Positions come from callers; one outside its group is logged and gives null (or 0 / an empty
// array for counts and arrays) instead of reading past the group. A root record that fails to
// load is logged once and leaves every group empty: the game keeps running on nothing rather
// than stopping.
//
// The formulas compute in single precision in a fixed order so that every platform gives the
// same numbers; ceilings saturate at the int32 range, and the integer products that feed them
// are taken in 64 bits (saturated) so that large data cannot wrap around to negative values.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/ConfigRecords.h"
#include "data/HeroType.h"
#include "data/MinerData.h"
#include "framework/core/Singleton.h"

namespace DezureduzE {
class ConfigMgr;
}

class GameDataHelp : public DezureduzE::Singleton<GameDataHelp> {
public:
    // Records belong to the manager and live as long as it does.
    template <class T> using Ptr = const T*;
    template <class T> using Array = DezureduzE::ConfigArray<T>;

    // Reads record 1 of the root table from the given manager (the shared one by default).
    GameDataHelp();
    explicit GameDataHelp(DezureduzE::ConfigMgr& mgr);
    GameDataHelp(const GameDataHelp&) = delete;
    GameDataHelp& operator=(const GameDataHelp&) = delete;

    // --- positional look-ups
    Ptr<DezureduzE::HeroConfig> GetHeroConfig(int id) const;
    Ptr<DezureduzE::StarConfig> GetHeroStarConfig(int id, int star) const;
    // skillIDs of the hero's star record (lv is not used); empty when there is none.
    const std::vector<std::int32_t>& GetHeroSkills(int id, int lv, int star) const;
    // The skill of the second entry of those skillIDs.
    Ptr<DezureduzE::SkillConfig> GetHeroSkillConfig(int id, int lv, int star) const;
    Ptr<DezureduzE::SkillConfig> GetSkillConfig(int id) const;
    // The type of castle slot index (1-based); Warrior when there is no such slot.
    HeroType GetPosType(int index) const;
    Ptr<DezureduzE::BattlefieldCfg> GetBattlefieldModelConfig(int lv) const;
    Ptr<DezureduzE::MonsterCreateCfg> GetCreateConfig(int group) const;
    Ptr<DezureduzE::MonsterCfg> GetMonsterConfig(int id) const;
    Ptr<DezureduzE::ChallengeBossCfg> GetBossLevelCfg(int level) const;
    Ptr<DezureduzE::ItemConfig> GetItemConfig(int id) const;
    Ptr<DezureduzE::BuffConfig> GetBuffConfig(int id) const;
    Ptr<DezureduzE::LimitedDungeonConfig> GetLimitedDungeonConfig(int id) const;
    Ptr<DezureduzE::PlotdungeonConfig> GetPlotDungeonConfig(int id) const;
    Ptr<DezureduzE::ProduceLineCfg> GetLineConfig(int lineID) const;
    Ptr<DezureduzE::MinerCfg> GetMinerConfig(int id) const;
    Ptr<DezureduzE::FetterLineConfig> GetFetterLineConfig(int id) const;
    Ptr<DezureduzE::FetterLineAttConfig> GetFetterLineAttConfig(int id) const;
    Ptr<DezureduzE::TurntableConfig> GetTurntableConfig(int id) const;
    Ptr<DezureduzE::MiningGameConfig> GetMiningGameConfig(int id) const;
    Ptr<DezureduzE::GridsItemConfig> GetGridsItemConfig(int id) const;

    // --- look-ups with a rule of their own
    // Checkpoints past the last record use the last record.
    Ptr<DezureduzE::CheckpointConfig> GetCheckpointConfig(int id) const;
    // Null past the line's last level.
    Ptr<DezureduzE::SummonerCfg> GetSummonerConfig(int lineID, int summonerLV) const;
    Ptr<DezureduzE::RebornConfig> GetRebornConfig(int id) const;
    Ptr<DezureduzE::LevelConfig> GetPlayerLevelConfig(int lv) const;
    // Experience needed at player level lv; -1 once the last level has been passed.
    int GetNeedExp(int lv) const;
    // False only for a warrior hero on an archer slot (index 1-based).
    bool IsLoadHero(int id, int index) const;
    MinerData GetMinerData(int id) const;
    MinerData GetSummonerMinerData(int lineID, int summonerLV) const;
    Ptr<DezureduzE::BattlefieldSkillConfig> GetBattlefieldSkillConfig(int type, int lv) const;
    Ptr<DezureduzE::TurretSkillConfig> GetBattlefieldTowerConfig(int id, int lv) const;
    // Castle slots open at castle level lv.
    int GetBattlefieldPosNum(int lv) const;
    // The next castle level with another model than lv's, or -1; begin = the first level of the
    // run of levels sharing lv's model.
    int GetBattlefieldNextLevel(int lv, int& begin) const;

    // --- counts and whole groups
    int LineCount() const { return lineCount; }
    // Null when the root record could not be read.
    const Ptr<DezureduzE::GameConfig>& GameConfig() const { return gameConfig; }
    int GetHeroLength() const;
    const Array<DezureduzE::HeroConfig>& GetHeroConfigs() const;
    int GetHeroStarMax(int id) const;
    int GetHeroMaxLevel(int id) const;
    int GetBattlefieldMaxLevel() const;
    int GetBattlefieldMaxPosNum() const;
    const Array<DezureduzE::BattlefieldCfg>& GetBattlefieldConfig() const;
    const Array<DezureduzE::BattlefieldCfg>& GetBattlefieldModelsConfig() const { return GetBattlefieldConfig(); }
    int GetBattlefieldSkillMaxLevel(int type) const;
    int GetBattlefieldSkillNum() const { return static_cast<int>(m_battlefieldSkillConfig.size()); }
    int GetBattlefieldTowerMaxLevel(int id) const;
    int GetBattlefieldTowerNum() const { return static_cast<int>(m_turretSkillConfig.size()); }
    int GetCreateGourpNum() const;
    int GetMaxCheckpoint() const;
    int GetBossLevelNum(int level) const;  // level is not used
    int GetLimitedDungeonCount() const;
    int GetPlotDungeonCount() const;
    int GetLineMaxLevel(int lineID) const;
    int GetFetterLineMaxNum() const;
    const Array<DezureduzE::MagicPropertyConfig>& GetMagicPropertyConfig() const;
    const Array<DezureduzE::ItemConfig>& GetItemConfigs() const;
    const Array<DezureduzE::TurntableConfig>& GetTurntableConfig() const;

    // --- scaling formulas
    int GetAtk(int baseAkt, int arg) const;
    int GetHp(int baseHp, int arg) const;
    int GetExp(int arg, int dead) const;  // dead is not used
    int GetBossAtk(int baseAkt, int arg) const;
    int GetBossHp(int baseHp, int arg) const;
    int GetBossExp(int arg, int reborn) const;
    int GetHeroAtk(int id, int lv, int star) const;
    int GetHeroHp(int id, int lv, int star) const;
    float GetHeroSpeed(int id, int lv, int star) const;  // lv is not used

    // --- level rewards
    // Where the reward times live and what "now" is: the player's save and the game clock. The
    // start-up wires them; until then RecordUpgradeLevelTime logs and records nothing.
    struct UpgradeTimeStore {
        std::function<std::int32_t()> now;                       // game timestamp
        std::function<std::int32_t(std::int32_t id)> get;        // -1 when none yet
        std::function<void(std::int32_t id, std::int32_t time)> set;
    };
    void SetUpgradeTimeStore(UpgradeTimeStore store) { upgradeTimes_ = std::move(store); }
    // Stores the current time for every level reward due at player level lv that has none yet.
    void RecordUpgradeLevelTime(int lv);

    // Ceiling of a float as an int32, saturating at both ends (NaN gives 0).
    static std::int32_t CeilToInt(float value);

private:
    template <class T> Ptr<T> At(const Array<T>& group, int position, const char* what) const;
    template <class G> static void Group(const Array<G>& records, std::vector<Array<G>>& out);
    const Array<DezureduzE::ProduceLineCfg>& Lines() const;
    // h and g of the hero formulas; false (logged) when either is missing.
    bool HeroGrowth(int id, int lv, Ptr<DezureduzE::HeroConfig>& hero, Ptr<DezureduzE::GrowthConfig>& growth) const;

    std::vector<Array<DezureduzE::BattlefieldSkillConfig>> m_battlefieldSkillConfig;
    std::vector<Array<DezureduzE::TurretSkillConfig>> m_turretSkillConfig;
    Ptr<DezureduzE::GameConfig> gameConfig = nullptr;
    int lineCount = 0;
    UpgradeTimeStore upgradeTimes_;
};
