#pragma once
// The object templates of the mine: the thirty lines with their stations, the ten bonds, the
// miners and the boss bullet. Each line's station kind and miner script follow the walk of the
// miners its table employs, so that what the miners do matches the output the table promises.
class MineTemplates {
public:
    // Registers every template and the mine's script commands (idempotent).
    static void Register();
    // The script a line's station plays ("mine/scripts/<name>"); null for a station without miners.
    static const char* ScriptOf(int lineID);
};
