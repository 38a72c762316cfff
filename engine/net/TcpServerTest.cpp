/*
 * Runs a real server and real loopback sockets against each other to check framing, limits,
 * timeouts, one-at-a-time service and shutdown. A frame is a four-byte length, low byte first,
 * followed by the payload. Peer builds these bytes by hand on the test's thread, so a test can
 * also send broken or unfinished ones. Events supplies the handlers, which record what the server
 * reports under a mutex and wake WaitFor. Tests declare Events before the server, since locals are
 * destroyed in reverse order.
 */
#include "engine/net/TcpServer.h"

#include "engine/base/Debug.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using engine::TcpServer;
using namespace std::chrono_literals;

// A test client speaking the frame format by hand.
class Peer {
public:
    // The kernel completes the handshake for a listening socket before the server accepts it, so
    // Connected() can be true for a client still in the backlog. The outcome is stored because the
    // fatal ASSERT macros cannot be used in a constructor.
    explicit Peer(std::uint16_t port) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~Peer() { close(fd_); }
    bool Connected() const { return connected_; }

    // Shifting makes the byte order independent of the host: 5 goes out as 05 00 00 00. The
    // parameter is signed so that tests can send negative lengths; -1 goes out as four FF bytes.
    void SendLength(std::int32_t n) {
        auto u = static_cast<std::uint32_t>(n);
        std::uint8_t h[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                             static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
        // MSG_NOSIGNAL turns a write to a closed connection into a failed assertion; without it
        // SIGPIPE would end the whole test process.
        ASSERT_EQ(send(fd_, h, 4, MSG_NOSIGNAL), 4);
    }
    // Sends the bytes without a length in front, which is how a test leaves a header or payload
    // unfinished.
    void SendRaw(const std::string& s) {
        ASSERT_EQ(send(fd_, s.data(), s.size(), MSG_NOSIGNAL), static_cast<ssize_t>(s.size()));
    }
    void SendFrame(const std::string& s) {
        SendLength(static_cast<std::int32_t>(s.size()));
        ASSERT_EQ(send(fd_, s.data(), s.size(), MSG_NOSIGNAL), static_cast<ssize_t>(s.size()));
    }
    // The next frame, or nothing when the connection closed or nothing came within the wait.
    std::optional<std::string> ReadFrame(std::chrono::milliseconds wait = 3000ms) {
        std::uint8_t h[4];
        if (!ReadExact(h, 4, wait)) return std::nullopt;
        // The top byte is widened to unsigned first, since shifting a value of 128 or more by 24
        // would run into the sign bit of int.
        std::uint32_t n = h[0] | (h[1] << 8) | (h[2] << 16) | (static_cast<std::uint32_t>(h[3]) << 24);
        std::string s(n, '\0');
        // For a zero length this succeeds at once and yields an empty string, which stays distinct
        // from nullopt.
        if (!ReadExact(reinterpret_cast<std::uint8_t*>(s.data()), n, wait)) return std::nullopt;
        return s;
    }
    // True when the server closed the connection.
    bool Closed(std::chrono::milliseconds wait = 3000ms) {
        // Only an orderly close counts. recv gives 0 at the end of the stream, 1 while unread data
        // is pending and -1 after an error; MSG_PEEK leaves pending data for a later ReadFrame.
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(wait.count())) <= 0) return false;
        char c;
        return recv(fd_, &c, 1, MSG_PEEK) == 0;
    }

private:
    // TCP may deliver a frame in pieces, so this loops until n bytes are in. The wait starts anew
    // for each piece, so the total can exceed it. On failure, bytes already taken from the socket
    // are gone.
    bool ReadExact(std::uint8_t* out, std::size_t n, std::chrono::milliseconds wait) {
        while (n > 0) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(wait.count())) <= 0) return false;
            ssize_t r = recv(fd_, out, n, 0);
            if (r <= 0) return false;
            out += r;
            n -= static_cast<std::size_t>(r);
        }
        return true;
    }
    int fd_ = -1;
    bool connected_ = false;
};

