#pragma once
// "mine <Command>" lines of an input script, for scripted runs:
//   State       logs the exact gold and diamonds, and every line and bond of the active scene
//   Trace <0|1> logs every delivery and every ore of the stations
namespace MineCommands {

void Register();

}  // namespace MineCommands
