#pragma once
// Runs the built tools/timeserver binary on a free loopback port for the length of a test.
#include <string>
#include <vector>

#include <sys/types.h>

namespace mktest {

class TimeServer {
public:
    // Extra command-line flags such as {"--fail-status", "500"}.
    explicit TimeServer(std::vector<std::string> flags = {});
    ~TimeServer();
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;

    bool Running() const { return port_ > 0; }
    int Port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;

    // Where the binary is looked for: $MINEKEEP_BINARY_DIR/tools/timeserver/timeserver.
    static std::string BinaryPath();

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

} // namespace mktest
