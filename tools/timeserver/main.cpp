// timeserver: a local stand-in for the public time service the game asks at start-up.
//
//   timeserver [--host 127.0.0.1] [--port N] [--delay-ms N] [--fail-status N] [--fail-first N]
//              [--drop] [--garbage] [--shift-seconds N] [--utc-offset +HH:MM] [--verbose] [--version] [--help]
//
// Answers GET /api/ip with a JSON object holding "unixtime" (whole seconds since 1970 UTC) and
// "utc_offset" ("+08:00" style) from the machine clock. --port 0 (the default) picks a free
// port; the port is printed on stdout as "port N" once the server listens. The other flags make
// it misbehave on purpose: answer late, answer with an error status, close without answering,
// answer with a body that is not JSON, or report a shifted time.
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <netinet/in.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Filled once by ParseArgs and then only read, which lets the connection threads share one
// instance without a lock.
struct Options {
    std::string host = "127.0.0.1";
    int port = 0;
    int delayMs = 0;
    // Zero means off; the flag itself accepts only 100 to 599.
    int failStatus = 0;
    int failFirst = 0;  // the first N time requests fail with 503
    bool drop = false;
    bool garbage = false;
    long long shiftSeconds = 0;
    // Empty means the machine's own offset is used. A plain int could not tell that apart from an
    // explicit +00:00.
    std::optional<int> offsetMinutes;
    bool verbose = false;
};

constexpr std::size_t kMaxRequestHead = 8192;
constexpr int kMaxConnections = 64;
// Raised by the accept loop and lowered by each connection thread as it ends, hence atomic. Only
// the accept loop raises it, so its test against the limit cannot be overtaken.
std::atomic<int> g_connections{0};

// Does not return, so callers can use it in the middle of parsing without handling a result. The
// exit status is 2.
[[noreturn]] void Usage(const char* why) {
    std::fprintf(stderr,
                 "timeserver: %s\n"
                 "usage: timeserver [--host ADDR] [--port N] [--delay-ms N] [--fail-status N] [--fail-first N]\n"
                 "                  [--drop] [--garbage] [--shift-seconds N] [--utc-offset +HH:MM] [--verbose]\n"
                 "(--help lists what each option does)\n",
                 why);
    std::exit(2);
}

[[noreturn]] void Help() {
    std::fputs("usage: timeserver [options]\n"
               "  --host ADDR          numeric IPv4 address to listen on (default 127.0.0.1)\n"
               "  --port N             port to listen on; 0 (the default) picks a free one, printed as \"port N\"\n"
               "  --delay-ms N         answer N milliseconds late (0..600000)\n"
               "  --fail-status N      answer with HTTP status N (100..599) instead of the time\n"
               "  --fail-first N       answer the first N time requests with status 503, then the time\n"
               "  --drop               close each connection without answering\n"
               "  --garbage            answer with a body that is not JSON\n"
               "  --shift-seconds N    report the machine time shifted by N seconds\n"
               "  --utc-offset +HH:MM  report this UTC offset instead of the machine's\n"
               "  --verbose            log each request on stderr\n"
               "  --version            print the version\n"
               "  --help               this text\n",
               stdout);
    std::exit(0);
}

// Returns only a value within lo and hi, which makes the narrowing casts in ParseArgs lossless for
// the ranges given there.
long long ParseInt(const char* text, long long lo, long long hi, const char* flag) {
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would be
    // taken for a bad value.
    errno = 0;
    long long v = std::strtoll(text, &end, 10);
    // end == text catches an empty or non-numeric value, and the test of *end catches leftovers
    // such as "80x".
    if (errno != 0 || end == text || *end != '\0' || v < lo || v > hi) {
        std::string msg = std::string("bad value for ") + flag + ": " + text;
        Usage(msg.c_str());
    }
    return v;
}

// Gives signed minutes: "-05:30" is 5 * 60 + 30 = 330, returned as -330. The sign and both digits
// of each part are required, so "+8:00" is refused.
std::optional<int> ParseOffset(const std::string& s) {
    // [+|-]HH:MM
    if (s.size() != 6 || (s[0] != '+' && s[0] != '-') || s[3] != ':') return std::nullopt;
    for (int i : {1, 2, 4, 5})
        if (s[static_cast<std::size_t>(i)] < '0' || s[static_cast<std::size_t>(i)] > '9') return std::nullopt;
    int h = (s[1] - '0') * 10 + (s[2] - '0');
    int m = (s[4] - '0') * 10 + (s[5] - '0');
    // The hour limit is 14, which takes in the +14:00 time zones.
    if (h > 14 || m > 59) return std::nullopt;
    int total = h * 60 + m;
    return s[0] == '-' ? -total : total;
}

