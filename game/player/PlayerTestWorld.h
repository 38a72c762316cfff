/*
 * Lets a test describe config tables as named field values and run the progression code against
 * them. Tables turns its rows into one binary file per known table. PlayerWorld points the data
 * folder, asset root and clock at its own members, and its Start drops the old singletons, writes
 * the tables and opens the save, in that order. Managers are then built on first use, so rows must
 * be added before Start, and later edits count only after another Start or Restart.
 */
#pragma once
// Shared by the progression tests: configuration tables written in code as payload files under
// a temporary asset root, a fresh save in a temporary data folder, every progression singleton
// dropped between tests, a restart that keeps only the save file, and a recorder of bus
// messages.
#include <any>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "EngineTest.h"
#include "TestSupport.h"
#include "data/ConfigAssets.h"
#include "data/ConfigFields.h"
#include "data/ConfigMgr.h"
#include "data/ConfigTestSupport.h"
#include "data/GameDataHelp.h"
#include "engine/io/DataFolder.h"
#include "framework/bus/MsgCenter.h"
#include "player/HeroDataManager.h"
#include "player/ItemHelp.h"
#include "player/NoobTaskManager.h"
#include "player/PlayerData.h"
#include "player/RandomName.h"
#include "player/TaskManager.h"

namespace ptest {

using Value = std::variant<std::int32_t, double, std::string, std::vector<std::int32_t>, std::vector<float>,
                           std::vector<std::string>>;

// One record as a test writes it: id and sub go in front, and f maps field names to values. A name
// in f that the table doesn't have is not reported; it is simply never looked up, and the real
// field gets its default.
struct Row {
    std::int32_t id = 0;
    std::int32_t sub = 1;  // every test record sits in group 1, the group the root points at
    std::map<std::string, Value, std::less<>> f;
};

// Records of every table, written in the payload encoding. Fields a row leaves out are zero or
// empty; group references of a row default to group 1.
class Tables {
public:
    // Rows keep the order in which they are added, which is also their order in the file.
    // Returning the object allows chained calls.
    Tables& Add(std::string_view table, Row row) {
        rows_[std::string(table)].push_back(std::move(row));
        return *this;
    }
    void Clear(std::string_view table) { rows_.erase(std::string(table)); }
    // Creates an empty list for an unknown table, so the reference can be used to add or edit rows
    // between two starts.
    std::vector<Row>& Of(std::string_view table) { return rows_[std::string(table)]; }

    // Goes through the known tables, not the added rows, so a table without rows still gets a file
    // with a count of 0. Each file holds the row count, then per row the id, the sub id if the
    // table has one, and the fields in table order.
    void Write(const std::filesystem::path& root) const {
        std::filesystem::create_directories(root / "Configs");
        for (const auto& table : DezureduzE::AllConfigTables()) {
            datatest::Payload p;
            std::vector<Row> rows;
            if (auto it = rows_.find(std::string(table.name)); it != rows_.end()) rows = it->second;
            // GameConfig gets one default record when the test supplies none: id 1, sub 0, fields
            // at their defaults.
            if (table.name == "GameConfig" && rows.empty()) rows.push_back(Row{1, 0, {}});
            p.Int(static_cast<std::int32_t>(rows.size()));
            for (const Row& row : rows) {
                p.Int(row.id);
                if (table.hasSubId) p.Int(row.sub);
                for (const auto& field : table.fields) WriteField(p, row, field);
            }
            // Opening the stream truncates the file, so a second Start replaces the rows of the
            // first.
            std::ofstream out(root / "Configs" / std::string(table.name), std::ios::binary);
            out.write(reinterpret_cast<const char*>(p.bytes().data()), static_cast<std::streamsize>(p.bytes().size()));
        }
    }

private:
    // Lets a numeric field be given as int or double: 10 and 10.0 both work for a Double field.
    // Text and arrays count as 0.
    static double Number(const Value& v) {
        if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
        if (auto* d = std::get_if<double>(&v)) return *d;
        return 0;
    }
    // Writes a value even for an unset field, because the fields follow each other in table order.
    // A non-text value for a String field becomes empty text, while a wrong type for an array
    // field throws std::bad_variant_access.
    static void WriteField(datatest::Payload& p, const Row& row, const DezureduzE::FieldInfo& field) {
        using K = DezureduzE::FieldKind;
        auto it = row.f.find(field.name);
        const Value* v = it == row.f.end() ? nullptr : &it->second;
        switch (field.kind) {
            case K::Int: p.Int(v ? static_cast<std::int32_t>(Number(*v)) : 0); break;
            case K::Float: p.Float(v ? static_cast<float>(Number(*v)) : 0.0f); break;
            case K::Double: p.Double(v ? Number(*v) : 0.0); break;
            case K::String: p.Text(v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string()); break;
            case K::IntArray: p.Ints(v ? std::get<std::vector<std::int32_t>>(*v) : std::vector<std::int32_t>{}); break;
            case K::FloatArray: p.Floats(v ? std::get<std::vector<float>>(*v) : std::vector<float>{}); break;
            case K::StringArray: p.Texts(v ? std::get<std::vector<std::string>>(*v) : std::vector<std::string>{}); break;
            case K::Group: p.Int(v ? static_cast<std::int32_t>(Number(*v)) : 1); break;
        }
    }
    std::map<std::string, std::vector<Row>, std::less<>> rows_;
};

// Messages heard on the bus, in order.
struct Heard {
    MsgType type;
    std::vector<std::any> args;
    // Throws if the message has too few arguments or if argument i is not exactly an int.
    int Int(std::size_t i = 0) const { return std::any_cast<int>(args.at(i)); }
};

class PlayerWorld : public mktest::EngineTest {
protected:
    void SetUp() override {
        mktest::EngineTest::SetUp();
        engine::DataFolder::Set(dir.path() / "data");
        std::filesystem::create_directories(dir.path() / "data");
        DezureduzE::SetConfigAssetRoot(dir.path() / "assets");
        HeroDataManager::SetNowSource([this] { return now; });
        datatest::ErrorCapture::Get().Clear();
    }
    // The clock callback captures this fixture, so it must be removed before the fixture is
    // destroyed.
    void TearDown() override {
        DropAll();
        HeroDataManager::SetNowSource({});
        engine::DataFolder::Set({});
        mktest::EngineTest::TearDown();
    }

