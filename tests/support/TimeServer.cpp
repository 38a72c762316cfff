/*
 * Starts the time server as a child process with port 0 and learns the port in use from the first
 * line it prints into a pipe. The constructor returns when that line is in or the wait has failed,
 * and a failure leaves the port at 0. The destructor stops the process with SIGTERM and then waits
 * for it, so no zombie is left.
 */
#include "TimeServer.h"

#include "TestSupport.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace mktest {

std::string TimeServer::BinaryPath() { return (BinaryDir() / "tools" / "timeserver" / "timeserver").string(); }

TimeServer::TimeServer(std::vector<std::string> flags) {
    int out[2];
    if (pipe(out) != 0) return;
    std::vector<std::string> args = {BinaryPath(), "--port", "0"};
    args.insert(args.end(), flags.begin(), flags.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    int rc = posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    // With this copy of the write end open, the read below would never see the end of the output
    // if the server exits early.
    close(out[1]);
    if (rc != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(rc));
        pid_ = -1;
        close(out[0]);
        return;
    }
    // The first line is "port N".
    std::string line;
    // The line may arrive in pieces. Each wait is limited to 10 seconds, so a silent server cannot
    // hang the test.
    while (line.find('\n') == std::string::npos) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0) break;
        char buf[64];
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<std::size_t>(n));
    }
    close(out[0]);
    if (std::sscanf(line.c_str(), "port %d", &port_) != 1) port_ = 0;
}

TimeServer::~TimeServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

std::string TimeServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

} // namespace mktest