Options ParseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as a
        // flag. When none is left it ends the program through Usage.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) Usage(("missing value for " + a).c_str());
            return argv[++i];
        };
        if (a == "--host") o.host = value();
        else if (a == "--port") o.port = static_cast<int>(ParseInt(value(), 0, 65535, "--port"));
        else if (a == "--delay-ms") o.delayMs = static_cast<int>(ParseInt(value(), 0, 600000, "--delay-ms"));
        else if (a == "--fail-status") o.failStatus = static_cast<int>(ParseInt(value(), 100, 599, "--fail-status"));
        else if (a == "--fail-first") o.failFirst = static_cast<int>(ParseInt(value(), 0, 1000000, "--fail-first"));
        else if (a == "--drop") o.drop = true;
        else if (a == "--garbage") o.garbage = true;
        else if (a == "--shift-seconds") o.shiftSeconds = ParseInt(value(), -100LL * 365 * 86400, 100LL * 365 * 86400, "--shift-seconds");
        else if (a == "--utc-offset") {
            o.offsetMinutes = ParseOffset(value());
            if (!o.offsetMinutes) Usage("bad value for --utc-offset (want +HH:MM or -HH:MM)");
        } else if (a == "--verbose") o.verbose = true;
        else if (a == "--help" || a == "-h") Help();
        else if (a == "--version") {
            std::puts("timeserver " MK_VERSION);
            std::exit(0);
        }
        else Usage(("unknown option " + a).c_str());
    }
    return o;
}

// The sign is taken off before dividing. For -30 the hour part is 0, so a sign left to the
// division would be lost; this way the text is "-00:30".
std::string FormatOffset(int minutes) {
    char buf[16];
    int a = minutes < 0 ? -minutes : minutes;
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", minutes < 0 ? '-' : '+', a / 60, a % 60);
    return buf;
}

// Moves the time by the offset and formats it as if it were UTC, which gives the local clock
// reading without touching the process time zone. The offset is then appended as text.
std::string FormatDateTime(long long ms, int offsetMinutes) {
    std::time_t t = static_cast<std::time_t>((ms / 1000) + offsetMinutes * 60LL);
    std::tm tm {};
    gmtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03lld%s", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms % 1000, FormatOffset(offsetMinutes).c_str());
    return buf;
}

std::string TimeBody(const Options& o) {
    using namespace std::chrono;
    // The shift is added before anything else is derived, so all the time fields of the answer
    // describe the same shifted instant.
    long long ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + o.shiftSeconds * 1000;
    int offset;
    if (o.offsetMinutes) {
        offset = *o.offsetMinutes;
    } else {
        std::time_t t = static_cast<std::time_t>(ms / 1000);
        std::tm tm {};
        // Asks for the offset at the shifted time, not the present one, so a shift across a
        // daylight saving change reports the offset valid then. tm_gmtoff is in seconds.
        localtime_r(&t, &tm);
        offset = static_cast<int>(tm.tm_gmtoff / 60);
    }
    nlohmann::json j;
    j["unixtime"] = ms / 1000;
    j["utc_offset"] = FormatOffset(offset);
    j["raw_offset"] = offset * 60;
    j["datetime"] = FormatDateTime(ms, offset);
    j["utc_datetime"] = FormatDateTime(ms, 0);
    j["timezone"] = "local";
    return j.dump();
}

// send may take only part of the data, so the loop goes on from where it stopped. An interrupted
// call is repeated; any other error gives up, including a send timeout.
bool SendAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE.
        ssize_t n = ::send(fd, p, left, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Each connection carries one answer, hence Connection: close. The length counts the bytes of the
// body. The result of SendAll is dropped, as there is nobody left to tell once sending fails.
void Respond(int fd, int status, const char* reason, const std::string& type, const std::string& body) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: " + type +
                       "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    SendAll(fd, head + body);
}