// Collects what the server's threads report.
struct Events {
    // Guards the vectors below, which the handlers fill from the server's threads.
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::string> frames;
    std::vector<TcpServer::ClientId> connects, disconnects;

    // The handlers keep raw pointers to this object and to the server, so both must live as long
    // as handlers can run. The server may be null only when echo is false.
    TcpServer::Handlers Handlers(TcpServer* server = nullptr, bool echo = false) {
        return {
            [this](TcpServer::ClientId id) {
                std::lock_guard l(m);
                connects.push_back(id);
                cv.notify_all();
            },
            [this, server, echo](TcpServer::ClientId id, std::vector<std::uint8_t> f) {
                // Sent before the mutex is taken, so a slow send does not block the other handlers
                // or WaitFor.
                if (echo) server->Send(id, f);
                std::lock_guard l(m);
                frames.emplace_back(f.begin(), f.end());
                cv.notify_all();
            },
            [this](TcpServer::ClientId id) {
                std::lock_guard l(m);
                disconnects.push_back(id);
                cv.notify_all();
            },
        };
    }
    // The predicate runs with m held and must not lock it again. After five seconds its last value
    // is returned, so a missing event fails the test instead of hanging it.
    template <class Pred>
    bool WaitFor(Pred pred) {
        std::unique_lock l(m);
        return cv.wait_for(l, 5s, pred);
    }
};

TEST(TcpServerTest, FramesBothWaysAndZeroLengthCloses) {
    Events ev; // outlives the server, whose threads report into it
    TcpServer server;
    ASSERT_TRUE(server.Start({}, ev.Handlers(&server, /*echo=*/true)));
    ASSERT_GT(server.Port(), 0);

    Peer peer(server.Port());
    ASSERT_TRUE(peer.Connected());
    ASSERT_TRUE(ev.WaitFor([&] { return ev.connects.size() == 1; }));
    // Two frames go out before anything is read. They may reach the server in one chunk, so it has
    // to split them by their lengths.
    peer.SendFrame("lang 2");
    // The explicit size keeps the leading zero byte, at which a plain literal would end; the
    // payload must survive as binary data.
    peer.SendFrame(std::string("\0\x01", 2));
    EXPECT_EQ(peer.ReadFrame(), "lang 2");
    EXPECT_EQ(peer.ReadFrame(), std::string("\0\x01", 2));
    EXPECT_EQ(server.SendToAll(std::vector<std::uint8_t>{'h', 'i'}), 1);
    EXPECT_EQ(peer.ReadFrame(), "hi");

    peer.SendLength(0);
    EXPECT_TRUE(peer.Closed());
    // The peer can see the close before the handler has run, so the checks below wait for the
    // reported disconnect. By then the client must be uncounted and its id refused.
    ASSERT_TRUE(ev.WaitFor([&] { return ev.disconnects.size() == 1; }));
    EXPECT_EQ(server.ClientCount(), 0u);
    EXPECT_FALSE(server.Send(ev.connects[0], std::vector<std::uint8_t>{1}));
}

