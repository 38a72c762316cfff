#pragma once
// The persistent data folder of the game: saves, preferences, object files, logs.
//
// Chosen once per process: the folder given on the command line (--data-dir), else
// $XDG_DATA_HOME/minekeep, else ~/.local/share/minekeep. Created on first use.
#include <filesystem>
#include <optional>

namespace engine {

class DataFolder {
public:
    // Fixes the folder (from --data-dir); an empty path returns to the default. Thread-safe.
    static void Set(std::filesystem::path folder);

    // The folder, created when missing. When it cannot be created the path is still returned
    // (and the failure logged): writes into it will then fail and report themselves.
    static std::filesystem::path Get();

    // The default from the environment, without creating anything.
    static std::filesystem::path Default();
};

} // namespace engine
