#pragma once
// The messages of the game-wide bus, with the argument layout each carries (boxed in a
// std::vector<std::any>, read by position). 58 to 62 are reserved.
#include <cstdint>
#include <string_view>

enum class MsgType : std::int32_t {
    BattlefieldUpgrade = 0, // none
    SummonerUpgrade = 1, // int line id
    BattlefieldSkillUpgrade = 2, // int castle skill type
    ExpChange = 3, // none
    PlayerUpgrade = 4, // none
    PlayerUpgradeAwardAD = 5, // int level-reward id, int kind (0 advert chest, 1 pass chest)
    PlayerUpgradeAwardGet = 6, // none
    GoldChange = 7, // none
    HpChange = 8, // int castle HP, int castle max HP
    DeadComplete = 9, // none
    Revive = 10, // bool revived by a watched advert
    ProduceRevive = 11, // never sent
    GameStart = 12, // none
    StoryStop = 13, // none
    CreateStoryMonster = 14, // StoryMonstory* the story monster
    StorySkip = 15, // never sent
    UnlockLine = 16, // int line id
    ReviveLine = 17, // none
    LineBuffChange = 18, // none
    FetterDiamondChange = 19, // none
    FetterAutoCollect = 20, // none
    HandleTip = 21, // never sent
    MonsterDead = 22, // Vector3 screen position, int experience, int 0, int dropped item id (-1 none), int dropped count, bool advert on pickup, bool from a boss
    HeroDead = 23, // int hero id
    BattlefieldDead = 24, // none
    DiamondChange = 25, // none
    CreamChange = 26, // none
    ItemChange = 27, // int item id, or none
    Reborn = 28, // none
    RebornChange = 29, // int reborn buff id
    GroupBegin = 30, // never sent
    BuffEvent = 31, // int advert-buff number, from 1
    KillBoss = 32, // never sent
    TaskComplete = 33, // none
    TaskEvent = 34, // TaskType type, optionally int count (absent = 1)
    TaskCanGet = 35, // never sent
    NoobTaskEvent = 36, // none
    NoobTaskCompleted = 37, // never sent
    ChooseHero = 38, // int hero id, int battle slot (0-5)
    UnLoadHero = 39, // int hero id, int battle slot
    UnlockHero = 40, // int hero id
    UpHeroLevel = 41, // int hero id
    UpHeroStar = 42, // int hero id
    PassLevel = 43, // none
    FlyGold = 44, // int kind: 1 gold, 2 diamonds
    MagicPropertyChange = 45, // none
    PlayManualSkill = 46, // never sent; MainSkill* when it is
    MiningGameOver = 47, // none
    MiningGameItem = 48, // int item id, then double gold (gold items) or int count
    MiniMinerGetBlock = 49, // MiniMinerGamePanel::BlockConfig
    StartSecondScene = 50, // none
    LimitedDungeonStart = 51, // int dungeon config id, std::vector<int> hero id per slot (0 empty)
    PlotDungeonStart = 52, // as LimitedDungeonStart
    DungeonHeroReplace = 53, // DungeonHeroReadyItem* dragged from, DungeonHeroReadyItem* dropped on
    HeroAttack = 54, // none
    EndCopyScene = 55, // none
    ExitCopyScene = 56, // none
    CopyMonsterDead = 57, // as MonsterDead 0-5 (bool true); a boss adds a seventh, bool false
    Unused58 = 58, // reserved
    Unused59 = 59, // reserved
    Unused60 = 60, // reserved
    Unused61 = 61, // reserved
    Unused62 = 62, // reserved
};

inline constexpr int kMsgTypeCount = 63;

// The enumeration name ("GoldChange"); empty for a value outside the enumeration.
std::string_view EnumToName(MsgType type);
bool EnumFromName(std::string_view name, MsgType& type);
