/*
 * Numbers the task events and the task kinds; RuntimeTaskData casts the table's integers straight
 * to these enums, so a value may only change together with the table rows.
 */
#pragma once
// The event kinds carried by TaskEvent (the task table's `tasktype`), and the task kinds.

enum class TaskType {
    UpCastle = 1,
    KillEnime = 2,
    UpPlayer = 3,
    TurnEveryReward = 4,
    KillBoss = 5,
    WatchAD = 6,
    UseSkill = 7,
    PassLevel = 8,
    UpMine = 9,
    UpSkill = 10,
    CompleteEveryDayTask = 11,
    UnlockMine = 12,
    BuyDiamond = 13,
    WatchIntAD = 14,
    DiamodAD = 15,
    UnlockHero = 16,
    StartSecondScene = 17,
    UnlockTower = 18,
    TowerUpgrade = 19,
    StoryScene = 20,
    LimitTimeScene = 21,
    LightGame = 22,
    GetUpgradeReward = 23,
    UpNum0Mine = 24,
    UpHero2LvX = 25,
    UpTop5Mine2Lv20 = 26,
    UpCastle2Lv16 = 27,
    UpPlayer2Lv40 = 28,
    PlayDungeon = 29,
    UnlockMineById = 30,
    OpenBox = 31,
};

// Read from the table's `type` without a check: 1 gives Daily, 2 Achievement.
enum class TaskState { None = 0, Daily = 1, Achievement = 2, Noob = 3 };
