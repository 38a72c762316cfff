/*
 * Drives the save store against real files and checks what comes back from memory, from disk and
 * from the backup. The fixture gives a test its own folder and bound file name, and its helpers
 * plant or read raw bytes behind the store's back. Damage is simulated by rewriting the file, by
 * putting a folder or pipe in its place, or by making the folder immutable. Two tests fork: one so
 * that the reader shares no memory with the writer, the other so that a writing process can be
 * killed at arbitrary moments. Log counters and listeners show whether a problem was reported as
 * well as survived.
 */
#include "engine/io/SaveStore.h"

#include "engine/base/Debug.h"
#include "engine/core/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/SaveWriter.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The sample record for list tests. Its defaults are part of the tests: level 1 and unlockTime -1
// are expected back when a stored record lacks those fields. Equality is member by member, so it
// cannot tell -0.0f from 0.0f and would never hold for a NaN.
struct Hero {
    std::int32_t id = 0;
    std::int32_t level = 1;
    bool isUnlock = false;
    std::int64_t unlockTime = -1;
    float hp = 0;
    double rate = 0;
    std::string name;
    std::vector<std::int32_t> tags;
    bool operator==(const Hero&) const = default;
};

} // namespace

// A specialization has to be declared in a namespace that encloses the template, so the unnamed
// namespace is closed before this and reopened after it.
template <>
struct engine::SaveRecord<Hero> {
    // The quoted names are the keys that appear in the file, so renaming one makes records already
    // written fall back to that member's default.
    static constexpr auto fields = std::tuple{
        engine::SaveField{"id", &Hero::id},
        engine::SaveField{"level", &Hero::level},
        engine::SaveField{"isUnlock", &Hero::isUnlock},
        engine::SaveField{"unlockTime", &Hero::unlockTime},
        engine::SaveField{"hp", &Hero::hp},
        engine::SaveField{"rate", &Hero::rate},
        engine::SaveField{"name", &Hero::name},
        engine::SaveField{"tags", &Hero::tags},
    };
};