    // The managers go first, then the tables, player data and bus they work on. The HasInstance
    // checks keep Instance() from building a singleton just to destroy it.
    static void DropAll() {
        if (NoobTaskManager::HasInstance()) NoobTaskManager::Instance().Destory();
        if (TaskManager::HasInstance()) TaskManager::Instance().Destory();
        if (ItemHelp::HasInstance()) ItemHelp::Instance().Destory();
        if (HeroDataManager::HasInstance()) HeroDataManager::Instance().Destory();
        if (GameDataHelp::HasInstance()) GameDataHelp::Instance().Destory();
        if (DezureduzE::ConfigMgr::HasInstance()) DezureduzE::ConfigMgr::Instance().Destory();
        if (PlayerData::HasInstance()) PlayerData::Instance().Destory();
        if (MsgCenter::HasInstance()) MsgCenter::Instance().Destory();
    }

    // A new process on the current save file and the current tables.
    PlayerData& Start(bool firstLogin = false) {
        // The save file and the first-login flag are set before any manager is built, since
        // TaskManager reads both in its constructor. Listen comes last because DropAll also
        // removed the old bus with its observers. The heard list is not emptied, so counts run on
        // across starts.
        DropAll();
        tables.Write(dir.path() / "assets");
        PlayerData& pd = PlayerData::Instance();
        pd.SetES3Setting(PlayerData::kSaveFileName);
        pd.IsFirstLogin(firstLogin);
        Listen();
        return pd;
    }
    // Saves first, because Start drops whatever is only in memory. A PlayerData reference from
    // before the restart is no longer valid; use the returned one.
    PlayerData& Restart(bool firstLogin = false) {
        EXPECT_TRUE(PlayerData::Instance().SaveAllData());
        return Start(firstLogin);
    }

    void Listen() {
        for (int t = 0; t < kMsgTypeCount; ++t) {
            MsgCenter::Instance().RegisterObserver(
                static_cast<MsgType>(t),
                EventListenerDelegate::Callable(this, this, [this](MsgType type, const MsgArgs& args) { heard.push_back({type, args}); }));
        }
    }
    int Count(MsgType type) const {
        int n = 0;
        for (const auto& h : heard) n += h.type == type;
        return n;
    }
    std::vector<std::string> Errors() { return datatest::ErrorCapture::Get().Lines(); }

    mktest::TempDir dir;
    Tables tables;
    std::int32_t now = 1000;
    std::vector<Heard> heard;
};

} // namespace ptest