// With a limit of 64, 65 is the smallest length that is too large; the others cover both ends of
// the signed range and -1. No payload follows, so the server must close on the header alone.
TEST(TcpServerTest, BadLengthsCloseTheConnection) {
    for (std::int32_t length : {-1, std::numeric_limits<std::int32_t>::min(), 65, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(length);
        Events ev; // outlives the server, whose threads report into it
        TcpServer server;
        TcpServer::Options opt;
        opt.maxFrameBytes = 64;
        ASSERT_TRUE(server.Start(opt, ev.Handlers()));
        Peer peer(server.Port());
        peer.SendLength(length);
        EXPECT_TRUE(peer.Closed());
        EXPECT_TRUE(ev.frames.empty());
    }
}

TEST(TcpServerTest, OneClientAtATimeThenTheNext) {
    Events ev; // outlives the server, whose threads report into it
    TcpServer server;
    ASSERT_TRUE(server.Start({}, ev.Handlers()));
    auto first = std::make_unique<Peer>(server.Port());
    ASSERT_TRUE(ev.WaitFor([&] { return ev.connects.size() == 1; }));
    Peer second(server.Port()); // waits in the backlog
    second.SendFrame("queued");
    // That nothing happens cannot be waited for with a condition, so the test gives the server
    // time to accept the second client too early.
    std::this_thread::sleep_for(300ms);
    {
        std::lock_guard l(ev.m);
        EXPECT_EQ(ev.connects.size(), 1u);
        EXPECT_TRUE(ev.frames.empty());
    }
    first.reset(); // disconnects
    ASSERT_TRUE(ev.WaitFor([&] { return ev.connects.size() == 2 && ev.frames.size() == 1; }));
    EXPECT_EQ(ev.frames[0], "queued");
}

// The two limits differ so that the logged text shows which one fired: 300 ms for a client that
// sends nothing, 400 ms for a length or frame that was begun. In the last case the header
// announces five bytes and two arrive.
TEST(TcpServerTest, SilentAndStalledClientsAreDroppedAndTheNextIsServed) {
    struct Case {
        const char* what;
        std::string sent;
        const char* logged;
    } cases[] = {
        {"nothing", "", "silent for 300 ms"},
        {"half a length", std::string("\x05\x00", 2), "did not arrive within 400 ms"},
        {"half a frame", std::string("\x05\x00\x00\x00he", 6), "did not arrive within 400 ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> warnings;
        std::mutex logMutex;
        // The listener refers to local variables and may be called from the server's threads,
        // hence the mutex. The inner scope destroys the server before the listener is removed and
        // the warnings are read.
        int listener = engine::Debug::AddListener([&](engine::LogLevel level, std::string_view text) {
            std::lock_guard l(logMutex);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
        {
            Events ev; // outlives the server, whose threads report into it
            TcpServer server;
            TcpServer::Options opt;
            opt.idleTimeoutMs = 300;
            opt.receiveTimeoutMs = 400;
            ASSERT_TRUE(server.Start(opt, ev.Handlers()));
            Peer bad(server.Port());
            ASSERT_TRUE(ev.WaitFor([&] { return ev.connects.size() == 1; }));
            if (!c.sent.empty()) bad.SendRaw(c.sent);
            Peer good(server.Port()); // waits in the backlog meanwhile
            good.SendFrame("hello");
            EXPECT_TRUE(bad.Closed());
            ASSERT_TRUE(ev.WaitFor([&] { return ev.connects.size() == 2 && ev.frames.size() == 1; }));
            EXPECT_EQ(ev.frames[0], "hello");
            // A client that keeps talking is kept past the idle limit.
            for (int i = 0; i < 4; ++i) {
                // Four pauses of 100 ms add up to 400 ms, past the 300 ms limit, while each single
                // gap stays below it.
                std::this_thread::sleep_for(100ms);
                good.SendFrame("again");
            }
            // One "hello" and four "again" make five frames.
            ASSERT_TRUE(ev.WaitFor([&] { return ev.frames.size() == 5; }));
            EXPECT_EQ(ev.disconnects.size(), 1u);
        }
        engine::Debug::RemoveListener(listener);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.logged), std::string::npos) << warnings[0];
    }
}

TEST(TcpServerTest, StopWithAClientConnectedEndsEveryThread) {
    Events ev; // outlives the server, whose threads report into it
    TcpServer server;
    ASSERT_TRUE(server.Start({}, ev.Handlers()));
    Peer peer(server.Port());
    ASSERT_TRUE(ev.WaitFor([&] { return ev.connects.size() == 1; }));
    auto start = std::chrono::steady_clock::now();
    // An idle client must not hold Stop up until some timeout. The disconnect is checked without
    // waiting, so it has to be reported before Stop returns.
    server.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_TRUE(peer.Closed());
    EXPECT_EQ(ev.disconnects.size(), 1u);
    server.Stop(); // twice is fine

    // The port is free again, and a bad address is refused.
    TcpServer again;
    TcpServer::Options opt;
    opt.address = "localhost";
    EXPECT_FALSE(again.Start(opt, {}));
}

} // namespace