namespace {

using engine::SaveSettings;
using engine::SaveStore;
namespace fs = std::filesystem;

// Runs `body` in a forked child and returns its exit status.
int RunInChild(const std::function<void()>& body) {
    // The child leaves through _exit, so it runs no static destructors or exit handlers inherited
    // from the test process. A body may call _exit itself to hand back another status, as the
    // round-trip test does.
    pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and gives -1, so a crash cannot pass for the
    // expected 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Kept as bit patterns because float comparison hides what matters here: -0 equals 0, and a NaN is
// unequal even to itself.
const std::vector<std::uint32_t> kFloatBits = {
    0x3dcccccd, // 0.1f
    0x80000000, // -0
    0x00000001, // smallest denormal
    0x7f7fffff, // largest
    0xff7fffff,
    0x7f800000, // +inf
    0xff800000, // -inf
    0x7fc12345, // quiet NaN with payload
    0x7f800001, // signalling NaN
    0x3f800001, // 1 + 1 ulp
};

// The three records cover ordinary values, empty name and tags, and the limits: largest 32-bit
// int, smallest 64-bit int, a denormal float and a name outside ASCII. None holds a NaN, as the
// list is compared with ==.
const std::vector<Hero> kHeroes = {
    {1, 5, true, 1234567890123LL, 0.3f, 0.1, "first", {1, 2, 3}},
    {2, 1, false, -1, -0.0f, 1e300, "", {}},
    {7, 2147483647, true, std::numeric_limits<std::int64_t>::min(), 1e-45f, -2.5, "\xe4\xb8\xad", {-1}},
};

// Writes the data that CheckAllKinds expects, so a key or value changed here must change there
// too.
void FillAllKinds(SaveStore& s) {
    // Thirty digits fit no integer type, so the number is saved as text.
    s.Save("key_gold_num", "123456789012345678901234567890");
    s.Save("key_int_min", std::numeric_limits<std::int32_t>::min());
    s.Save("key_int_max", std::numeric_limits<std::int32_t>::max());
    s.Save("key_long", std::numeric_limits<std::int64_t>::min());
    s.Save("key_double", 0.1);
    s.Save("key_double_nan", std::bit_cast<double>(0x7ff8000000000123ULL));
    s.Save("key_bool", true);
    s.Save("key_shop_ad_nextTime 7", "2026-12-26T08:00:00");
    // These two keys differ only in the trailing space. If keys were trimmed, the second save
    // would replace the first and the check for 1 would read 2.
    s.Save("key_trailing ", 1);
    s.Save("key_trailing", 2);
    s.Save("key_hero_use_list", std::vector<std::int32_t>{0, 3, 0, 0, 9, 0});
    s.Save("key_hero_list", kHeroes);
    // An absent list and an empty list are saved side by side because they must stay
    // distinguishable after a reload.
    s.SaveNoList("DailyTask");
    s.Save("key_empty_list", std::vector<Hero>{});
    for (std::size_t i = 0; i < kFloatBits.size(); ++i)
        s.Save("key_float_" + std::to_string(i), std::bit_cast<float>(kFloatBits[i]));
}

// The fallbacks passed here differ from the saved values, so a lost key cannot look like a
// successful read.
void CheckAllKinds(const SaveStore& s) {
    EXPECT_EQ(s.Load("key_gold_num", "1000"), "123456789012345678901234567890");
    EXPECT_EQ(s.Load("key_int_min", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(s.Load("key_int_max", 0), std::numeric_limits<std::int32_t>::max());
    // Without the explicit type, the literal 0 would ask for a 32-bit int. A stored 64-bit value
    // is not narrowed, so that read would log a kind mismatch and return 0.
    EXPECT_EQ(s.Load<std::int64_t>("key_long", 0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(s.Load("key_double", 0.0), 0.1);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(s.Load("key_double_nan", 0.0)), 0x7ff8000000000123ULL);
    EXPECT_TRUE(s.Load("key_bool", false));
    EXPECT_EQ(s.Load("key_shop_ad_nextTime 7", ""), "2026-12-26T08:00:00");
    EXPECT_FALSE(s.KeyExists("key_shop_ad_nextTime7"));
    EXPECT_EQ(s.Load("key_trailing ", 0), 1);
    EXPECT_EQ(s.Load("key_trailing", 0), 2);
    EXPECT_EQ(s.Load("key_hero_use_list", std::vector<std::int32_t>{}), (std::vector<std::int32_t>{0, 3, 0, 0, 9, 0}));
    EXPECT_EQ(s.Load("key_hero_list", std::vector<Hero>{}), kHeroes);
    EXPECT_TRUE(s.KeyExists("DailyTask"));
    // The fallback holds a list with one default hero, so nullopt can only come from the stored
    // mark. The next check turns this round: its fallback is nullopt and the stored empty list
    // must win.
    EXPECT_EQ(s.Load("DailyTask", std::optional<std::vector<Hero>>{std::vector<Hero>{{}}}), std::nullopt);
    auto empty = s.Load("key_empty_list", std::optional<std::vector<Hero>>{});
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    for (std::size_t i = 0; i < kFloatBits.size(); ++i) {
        float f = s.Load("key_float_" + std::to_string(i), 0.0f);
        // Compares bits, so NaN payloads and the sign of zero count.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(f), kFloatBits[i]) << "float " << i;
    }
}

// GoogleTest builds a new fixture object for each test, so files left by one test are not seen by
// the next.
class SaveStoreTest : public ::testing::Test {
protected:
    // Must stay the first member: settings and file take its path in their initializers, and
    // members are initialized in declaration order.
    mktest::TempDir dir;
    SaveSettings settings{"adult.es3", dir.path()};
    fs::path file = dir.path() / "adult.es3";

    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before a store opens it.
    void WriteRaw(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string ReadRaw(const fs::path& p) {
        auto r = engine::AtomicFile::Read(p);
        return r.bytes;
    }
    // Looks at names only and does not descend, so a folder or pipe that was moved aside counts
    // just like a file.
    std::vector<std::string> BadFiles() {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().find(".bad-") != std::string::npos) out.push_back(e.path().filename().string());
        return out;
    }
    // Writes state A, then state B, so that the file holds B and the backup holds A.
    void TwoGenerations() {
        // The first Sync finds no file to keep. The second one replaces generation 1, which
        // becomes the backup.
        SaveStore s(settings);
        s.Save("gen", 1);
        ASSERT_TRUE(s.Sync());
        s.Save("gen", 2);
        ASSERT_TRUE(s.Sync());
    }
};

TEST_F(SaveStoreTest, EveryKindRoundTripsThroughAFreshProcess) {
    // The body's own _exit turns a failed Sync into status 1. The parent then has to get
    // everything from the file, since the child's store never existed in its memory.
    ASSERT_EQ(RunInChild([&] {
                  SaveStore s(settings);
                  FillAllKinds(s);
                  _exit(s.Sync() ? 0 : 1);
              }),
              0);
    SaveStore loaded(settings);
    EXPECT_EQ(loaded.LastLoad(), SaveStore::LoadResult::Loaded);
    CheckAllKinds(loaded);

    // Writing what was read gives the same bytes: nothing drifts from run to run.
    std::string before = ReadRaw(file);
    // Entries live in a sorted map, so the order of keys depends on their text and not on the
    // order of saving or reading.
    ASSERT_TRUE(loaded.Sync());
    EXPECT_EQ(ReadRaw(file), before);
}

TEST_F(SaveStoreTest, RecordsAreStoredByFieldName) {
    SaveStore s(settings);
    s.Save("key_hero_list", kHeroes);
    ASSERT_TRUE(s.Sync());
    // Read with the plain JSON parser instead of the store, so the layout on disk is pinned: keys,
    // then the key's text, then value, then the list index.
    auto json = nlohmann::json::parse(ReadRaw(file));
    const auto& first = json["keys"]["key_hero_list"]["value"][0];
    EXPECT_EQ(first["id"], 1);
    EXPECT_EQ(first["isUnlock"], true);
    EXPECT_EQ(first["name"], "first");

    // A record missing a field (an older build wrote it) keeps that field's default; an unknown
    // field is ignored.
    json["keys"]["key_hero_list"]["value"] = nlohmann::json::parse(R"([{"id": 4, "extra": 1}])");
    WriteRaw(file, json.dump());
    SaveStore again(settings);
    auto heroes = again.Load("key_hero_list", std::vector<Hero>{});
    ASSERT_EQ(heroes.size(), 1u);
    // Only id came from the file; level 1 and unlockTime -1 are the defaults of the struct.
    EXPECT_EQ(heroes[0], (Hero{4, 1, false, -1, 0, 0, "", {}}));
}

TEST_F(SaveStoreTest, MissingFileIsEmptyAndEmptyStoreWritesNothing) {
    SaveStore s(settings);
    EXPECT_EQ(s.LastLoad(), SaveStore::LoadResult::Missing);
    EXPECT_EQ(s.Size(), 0u);
    EXPECT_EQ(s.Load("key_checkpoint", 1), 1);
    // Having nothing to write counts as success, so the result is true although no file appears.
    EXPECT_TRUE(s.Sync());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SaveStoreTest, WrongKindGivesDefaultAndLogs) {
    SaveStore s(settings);
    s.Save("k", "text");
    s.Save("i", 5);
    s.Save("f", 1.5f);
    // Taken as a baseline because earlier tests in the same process may have logged errors.
    long errors = engine::Debug::Count(engine::LogLevel::Error);
    EXPECT_EQ(s.Load("k", 7), 7);
    EXPECT_EQ(s.Load("k", std::vector<Hero>{}), std::vector<Hero>{});
    // Int to float is not one of the widening reads. The result is therefore the fallback 0.5 and
    // not 5, and this is the third logged error.
    EXPECT_EQ(s.Load("i", 0.5f), 0.5f);
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), errors + 3);
    // Widening reads are allowed.
    EXPECT_EQ(s.Load<std::int64_t>("i", 0), 5);
    EXPECT_EQ(s.Load("f", 0.0), 1.5);
}

TEST_F(SaveStoreTest, TextThatIsNotUtf8StillSaves) {
    SaveStore s(settings);
    s.Save("good", 5);
    // The length is passed explicitly. The byte 0xff cannot occur in UTF-8, so this text has no
    // direct JSON form.
    s.Save("bad", std::string("a\xff", 2));
    long warnings = engine::Debug::Count(engine::LogLevel::Warning);
    // One bad text must not cost the player the other keys: the write goes ahead with a warning,
    // and the single bad byte comes back as the three bytes of the replacement character.
    ASSERT_TRUE(s.Sync());
    EXPECT_GT(engine::Debug::Count(engine::LogLevel::Warning), warnings);
    SaveStore again(settings);
    EXPECT_EQ(again.Load("good", 0), 5);
    EXPECT_EQ(again.Load("bad", ""), "a\xef\xbf\xbd"); // U+FFFD
}

TEST_F(SaveStoreTest, ListsAreCopiesAndKeysCanBeDeleted) {
    SaveStore s(settings);
    s.Save("list", std::vector<std::int32_t>{1, 2});
    auto l = s.Load("list", std::vector<std::int32_t>{});
    l.push_back(3);
    EXPECT_EQ(s.Load("list", std::vector<std::int32_t>{}).size(), 2u);
    EXPECT_TRUE(s.DeleteKey("list"));
    // The result tells whether the key was there, so deleting it a second time gives false.
    EXPECT_FALSE(s.DeleteKey("list"));
    EXPECT_FALSE(s.KeyExists("list"));
}

TEST_F(SaveStoreTest, SyncToOtherSettingsLeavesBoundFileAlone) {
    // The default constructor reads no file, which lets a store be filled and written elsewhere
    // without touching the one it is bound to.
    SaveStore early; // default settings, nothing loaded
    early.Save("x", 1);
    SaveSettings sentinel{"if_this_exist_too_earyly_to_save_data.es3", dir.path()};
    ASSERT_TRUE(early.Sync(sentinel));
    EXPECT_TRUE(SaveStore::FileExists(sentinel));
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SaveStoreTest, SyncKeepsThePreviousFileAsBackup) {
    TwoGenerations();
    // The backup is a complete save file with a plain name, so it can be opened like any other.
    EXPECT_EQ(SaveStore(SaveSettings{"adult.es3.bak", dir.path()}).Load("gen", 0), 1);
    EXPECT_EQ(SaveStore(settings).Load("gen", 0), 2);
    EXPECT_FALSE(fs::exists(engine::AtomicFile::TempPath(file)));
}

// Background saves: a burst of snapshots ends with the newest on disk and the one before it as the
// backup; readers of the file wait for the worker; a failed write is logged and reported by the
// next Flush; pausing the application flushes.
TEST_F(SaveStoreTest, BackgroundSyncWritesTheNewestSnapshot) {
    std::vector<std::string> errors;
    // The callback refers to the local vector, so it has to be removed before the test returns.
    int listener = engine::Debug::AddListener([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    {
        SaveStore s(settings);
        // A file on disk first: a burst may coalesce into a single write, which then backs up this one.
        s.Save("gen", 0);
        ASSERT_TRUE(s.Sync(settings));
        // A queued job for the same file is replaced by the newer one, so fewer than 50 writes may
        // happen. If the worker takes generation 1 at once and the rest pile up, 2 to 49 are
        // dropped, the file ends with 50 and the backup holds 1.
        for (int gen = 1; gen <= 50; ++gen) {
            s.Save("gen", gen);
            ASSERT_TRUE(s.SyncInBackground(settings));
        }
        EXPECT_EQ(SaveStore(settings).Load("gen", 0), 50);  // opening waits for the worker
        EXPECT_EQ(engine::SaveWriter::pending(), 0);
        EXPECT_TRUE(engine::SaveWriter::Flush());
        ASSERT_TRUE(SaveStore::FileExists(SaveSettings{"adult.es3.bak", dir.path()}));
        int backup = SaveStore(SaveSettings{"adult.es3.bak", dir.path()}).Load("gen", -1);
        // If the whole burst became one write, the backup is generation 0 from the direct Sync;
        // otherwise it is some generation below 50.
        EXPECT_GE(backup, 0);
        EXPECT_LT(backup, 50);

        s.Save("gen", 51);
        ASSERT_TRUE(s.SyncInBackground(settings));
        // The first background write registered a pause hook that flushes, so the queue is already
        // empty when this call returns.
        engine::Application::SetPaused(true);
        EXPECT_EQ(engine::SaveWriter::pending(), 0);
        engine::Application::SetPaused(false);
        // Reads the file directly, because opening a store would itself wait for the worker and
        // hide a pause that did not flush.
        EXPECT_EQ(engine::AtomicFile::Read(file).status, engine::AtomicFile::ReadStatus::Ok);
        EXPECT_NE(ReadRaw(file).find("51"), std::string::npos);
    }
    SaveStore lost(SaveSettings{"lost.es3", dir.path() / "no-such-folder" / "deeper"});
    // A store without keys writes nothing, so it needs one for the write to be attempted at all.
    lost.Save("gen", 1);
    fs::create_directories(dir.path() / "no-such-folder");
    {  // a file where the folder would go: the write cannot succeed
        std::ofstream(dir.path() / "no-such-folder" / "deeper") << "x";
    }
    // The name is acceptable, so the job is queued and the call succeeds. The failure happens
    // later on the worker and shows up in the log and in the next Flush.
    EXPECT_TRUE(lost.SyncInBackground(SaveSettings{"lost.es3", dir.path() / "no-such-folder" / "deeper"}));
    EXPECT_FALSE(engine::SaveWriter::Flush());
    EXPECT_FALSE(errors.empty());
    EXPECT_TRUE(engine::SaveWriter::Flush());  // reported once
    engine::Debug::RemoveListener(listener);
}

TEST_F(SaveStoreTest, BadFileFallsBackToBackupAndIsKeptAside) {
    struct Case {
        const char* what;
        // Receives the good bytes of the file and returns what is to replace them.
        std::function<std::string(const std::string&)> corrupt;
    };
    // The list runs from broken bytes to well-formed JSON with wrong content, and one bad value
    // must reject the whole file. The garbage case passes its length, 10, because the text starts
    // with a zero byte. The deeply nested case must be refused without exhausting the stack.
    const std::vector<Case> cases = {
        {"truncated", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"garbage", [](const std::string&) { return std::string("\x00\xff\x13garbage", 10); }},
        {"not an object", [](const std::string&) { return std::string("[1,2,3]"); }},
        {"deeply nested", [](const std::string&) { return std::string(200000, '[') + std::string(200000, ']'); }},
        {"other version", [](const std::string&) { return std::string(R"({"minekeep_save":2,"keys":{}})"); }},
        {"int out of range", [](const std::string&) {
             // 4294967296 is 2^32. Cut down to 32 bits it would silently become 0, so it has to be
             // refused.
             return std::string(R"({"minekeep_save":1,"keys":{"gen":{"type":"int","value":4294967296}}})");
         }},
        {"float out of range", [](const std::string&) {
             // The largest float is about 3.4e38, so 1e39 would turn into infinity if it were
             // simply narrowed.
             return std::string(R"({"minekeep_save":1,"keys":{"gen":{"type":"float","value":1e39}}})");
         }},
        {"unknown type", [](const std::string&) {
             return std::string(R"({"minekeep_save":1,"keys":{"gen":{"type":"blob","value":1}}})");
         }},
        {"nested record", [](const std::string&) {
             // A record field may not itself be an object.
             return std::string(R"({"minekeep_save":1,"keys":{"gen":{"type":"records","value":[{"a":{"b":1}}]}}})");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder per case keeps the count of files moved aside at exactly one.
        mktest::TempDir d;
        SaveSettings st{"adult.es3", d.path()};
        {
            // Leaves generation 2 in the file and generation 1 in the backup; the file is then
            // spoiled, so 1 is the value to expect.
            SaveStore s(st);
            s.Save("gen", 1);
            ASSERT_TRUE(s.Sync());
            s.Save("gen", 2);
            ASSERT_TRUE(s.Sync());
        }
        fs::path f = d.path() / "adult.es3";
        std::string bad = c.corrupt(ReadRaw(f));
        WriteRaw(f, bad);

        long errors = engine::Debug::Count(engine::LogLevel::Error);
        SaveStore s(st);
        EXPECT_GT(engine::Debug::Count(engine::LogLevel::Error), errors);
        EXPECT_EQ(s.LastLoad(), SaveStore::LoadResult::FromBackup);
        EXPECT_EQ(s.Load("gen", 0), 1);
        // The bad file has been moved and the backup is only read, so the name stays free until
        // the next Sync.
        EXPECT_FALSE(fs::exists(f));

        // The bad bytes are kept, and the next sync neither touches them nor loses the backup.
        std::vector<fs::path> aside;
        for (auto& e : fs::directory_iterator(d.path()))
            if (e.path().filename().string().rfind("adult.es3.bad-", 0) == 0) aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadRaw(aside[0]), bad);
        s.Save("gen", 3);
        ASSERT_TRUE(s.Sync());
        EXPECT_EQ(ReadRaw(aside[0]), bad);
        EXPECT_EQ(SaveStore(st).Load("gen", 0), 3);
    }
}

TEST_F(SaveStoreTest, BadFileAndBadBackupStartEmptyAndKeepBoth) {
    TwoGenerations();
    // Neither a lone opening nor a lone closing brace is valid JSON, so both the file and its
    // backup are refused.
    WriteRaw(file, "{");
    WriteRaw(engine::AtomicFile::BackupPath(file), "}");
    SaveStore s(settings);
    EXPECT_EQ(s.LastLoad(), SaveStore::LoadResult::Corrupt);
    EXPECT_EQ(s.Size(), 0u);
    EXPECT_EQ(BadFiles().size(), 2u);

    // A second bad file of the same moment gets its own name.
    WriteRaw(file, "{{");
    // The first store moved the bad backup away as well, so this one finds only the new bad file:
    // two set aside earlier plus one makes three.
    SaveStore t(settings);
    EXPECT_EQ(BadFiles().size(), 3u);
}

TEST_F(SaveStoreTest, MissingFileWithBackupRestoresTheBackup) {
    TwoGenerations();
    fs::remove(file);
    SaveStore s(settings);
    // With a backup present, a missing file is not taken for a first start; Missing is reported
    // only when neither can be used.
    EXPECT_EQ(s.LastLoad(), SaveStore::LoadResult::FromBackup);
    EXPECT_EQ(s.Load("gen", 0), 1);
}

TEST_F(SaveStoreTest, FolderOrPipeInPlaceOfTheFileIsMovedAside) {
    fs::create_directory(file);
    // A folder with content cannot be removed by a plain remove, so it has to be renamed as a
    // whole to free the name.
    fs::create_directory(file / "inside");
    SaveStore s(settings);
    EXPECT_EQ(s.LastLoad(), SaveStore::LoadResult::Corrupt);
    s.Save("x", 1);
    EXPECT_TRUE(s.Sync());
    EXPECT_EQ(BadFiles().size(), 1u);

    // A pipe with no writer would block a plain open forever.
    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    SaveStore t(settings);
    // The Sync above had no earlier file to keep, so there is no backup here either. With one, the
    // result would be FromBackup.
    EXPECT_EQ(t.LastLoad(), SaveStore::LoadResult::Corrupt);
    EXPECT_EQ(BadFiles().size(), 2u);
}

// Marks a folder immutable (even root cannot add, rename or remove entries) while in scope.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const fs::path& folder) {
        fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        // The current flags are read first and one bit is added, so the folder's other attributes
        // survive.
        if (fd_ >= 0 && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            // Setting the flag needs privileges and a file system that supports it, so success is
            // remembered and the test can skip itself.
            ok_ = ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~ImmutableFolder() { Release(); }
    // Can be called early and again from the destructor: the first call resets both members, so
    // the second does nothing. The flag is cleared before the descriptor is closed, since the
    // ioctl needs it.
    void Release() {
        int flags = 0;
        if (ok_ && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        ok_ = false;
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }
    bool Ok() const { return ok_; }

private:
    int fd_ = -1;
    bool ok_ = false;
};

TEST_F(SaveStoreTest, BadFileThatCannotBeMovedAsideIsNeverOverwritten) {
    WriteRaw(file, "{ half a save");
    // Comes after the bad file is written, because nothing can be created in the folder from here
    // on. As a local it is released before the fixture's folder goes away.
    ImmutableFolder lock(dir.path());
    if (!lock.Ok()) GTEST_SKIP() << "this file system or user cannot mark a folder immutable";
    SaveStore s(settings);
    EXPECT_EQ(s.LastLoad(), SaveStore::LoadResult::Blocked);
    lock.Release();

    // Even once the folder could be written again, this store leaves the player's file alone.
    s.Save("x", 1);
    // The folder is writable again, so the refusal comes from the blocked path that the store
    // remembers from loading.
    EXPECT_FALSE(s.Sync());
    EXPECT_EQ(ReadRaw(file), "{ half a save");
    // Other files are still written.
    EXPECT_TRUE(s.Sync(SaveSettings{"other.es3", dir.path()}));
}

TEST_F(SaveStoreTest, FileNamesMustBePlain) {
    // Covers a step to the parent, a subfolder, no name at all and the parent itself. With no
    // usable path the store is blocked from the start and Sync refuses.
    for (const char* name : {"../adult.es3", "a/b.es3", "", ".."}) {
        SCOPED_TRACE(name);
        SaveStore s(SaveSettings{name, dir.path()});
        EXPECT_EQ(s.LastLoad(), SaveStore::LoadResult::Blocked);
        s.Save("x", 1);
        EXPECT_FALSE(s.Sync());
    }
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "adult.es3"));
}

TEST_F(SaveStoreTest, DeleteFileRemovesFileAndBackup) {
    TwoGenerations();
    EXPECT_TRUE(SaveStore::DeleteFile(settings));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(engine::AtomicFile::BackupPath(file)));
    // Missing, and not FromBackup, confirms that no backup was left to restore from.
    EXPECT_EQ(SaveStore(settings).LastLoad(), SaveStore::LoadResult::Missing);
}

// A child saves in a loop and is killed at a random moment, 100 times. Every time, the file must
// load cleanly and hold one whole generation: the last one or a newer one.
TEST_F(SaveStoreTest, SurvivesSigkillDuringSync) {
    constexpr int kKeys = 60;
    const std::string filler(2000, 'x');
    // The fixed seed repeats the random sequence, but the pauses still scale with the measured
    // write time.
    std::mt19937 rng(12345);

    // Passes the counter out through gen and checks that the other values belong to the same
    // generation. Zero means no save was found and counts as success; the caller decides whether
    // that is acceptable.
    auto generationOf = [&](const SaveStore& s, int& gen) -> ::testing::AssertionResult {
        gen = s.Load("counter", 0);
        if (gen == 0) return ::testing::AssertionSuccess() << "nothing written yet";
        for (int k = 0; k < kKeys; ++k) {
            // In generation 7, key k3 must hold 7003. With 60 keys the index stays below 1000, so
            // values of different generations never coincide.
            if (s.Load("k" + std::to_string(k), -1) != gen * 1000 + k)
                return ::testing::AssertionFailure() << "key k" << k << " is not of generation " << gen;
        }
        if (s.Load("filler", "") != filler + std::to_string(gen))
            return ::testing::AssertionFailure() << "filler is not of generation " << gen;
        return ::testing::AssertionSuccess();
    };

    // The child reports every finished write on a pipe.
    auto startChild = [&](int& readFd) -> pid_t {
        int fds[2];
        if (pipe(fds) != 0) return -1;
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            // A full pipe must not stall the child, so a report that does not fit is dropped.
            fcntl(fds[1], F_SETFL, O_NONBLOCK);
            SaveStore s(settings);
            // Continues from what is on disk, so the counter keeps rising from one child to the
            // next.
            int gen = s.Load("counter", 0);
            for (;;) {
                ++gen;
                for (int k = 0; k < kKeys; ++k) s.Save("k" + std::to_string(k), gen * 1000 + k);
                s.Save("filler", filler + std::to_string(gen));
                s.Save("counter", gen);
                // A normal exit here is not a death by signal, so the parent reports the round as
                // a child that ended by itself.
                if (!s.Sync()) _exit(3);
                [[maybe_unused]] auto n = write(fds[1], "s", 1);
            }
        }
        // The parent must give up its write end. Otherwise a read after the child's death would
        // wait forever instead of seeing the end of the pipe.
        close(fds[1]);
        readFd = fds[0];
        return pid;
    };
    // Blocks until one write is reported; false means the pipe ended, so the child is gone.
    auto waitWrite = [](int fd) {
        char c;
        return read(fd, &c, 1) == 1;
    };

    // One write cycle of the child, measured once, sets the range of the kill moments.
    std::chrono::microseconds cycle{};
    {
        int fd = -1;
        pid_t pid = startChild(fd);
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(waitWrite(fd));
        auto t0 = std::chrono::steady_clock::now();
        ASSERT_TRUE(waitWrite(fd));
        ASSERT_TRUE(waitWrite(fd));
        // The clock starts after the first report, which leaves out startup and loading. Two
        // further writes taking 6000 microseconds together give a cycle of 3000.
        cycle = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0) / 2;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        close(fd);
    }
    std::uniform_int_distribution<long> pause(0, cycle.count());

    int last = SaveStore(settings).Load("counter", 0);
    int advanced = 0;
    int midWrite = 0; // kills that left a half-written temporary file behind
    for (int round = 0; round < 100; ++round) {
        int fd = -1;
        pid_t pid = startChild(fd);
        ASSERT_GT(pid, 0);
        // Most kills land at a random moment of a write cycle after the first write; every
        // fourth lands anywhere from the start (while the child still loads).
        if (round % 4 != 0) {
            // Rounds 0, 4, 8 and so on skip this wait, which leaves 75 of the 100 rounds with at
            // least one finished write before the kill.
            ASSERT_TRUE(waitWrite(fd)) << "child wrote nothing in round " << round;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pause(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(fd);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself in round " << round;
        // The remove is true only if a temporary file was there. Removing it also keeps one
        // leftover from being counted in a later round.
        if (fs::remove(engine::AtomicFile::TempPath(file))) ++midWrite;

        long errors = engine::Debug::Count(engine::LogLevel::Error);
        SaveStore s(settings);
        ASSERT_EQ(engine::Debug::Count(engine::LogLevel::Error), errors) << "round " << round;
        if (last > 0) {
            // Once a generation is on disk, a kill may not force a fallback to the backup.
            ASSERT_EQ(s.LastLoad(), SaveStore::LoadResult::Loaded) << "round " << round;
        }
        int gen = 0;
        ASSERT_TRUE(generationOf(s, gen)) << "round " << round;
        // Equality is allowed: a child killed before its first write is complete leaves the
        // previous generation in place.
        ASSERT_GE(gen, last) << "round " << round;
        // The backup is a whole, older generation too.
        if (fs::exists(engine::AtomicFile::BackupPath(file))) {
            SaveStore backup(SaveSettings{"adult.es3.bak", dir.path()});
            ASSERT_EQ(backup.LastLoad(), SaveStore::LoadResult::Loaded) << "round " << round;
            int backupGen = 0;
            ASSERT_TRUE(generationOf(backup, backupGen)) << "backup, round " << round;
            ASSERT_LE(backupGen, gen) << "round " << round;
        }
        // A round that waited for a report must advance, because its child started from last and
        // finished at least last + 1.
        if (gen > last) ++advanced;
        last = gen;
    }
    EXPECT_TRUE(BadFiles().empty());
    // The kills must have landed while work was being done, not only before the first write.
    EXPECT_GE(advanced, 50);
    // Recorded instead of asserted, since how many kills hit a half-written file depends on the
    // machine's timing.
    RecordProperty("kills_during_write", midWrite);
    std::printf("generations advanced in %d rounds, %d kills during a write\n", advanced, midWrite);
}

} // namespace
