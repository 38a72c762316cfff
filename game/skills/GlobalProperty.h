#pragma once

// Game-wide attribute kinds; configuration values use 10000 for +100 %.
enum class GlobalProperty : int {
    GoldTurbo = 1,
    MinerTurbo = 2,
    SkillHurt = 3,
    BattlefieldHeal = 4,
    DiamondTurbo = 5,
    Defend = 6,
    HP = 7,
    MaxHp = 8,
    MoveSpeed = 9,
    AtkSpeed = 10,
    ExpTurbo = 11,
    MonsterDropDiamond = 12,
    Offline = 13,
    HeroHeal = 14,
};