// Reads one request head, answers it and returns; the caller closes fd. The order of the checks
// decides which flag wins when several are set.
void Serve(int fd, const Options& o) {
    // Limits each single recv and send to five seconds, so a silent client does not hold its
    // thread and connection slot for good.
    timeval tv {5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);

    std::string head;
    char buf[1024];
    // The blank line ends the head. The search covers all the text so far, because the four bytes
    // may arrive split over two reads.
    while (head.find("\r\n\r\n") == std::string::npos) {
        // Tested before each read of at most 1024 bytes, so head can reach 9216 bytes before it is
        // refused.
        if (head.size() > kMaxRequestHead) {
            Respond(fd, 431, "Request Header Fields Too Large", "text/plain", "request too large\n");
            return;
        }
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        // The peer closed, the timeout ran out or the read failed. No full request came in, so
        // nothing is answered.
        if (n <= 0) return;
        head.append(buf, static_cast<std::size_t>(n));
    }
    std::string line = head.substr(0, head.find("\r\n"));
    std::size_t s1 = line.find(' ');
    // For "GET /api/ip?x=1 HTTP/1.1" the spaces are at 3 and 15, which gives the target
    // "/api/ip?x=1" and the path "/api/ip". A line without a second space is answered with 400.
    std::size_t s2 = s1 == std::string::npos ? std::string::npos : line.find(' ', s1 + 1);
    if (s2 == std::string::npos) {
        Respond(fd, 400, "Bad Request", "text/plain", "bad request\n");
        return;
    }
    std::string method = line.substr(0, s1);
    std::string target = line.substr(s1 + 1, s2 - s1 - 1);
    std::string path = target.substr(0, target.find('?'));
    if (o.verbose) std::fprintf(stderr, "timeserver: %s %s\n", method.c_str(), target.c_str());

    // Runs ahead of the path check, so errors are late as well. Only this connection's thread
    // sleeps; others go on being served.
    if (o.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(o.delayMs));
    // Path and method are settled before the flags below apply, so a stray request does not use up
    // one of the --fail-first failures.
    if (path != "/api/ip") {
        Respond(fd, 404, "Not Found", "text/plain", "not found\n");
        return;
    }
    if (method != "GET") {
        Respond(fd, 405, "Method Not Allowed", "text/plain", "only GET\n");
        return;
    }
    if (o.drop) return; // closes without a word
    static std::atomic<int> timeRequests{0};
    // The counter is shared by all connections, and fetch_add returns the value before the
    // increment. With --fail-first 2 the requests that see 0 and 1 get 503, and the third goes on
    // to the checks below.
    if (timeRequests.fetch_add(1) < o.failFirst) {
        Respond(fd, 503, "Service Unavailable", "text/plain", "time service not ready (on purpose)\n");
        return;
    }
    if (o.failStatus) {
        Respond(fd, o.failStatus, "Failure", "text/plain", "time service failure (on purpose)\n");
        return;
    }
    if (o.garbage) {
        // Status and content type claim JSON on purpose, so the client gets as far as parsing the
        // body and fails there.
        Respond(fd, 200, "OK", "application/json", "<html>this is not json{\"unixtime\":");
        return;
    }
    Respond(fd, 200, "OK", "application/json; charset=utf-8", TimeBody(o));
}

} // namespace

int main(int argc, char** argv) {
    Options o = ParseArgs(argc, argv);
    // Ignored for the whole process, so a write to a closed stdout or stderr pipe gives an error
    // instead of ending the server.
    std::signal(SIGPIPE, SIG_IGN);

    int srv = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (srv < 0) {
        std::perror("timeserver: socket");
        return 1;
    }
    int one = 1;
    // Lets a restarted server bind the same port while old connections are still in TIME_WAIT.
    setsockopt(srv, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(o.port));
    // inet_pton does no name look-up, so "localhost" is refused here.
    if (::inet_pton(AF_INET, o.host.c_str(), &addr.sin_addr) != 1) Usage("--host takes a numeric IPv4 address");
    if (::bind(srv, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(srv, 16) != 0) {
        std::perror("timeserver: bind");
        return 1;
    }
    // With port 0 the system picks the port during bind, so the real number has to be read back
    // from the socket.
    socklen_t len = sizeof addr;
    ::getsockname(srv, reinterpret_cast<sockaddr*>(&addr), &len);
    // Printed after listen has succeeded, so whoever reads this line can connect at once.
    std::printf("port %d\n", ntohs(addr.sin_port));
    // Stdout is fully buffered when it goes to a pipe, and the loop below would leave a waiting
    // parent without the port number.
    std::fflush(stdout);
    if (o.verbose) std::fprintf(stderr, "timeserver: listening on %s:%d\n", o.host.c_str(), ntohs(addr.sin_port));

    for (;;) {
        int fd = ::accept4(srv, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            // These errors concern one client or a passing shortage, so the server carries on.
            // When descriptors run out the connection stays queued and accept would fail again at
            // once; the pause keeps the loop from spinning until some are closed.
            if (errno == EINTR || errno == ECONNABORTED || errno == EMFILE || errno == ENFILE) {
                if (errno == EMFILE || errno == ENFILE) std::this_thread::sleep_for(std::chrono::milliseconds(50));
                continue;
            }
            std::perror("timeserver: accept");
            return 1;
        }
        // Over the limit, the connection is closed without an answer instead of starting another
        // thread.
        if (g_connections.load() >= kMaxConnections) {
            ::close(fd);
            continue;
        }
        // Counted before the thread starts, so the next turn of the loop already sees it.
        ++g_connections;
        // The thread owns its copy of fd and closes it. The options are captured by reference,
        // since they live in main and no longer change.
        std::thread([fd, &o] {
            Serve(fd, o);
            ::shutdown(fd, SHUT_RDWR);
            ::close(fd);
            // Lowered only after the close, so the count covers every descriptor a connection
            // thread still holds.
            --g_connections;
        }).detach();
    }
}
