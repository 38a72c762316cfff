#pragma once
// The game-wide modifiers the mine's formulas read, gathered in one place: the production
// boost and the double-gold factor (buffs), and the miner, gold and diamond sums of the
// global modifiers. The formulas take a snapshot so that a test can hand them fixed values.
struct MineTurbo {
    float buffTurbo = 0.0f;       // production boost
    float buffDoudleGold = 0.0f;  // double-gold buffs
    float minerTurbo = 0.0f;      // miner speed sum
    float rebornGoldTurbo = 0.0f; // gold sum (every source, despite its name)
    float diamondTurbo = 0.0f;    // diamonds added per bond collection

    // The values in force now.
    static MineTurbo Current();
};
