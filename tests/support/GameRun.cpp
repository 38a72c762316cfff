/*
 * Runs the game executable as a child process and hands back what it printed and how it ended. The
 * constructor empties a folder of its own under the temporary directory, Start spawns the game
 * with both output streams going to one log there, and Finish waits for the process and reads that
 * log. Run is Start followed by Finish. A start truncates the same log, so finish one game before
 * starting the next from the same object.
 */
#include "GameRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "TestSupport.h"

extern char** environ;

namespace mktest {

int GameResult::Count(std::string_view text) const {
    int n = 0;
    // An empty text is found at every position and would not move the search on, so the loop below
    // would never end.
    if (text.empty()) return 0;
    for (std::size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + text.size())) ++n;
    return n;
}

GameRun::GameRun(std::string_view name) {
    root_ = std::filesystem::temp_directory_path() /
            ("mk-game-" + std::string(name) + "-" + std::to_string(::getpid()));
    // A process that died earlier may have left a folder behind under the same process id.
    std::filesystem::remove_all(root_);
    dir_ = root_ / "data";
    std::filesystem::create_directories(dir_);
}

GameRun::~GameRun() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

std::filesystem::path GameRun::Script(std::string_view name, std::string_view text) const {
    std::filesystem::path p = root_ / std::string(name);
    std::ofstream(p) << text;
    return p;
}

std::string GameRun::BinaryPath() { return (BinaryDir() / "app" / "minekeep").string(); }

void GameRun::KeepShot(const std::filesystem::path& shot, std::string_view name) {
    std::error_code ec;
    std::filesystem::copy_file(shot, std::filesystem::path(BinaryPath()).parent_path() / std::string(name),
                               std::filesystem::copy_options::overwrite_existing, ec);
}

GameResult GameRun::Run(const std::vector<std::string>& args) const {
    const int pid = Start(args);
    if (pid < 0) {
        GameResult result;
        result.output = "cannot start " + (exe_.empty() ? BinaryPath() : exe_);
        return result;
    }
    return Finish(pid);
}

int GameRun::Start(const std::vector<std::string>& args) const {
    const std::filesystem::path log = root_ / "run.log";
    std::vector<std::string> all{exe_.empty() ? BinaryPath() : exe_, "--headless", "--data-dir", dir_.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of all, which must not change until the spawn.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The order matters: stdout has to be on the log before stderr is made a copy of it.
    posix_spawn_file_actions_adddup2(&fa, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? static_cast<int>(pid) : -1;
}

GameResult GameRun::Finish(int pid) const {
    GameResult result;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A game ended by a signal has no exit code and gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(root_ / "run.log");
    std::stringstream ss;
    ss << in.rdbuf();
    result.output = ss.str();
    return result;
}

}  // namespace mktest
