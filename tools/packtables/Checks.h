#pragma once
// The data rules the game's look-ups rely on, checked over the whole set of tables.
#include <map>
#include <string>

#include "TableData.h"

namespace packtables {

using DataSet = std::map<std::string, Table, std::less<>>;

// Highest checkpoint for which normal monsters' hit points must stay inside int32
// (checkpoint squared times baseHP), and the cap of the boss level in the boss formulas.
inline constexpr long long kMaxCheckpoint = 4000;
inline constexpr long long kBossLevelCap = 500;
inline constexpr long long kMaxDiamondCost = 2600;
inline constexpr long long kMaxReward = 40000;

void CheckDataSet(const DataSet& data, Diagnostics& diag);

}  // namespace packtables
