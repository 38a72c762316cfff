#pragma once
// Whole-game runs: starts the real minekeep executable headless with a data folder of its own,
// an optional timed input script, and collects what it printed.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mktest {

struct GameResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together (the log lines go to stderr)

    bool Has(std::string_view text) const { return output.find(text) != std::string::npos; }
    int Count(std::string_view text) const;
};

class GameRun {
public:
    // A fresh data folder under the temporary directory, removed with the object.
    explicit GameRun(std::string_view name);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    const std::filesystem::path& dataDir() const { return dir_; }
    // Runs another build of the game (a test driver around minekeep's run) instead of minekeep.
    void UseExecutable(std::string path) { exe_ = std::move(path); }
    // Writes the script file next to the data folder and returns its path.
    std::filesystem::path Script(std::string_view name, std::string_view text) const;
    // Runs `minekeep --headless --data-dir <dir> <args...>` and waits for it.
    GameResult Run(const std::vector<std::string>& args) const;
    // The same, started without waiting: the process id (-1 when it could not start), for tests
    // that stop the game themselves. Finish collects the exit and the output.
    int Start(const std::vector<std::string>& args) const;
    GameResult Finish(int pid) const;

    // $MINEKEEP_BINARY_DIR/app/minekeep
    static std::string BinaryPath();
    // Copies a screenshot next to the executable under `name`, to be looked at after the run.
    static void KeepShot(const std::filesystem::path& shot, std::string_view name);

private:
    std::filesystem::path root_;
    std::filesystem::path dir_;
    std::string exe_;
};

}  // namespace mktest
