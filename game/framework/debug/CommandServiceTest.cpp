#include "framework/debug/CommandService.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "EngineTest.h"
#include "TestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "framework/i18n/DezureduzEMain.h"
#include "framework/util/DezureduzEUtil.h"
#include "framework/i18n/I18NMgr.h"

using namespace DezureduzE;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes Encode(const SerializedData& sd) {
    std::ostringstream out;
    sd.WriteStreamData(out);
    const std::string s = out.str();
    return {s.begin(), s.end()};
}

Bytes Frame(const Bytes& body, std::optional<std::int32_t> length = std::nullopt) {
    const auto n = static_cast<std::uint32_t>(length.value_or(static_cast<std::int32_t>(body.size())));
    // Sized once: growing a 4-byte vector by insert trips GCC 12's -Warray-bounds at -O3.
    Bytes f(4 + body.size());
    for (std::size_t i = 0; i < 4; ++i) f[i] = static_cast<std::uint8_t>(n >> (8 * i));
    std::copy(body.begin(), body.end(), f.begin() + 4);
    return f;
}

Bytes CommandFrame(const std::string& line) {
    SerializedData sd;
    sd.SetInt("id", 2);
    sd.SetString("command", line);
    return Frame(Encode(sd));
}

// A blocking loopback client with a receive timeout, so a broken service fails the test
// instead of hanging it.
class Tool {
public:
    explicit Tool(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        timeval tv{5, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~Tool() { ::close(fd_); }
    bool connected() const { return connected_; }
    void Send(const Bytes& b) { ASSERT_EQ(::send(fd_, b.data(), b.size(), MSG_NOSIGNAL), static_cast<ssize_t>(b.size())); }
    // The next message; nullopt when the connection closed (or nothing came in time).
    std::optional<SerializedData> Read() {
        std::uint8_t head[4];
        if (!ReadExact(head, 4)) return std::nullopt;
        const std::uint32_t n = head[0] | head[1] << 8 | head[2] << 16 | static_cast<std::uint32_t>(head[3]) << 24;
        Bytes body(n);
        if (!ReadExact(body.data(), n)) return std::nullopt;
        return Decode(body);
    }
    // The service's messages hold ints and texts only. Decoded here without the bag's reader,
    // which logs each entry: in this process that would echo back to the tool without end.
    static SerializedData Decode(const Bytes& b) {
        std::size_t at = 0;
        auto int32 = [&] {
            if (at + 4 > b.size()) throw std::out_of_range("short message");
            const std::uint32_t v = b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
            at += 4;
            return static_cast<std::int32_t>(v);
        };
        auto text = [&] {
            const auto n = static_cast<std::size_t>(int32());
            if (at + n > b.size()) throw std::out_of_range("short message");
            std::string t(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
            at += n;
            return t;
        };
        SerializedData sd;
        for (int i = int32(); i > 0; --i) {
            const int type = int32();
            const std::string key = text();
            if (type == SerializedData::Int)
                sd.SetInt(key, int32());
            else if (type == SerializedData::String)
                sd.SetString(key, text());
            else
                throw std::invalid_argument("unexpected entry kind");
        }
        return sd;
    }
    // Reads log lines until one contains `text`; false when the stream ended first.
    bool ReadUntil(std::string_view text) {
        while (auto sd = Read())
            if (sd->GetInt("id") == 1 && sd->GetString("content").find(text) != std::string::npos) return true;
        return false;
    }
    // True once the service has closed the connection (messages before that are skipped).
    bool Closed() {
        while (Read()) {
        }
        return errno != EAGAIN && errno != EWOULDBLOCK;
    }

private:
    bool ReadExact(std::uint8_t* p, std::size_t n) {
        while (n > 0) {
            ssize_t r = ::recv(fd_, p, n, 0);
            if (r == 0) errno = 0;
            if (r <= 0) return false;
            p += r;
            n -= static_cast<std::size_t>(r);
        }
        return true;
    }
    int fd_ = -1;
    bool connected_ = false;
};

class CommandServiceTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::Reset();
        I18NMgr::Instance().Destory();
        oldRoot = engine::Resources::root();
        engine::Resources::SetRoot(dir.path());
        static int n = 0;
        folder = "CmdLang" + std::to_string(++n);
        std::filesystem::create_directories(dir.path() / folder);
        std::ofstream(dir.path() / folder / "en.json") << R"({"texts": [{"key": "ok", "value": "OK"}]})";
        std::ofstream(dir.path() / folder / "zh.json") << R"({"texts": [{"key": "ok", "value": "好"}]})";
    }
    void TearDown() override {
        if (go) engine::Object::DestroyImmediate(go);
        engine::Resources::SetRoot(oldRoot);
        I18NMgr::Instance().Destory();
        Log::Reset();
        EngineTest::TearDown();
    }
    CommandService* Start() {
        go = engine::GameObject::Create("DezureduzEMain");
        go->SetActive(false);
        auto* main = go->AddComponent<DezureduzEMain>();
        main->LanguageDatas({{0, "English", "en"}, {2, "中文", "zh"}});
        main->DefaultLanguageFolder(folder);
        main->EnableCommand(true);
        main->CommandPort(0); // a free port: tests run side by side
        go->SetActive(true);
        auto* service = go->GetComponent<CommandService>();
        EXPECT_NE(service, nullptr);
        return service;
    }
    // Frames until the receive thread has put `n` messages in the inbox.
    static bool WaitInbox(CommandService* s, std::size_t n) {
        for (int i = 0; i < 500 && s->InboxCount() < n; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return s->InboxCount() >= n;
    }
    static int ServiceErrors(const CommandService* s) {
        int n = 0;
        for (const auto& d : s->Cache())
            n += d.Type == static_cast<int>(LogType::Error) && d.Log.find("调试命令服务") != std::string::npos;
        return n;
    }
    static int CurrentLanguage() {
        const auto& d = I18NMgr::Instance().CurrentLanguageData();
        return d ? d->Id() : -99;
    }

    mktest::TempDir dir;
    std::filesystem::path oldRoot;
    std::string folder;
    engine::GameObject* go = nullptr;
};

TEST_F(CommandServiceTest, AToolGetsTheLogAndSwitchesTheLanguage) {
    CommandService* service = Start();
    ASSERT_TRUE(service);
    EXPECT_EQ(service->Ip(), "127.0.0.1");
    ASSERT_GT(service->BoundPort(), 0);
    ASSERT_TRUE(service->Commands().count("lang"));
    Log::Info("before the tool");

    Tool tool(service->BoundPort());
    ASSERT_TRUE(tool.connected());
    // The cache is replayed in order, then new lines follow.
    auto first = tool.Read();
    ASSERT_TRUE(first) << errno;
    EXPECT_NE(first->GetString("content").find("[Info] before the tool"), std::string::npos) << first->ToString();
    Log::Waring("after connecting");
    EXPECT_TRUE(tool.ReadUntil("after connecting"));

    tool.Send(CommandFrame("lang 2"));
    ASSERT_TRUE(WaitInbox(service, 1));
    EXPECT_EQ(CurrentLanguage(), 0); // commands run on the main thread, in the frame
    Frames(1);
    EXPECT_EQ(CurrentLanguage(), 2);
    EXPECT_EQ(I18NMgr::Instance().GetStr("ok"), "好");
    EXPECT_TRUE(tool.ReadUntil("切换语言成功:2"));

    // Back-to-back commands run one per frame, in order; an unknown one is reported.
    tool.Send(CommandFrame("lang x"));
    tool.Send(CommandFrame("foo bar"));
    ASSERT_TRUE(WaitInbox(service, 2));
    Frames(1);
    EXPECT_EQ(CurrentLanguage(), 0);
    EXPECT_EQ(service->InboxCount(), 1u);
    Frames(1);
    EXPECT_TRUE(tool.ReadUntil("无效命令:foo bar"));

    // A record without "id" is dropped.
    SerializedData noId;
    noId.SetString("command", "lang 2");
    tool.Send(Frame(Encode(noId)));
    ASSERT_TRUE(WaitInbox(service, 1));
    Frames(1);
    EXPECT_EQ(CurrentLanguage(), 0);

    // Shutting down tells the tool.
    engine::Object::DestroyImmediate(go);
    go = nullptr;
    bool bye = false;
    while (auto sd = tool.Read())
        if (sd->GetInt("id", -1) == 0) bye = true;
    EXPECT_TRUE(bye);
}

TEST_F(CommandServiceTest, BadFramesCloseTheConnectionAndTheNextToolIsServed) {
    CommandService* service = Start();
    ASSERT_TRUE(service);

    SerializedData wrongKind;
    wrongKind.SetString("id", "2");
    SerializedData commandNotText;
    commandNotText.SetInt("id", 2);
    commandNotText.SetInt("command", 5);
    Bytes hugeString{1, 0, 0, 0, 6, 0, 0, 0, 1, 0, 0, 0, 'c', 0xff, 0xff, 0xff, 0x7f};
    Bytes trailing = Encode(SerializedData{});
    trailing.push_back(9);

    struct Case {
        const char* what;
        Bytes frame;
        bool logsError;
    };
    const Case cases[] = {
        {"length 0", Frame({}, 0), false},
        {"negative length", Frame({}, -5), false},
        {"over the frame limit", Frame({}, 0x7fffffff), false},
        {"truncated record", Frame({1, 0, 0, 0, 1, 0}), true},
        {"string longer than the frame", Frame(hugeString), true},
        {"bytes after the record", Frame(trailing), true},
        {"id that is not an int", Frame(Encode(wrongKind)), true},
        {"command that is not text", Frame(Encode(commandNotText)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tool tool(service->BoundPort());
        ASSERT_TRUE(tool.connected());
        Log::Info(std::string("probe ") + c.what);
        ASSERT_TRUE(tool.ReadUntil(std::string("probe ") + c.what));
        const int errorsBefore = ServiceErrors(service);
        tool.Send(c.frame);
        EXPECT_TRUE(tool.Closed());
        EXPECT_EQ(ServiceErrors(service), errorsBefore + (c.logsError ? 1 : 0));
        EXPECT_EQ(service->InboxCount(), 0u);
    }

    // Still working afterwards.
    Tool tool(service->BoundPort());
    tool.Send(CommandFrame("lang 2"));
    ASSERT_TRUE(WaitInbox(service, 1));
    Frames(1);
    EXPECT_EQ(CurrentLanguage(), 2);
}

TEST(CommandServiceCache, KeepsTheNewestLinesPastItsSize) {
    CommandService service; // not started: lines are only cached
    service.CacheSize(2);
    auto kept = [&] {
        std::vector<std::string> out;
        for (const auto& d : service.Cache()) out.push_back(d.Log);
        return out;
    };
    for (int i = 1; i <= 5; ++i) service.SendLog("line " + std::to_string(i), "", LogType::Log);
    EXPECT_EQ(kept(), (std::vector<std::string>{"line 3\n", "line 4\n", "line 5\n"}));
    // A stack trace is a line of its own.
    service.SendLog("line 6", "at frame 0", LogType::Error);
    EXPECT_EQ(kept(), (std::vector<std::string>{"line 5\n", "line 6\n", "at frame 0\n"}));
}

TEST(CommandServiceConfig, ReadsKeyValueLines) {
    mktest::TempDir dir;
    std::ofstream(dir.path() / "tool.txt") << "  # comment\r\nport:10086\r\n\r\nlocal:TRUE\nbad line\nport:1\nname:a:b\nnum:x\n ";
    const auto oldRoot = engine::Resources::root();
    engine::Resources::SetRoot(dir.path());
    const auto config = CommandService::LoadConfig("tool");
    engine::Resources::SetRoot(oldRoot);
    EXPECT_EQ(config, (std::map<std::string, std::string>{{"port", "10086"}, {"local", "TRUE"}, {"name", "a"}, {"num", "x"}}));
    EXPECT_EQ(CommandService::GetInt(config, "port", 0), 10086);
    EXPECT_EQ(CommandService::GetInt(config, "num", 7), 7);
    EXPECT_TRUE(CommandService::GetBool(config, "local", false));
    EXPECT_EQ(CommandService::GetString(config, "missing", "d"), "d");
}

} // namespace
