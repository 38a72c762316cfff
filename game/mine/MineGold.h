#pragma once
// The gold per second of every running line of the active main scene; 0 without a scene or a
// line manager (a panel opened before the world, a test without a mine).
namespace MineGold {

double ActiveGoldPerSecond();

}  // namespace MineGold
