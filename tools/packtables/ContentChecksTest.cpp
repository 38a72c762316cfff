/*
 * Runs CheckContent over the shipped tables and content, first as they are and then with one
 * deliberate break at a time. The clean run must yield no error. Each broken run must yield an
 * error containing the expected text, which pins down the row or template field named in the
 * message. Breaks in the tables are made on a copy in memory, and breaks in files on a temporary
 * copy of the content folders, so the source tree stays unchanged.
 */
#include "ContentChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "PacktablesTestSupport.h"
#include "TestSupport.h"

using namespace packtables;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kContent = mktest::SourceDir() / "content";
// Copied for cases that edit files. The tables folder is not needed, because CheckContent receives
// the tables already loaded.
const char* const kCheckedFolders[] = {"skills", "Effect", "Prefabs", "skeletons", "audio"};

json ReadJson(const fs::path& f) {
    std::ifstream in(f);
    return json::parse(in);
}
// The stream is a temporary that closes at the end of the statement, so the file is complete
// before CheckContent reads it.
void WriteJson(const fs::path& f, const json& doc) { std::ofstream(f) << doc.dump(2); }

TEST(ContentChecks, ShippedContentResolves) {
    DataSet data = LoadShipped();
    Diagnostics diag;
    CheckContent(data, kContent, diag);
    for (const auto& e : diag.errors) ADD_FAILURE() << e;
}

TEST(ContentChecks, BrokenCopyFailsNamingTheRowOrTheTemplateField) {
    // `expect` is a part of the message, and a null function means that side stays as shipped.
    // Line_31 is refused because the line templates built in code stop at 30.
    struct Case {
        const char* expect;
        std::function<void(DataSet&)> table;
        std::function<void(const fs::path&)> files;
    } cases[] = {
        {"SkillConfig row id=2, field res: no skill template at 'Skills/nothing'",
         [](DataSet& d) { std::get<std::string>(At(d, "SkillConfig", 2, "res")) = "Skills/nothing"; }, nullptr},
        {"skills/hero_01_attack.json: activeEvent[1].ations[0].subSkill: no skill template at 'Skills/gone'", nullptr,
         [](const fs::path& c) {
             json doc = ReadJson(c / "skills/hero_01_attack.json");
             doc["activeEvent"][1]["ations"][0]["subSkill"] = "Skills/gone";
             WriteJson(c / "skills/hero_01_attack.json", doc);
         }},
        {"skills/castle_1.json: activeEvent[0].ations[1].effect: no effect at 'Effect/SkillsEffect/Nope'", nullptr,
         [](const fs::path& c) {
             json doc = ReadJson(c / "skills/castle_1.json");
             doc["activeEvent"][0]["ations"][1]["effect"] = "Effect/SkillsEffect/Nope";
             WriteJson(c / "skills/castle_1.json", doc);
         }},
        {"skills/offer_1.json: activeEvent[0].ations[2].sound: no sound at 'Audio/Sound_CastleBuff_KuangBao_01'", nullptr,
         [](const fs::path& c) { fs::remove(c / "audio/Sound_CastleBuff_KuangBao_01.wav"); }},
        {"skills/hero_01_main.json: activeEvent[0].ations[1].animation: skeleton 'Hero_01_S1' has no animation 'skill'", nullptr,
         [](const fs::path& c) {
             // The skeleton is changed and the skill left alone, so the fault must still be
             // reported at the skill's field.
             json doc = ReadJson(c / "skeletons/Hero_01_S1.json");
             doc["animations"].erase("skill");
             WriteJson(c / "skeletons/Hero_01_S1.json", doc);
         }},
        {"skills/hero_01_attack.json: animaEvent[0].eventName: skeleton 'Hero_01_S2' animation 'attack' has no event 'boom'",
         nullptr,
         [](const fs::path& c) {
             json doc = ReadJson(c / "skills/hero_01_attack.json");
             // The braces build an array with one object in it. The template is checked once for
             // each skeleton that casts it, so the same break can give several errors, and the
             // expected text picks the one for Hero_01_S2.
             doc["animaEvent"] = json::array({{{"aniName", "attack"}, {"eventName", "boom"}, {"ations", json::array()}}});
             WriteJson(c / "skills/hero_01_attack.json", doc);
         }},
        {"skills/castle_2.json: animaEvent[0].aniName: the owner has no skeleton to wait for 'attack'", nullptr,
         [](const fs::path& c) {
             json doc = ReadJson(c / "skills/castle_2.json");
             doc["animaEvent"] = json::array({{{"ations", json::array()}}});  // waits for attack/effects by default
             WriteJson(c / "skills/castle_2.json", doc);
         }},
        {"BuffConfig row id=3, field effects: no effect at 'Effect/Buff/missing'",
         [](DataSet& d) { std::get<TextList>(At(d, "BuffConfig", 3, "effects")) = {"Effect/Buff/missing"}; }, nullptr},
        {"SummonerCfg row id=1, field res: no template at 'Prefabs/Summoner/Station_1'", nullptr,
         [](const fs::path& c) { fs::remove(c / "Prefabs/Summoner/Station_1.json"); }},
        {"ProduceLineCfg row id=1, field res: no template at 'Prefabs/Line/Line_31'",
         [](DataSet& d) { std::get<std::string>(At(d, "ProduceLineCfg", 1, "res")) = "Prefabs/Line/Line_31"; }, nullptr},
        {"MonsterCfg row id=1, field res: Prefabs/Monster/Monster_01.json: skeletonDataPath: no skeleton 'Monster_01'", nullptr,
         [](const fs::path& c) { fs::remove(c / "skeletons/Monster_01.json"); }},
    };
    const DataSet shipped = LoadShipped();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expect);
        // Every case starts from a fresh copy, so breaks do not add up.
        DataSet data = shipped;
        if (c.table) c.table(data);
        mktest::TempDir dir;
        if (c.files) {
            // Copying happens only when files are edited; table cases read the source folder
            // directly.
            for (const char* f : kCheckedFolders) fs::copy(kContent / f, dir / f, fs::copy_options::recursive);
            c.files(dir.path());
        }
        Diagnostics diag;
        CheckContent(data, c.files ? dir.path() : kContent, diag);
        bool found = false;
        // Searches all errors, since one break may cause others besides the expected one.
        for (const auto& e : diag.errors) found |= e.find(c.expect) != std::string::npos;
        EXPECT_TRUE(found) << (diag.errors.empty() ? std::string("no error") : diag.errors.front());
    }
}

}  // namespace
