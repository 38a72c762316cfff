/*
 * Checks a loaded set of game tables for mistakes that would break look-ups or overflow numbers,
 * and reports them to the diagnostics. CheckDataSet builds a Checker, whose Run first makes sure
 * that the listed tables are present and that record 1 of GameConfig selects rows from the tables
 * it names. Those selected groups, kept as pointers into the data set, are what the later checks
 * walk; tables that records reach through group numbers of their own are walked whole or group by
 * group. Checking goes on after an error, except where the next step would need an absent table or
 * group.
 */
#include "Checks.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>
#include <limits>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace packtables {
namespace {

// Texts a language may rightly keep as in English: the level tag, the time units, the number-unit
// suffixes and the icon paths of the limited dungeons.
const std::set<std::int32_t> kSameInAllLanguages = [] {
    std::set<std::int32_t> keys = {149, 194, 1899, 1900, 3875, 3878, 3881};
    // The end of Texts demands the same run of keys, so a new unit suffix has to be entered in
    // both loops.
    for (std::int32_t k = 159; k <= 187; ++k) keys.insert(k);
    return keys;
}();
// Words a language shares with English.
const std::set<std::pair<std::string_view, std::int32_t>> kSameInLanguage = {
    {"German", 2315}, {"German", 2319}, {"German", 3044},
};

// The placeholders ({0}, {1:0.##}) and colour tags (<color=..>, </color>) a text holds, in order.
std::vector<std::string> FormatTokens(std::string_view s) {
    // One pass from left to right, in which a token found is copied whole. The text "{0} of
    // {1:0.#}" yields "{0}" and "{1:0.#}". Repeated tokens are kept, because Translations compares
    // how often each one occurs.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '{') {
            std::size_t j = i + 1;
            while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
            // A brace with no digit behind it, as in "{name}", is plain text and yields no token.
            if (j == i + 1) continue;
            std::size_t close = s.find('}', j);
            // The closing brace is tested first: once it is found, j is known to lie inside the
            // text and s[j] can be read. "{0 }" is passed over, because neither a brace nor a
            // colon follows the number.
            if (close == std::string_view::npos || (s[j] != '}' && s[j] != ':')) continue;
            out.emplace_back(s.substr(i, close - i + 1));
            // The loop goes on behind the closing brace, so the inside of a token is not scanned
            // again.
            i = close;
        } else if (s.substr(i).starts_with("<color") || s.substr(i).starts_with("</color>")) {
            std::size_t close = s.find('>', i);
            if (close == std::string_view::npos) break;
            out.emplace_back(s.substr(i, close - i + 1));
            i = close;
        }
    }
    return out;
}

// Letters inside tags and placeholders do not count: "{0:F1}" has none, while "{0}s" has one. A
// brace that is never closed is treated as plain text. Only a-z and A-Z are looked for; the caller
// passes the English text.
bool HasLetter(std::string_view s) {
    bool inTag = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (c == '{') {
            std::size_t close = s.find('}', i);
            if (close != std::string_view::npos) i = close;
        } else if (!inTag && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            return true;
        }
    }
    return false;
}

// Kept as long long so that limits and products are compared in 64 bits; an int32 product would
// overflow before the comparison could notice.
constexpr long long kInt32Max = std::numeric_limits<std::int32_t>::max();

// Holds references only, so the data set and the diagnostics must outlive the checker. Get answers
// null for an absent table; callers test for that or rely on the first pass of Run.
struct Ctx {
    const DataSet& data;
    Diagnostics& diag;

    const Table* Get(std::string_view name) const {
        auto it = data.find(name);
        return it == data.end() ? nullptr : &it->second;
    }
};

// A field name that the table does not have is a mistake in these checks and not in the data, so
// it throws instead of going to the diagnostics.
int Col(const Table& t, std::string_view f) {
    int c = t.Column(f);
    if (c < 0) throw std::logic_error("no field " + std::string(f) + " in " + std::string(t.info->name));
    return c;
}
// These accessors read one cell by field name, one accessor for each cell type. Asking for the
// wrong type throws std::bad_variant_access, so a column whose type changes needs a different
// accessor in the checks that read it. The text and list accessors return references into the row.
std::int32_t I(const Table& t, const Row& r, std::string_view f) { return std::get<std::int32_t>(r.cells[Col(t, f)]); }
float Fl(const Table& t, const Row& r, std::string_view f) { return std::get<float>(r.cells[Col(t, f)]); }
double D(const Table& t, const Row& r, std::string_view f) { return std::get<double>(r.cells[Col(t, f)]); }
const std::string& S(const Table& t, const Row& r, std::string_view f) { return std::get<std::string>(r.cells[Col(t, f)]); }
const IntList& IL(const Table& t, const Row& r, std::string_view f) { return std::get<IntList>(r.cells[Col(t, f)]); }
const FloatList& FL(const Table& t, const Row& r, std::string_view f) { return std::get<FloatList>(r.cells[Col(t, f)]); }
const TextList& SL(const Table& t, const Row& r, std::string_view f) { return std::get<TextList>(r.cells[Col(t, f)]); }

// The id is taken from cell 0 here, in UniqueIds and in IdsOf, so it has to stay the first column.
// A null table gives an empty set.
std::set<std::int32_t> Ids(const Table* t) {
    std::set<std::int32_t> ids;
    if (t) {
        for (const auto& r : t->rows) ids.insert(std::get<std::int32_t>(r.cells[0]));
    }
    return ids;
}

// A table without a sub_id column counts as a single group with number 0: asking for 0 gives all
// its rows, asking for 3 gives none. Rows keep their table order, which the order checks depend
// on. The pointers are good only as long as the data set is not changed.
std::vector<const Row*> Group(const Table& t, std::int32_t g) {
    std::vector<const Row*> out;
    int c = t.Column("sub_id");
    for (const auto& r : t.rows) {
        std::int32_t sub = c < 0 ? 0 : std::get<std::int32_t>(r.cells[c]);
        if (sub == g) out.push_back(&r);
    }
    return out;
}

// Run is the only way in because the checks build on each other: Root fills groups_, which G and
// IdsOf read, and Texts fills textKeys_ before it looks up a key.
class Checker {
public:
    explicit Checker(Ctx c) : c_(c) {}

    void Run() {
        bool complete = true;
        for (const auto& table : DezureduzE::AllConfigTables()) {
            if (!c_.Get(table.name)) {
                c_.diag.Error(std::string(table.name) + ": table source missing (content/tables/" + std::string(table.name) + ".tsv)");
                complete = false;
            }
        }
        // T dereferences its table without a test, so no check may start while a table is absent.
        // The loop above still goes through the whole list, so one run names all the absent
        // tables.
        if (!complete) return;
        // This covers whole tables, including rows outside the groups that the root record
        // selects.
        for (const auto& [name, t] : c_.data) UniqueIds(t);
        // G uses at(), which throws for a group that is not there, so Root has to succeed before
        // the checks below.
        if (!Root()) return;
        Positional();
        SubGroups();
        Battle();
        Heroes();
        Mine();
        Economy();
        Modes();
        Texts();
    }

private:
    // A null row stands for a problem of the table as a whole, such as a gap in the types, where
    // no single row is to blame.
    void Err(const Table& t, const Row* r, std::string_view f, const std::string& what) { c_.diag.Error(t, r, f, what); }
    void Err(const Table& t, const Row& r, std::string_view f, const std::string& what) { c_.diag.Error(t, &r, f, what); }

    void UniqueIds(const Table& t) {
        std::set<std::int32_t> seen;
        for (const auto& r : t.rows) {
            auto id = std::get<std::int32_t>(r.cells[0]);
            // The first row with an id stands and the later ones are reported: ids 4, 7, 4 give
            // one error, on the third row.
            if (!seen.insert(id).second) Err(t, &r, "id", "duplicate id (the loader would drop this record)");
        }
    }

    bool Root() {
        root_ = c_.Get("GameConfig");
        if (!root_) return false;
        for (const auto& r : root_->rows) {
            if (I(*root_, r, "id") == 1) rootRow_ = &r;
        }
        if (!rootRow_) {
            Err(*root_, nullptr, "id", "there must be a record with id 1");
            return false;
        }
        // The loop goes on after a failure, so that one run reports all the empty groups.
        bool ok = true;
        for (const auto& f : root_->info->fields) {
            const Table* target = c_.Get(f.target);
            if (!target) {
                ok = false;
                continue;
            }
            // If the root record holds 2 in this field, the rows of the target table with sub_id 2
            // become its group, in table order.
            auto rows = Group(*target, I(*root_, *rootRow_, f.name));
            if (rows.empty()) {
                Err(*root_, rootRow_, f.name, "group " + std::to_string(I(*root_, *rootRow_, f.name)) + " selects no record of " + std::string(f.target));
                ok = false;
            }
            groups_[std::string(f.target)] = std::move(rows);
        }
        return ok;
    }

    // The root record's group of a table: what the game sees.
    const std::vector<const Row*>& G(std::string_view table) { return groups_.at(std::string(table)); }
    // This relies on Run having stopped if a listed table is absent. A table outside that list
    // would need a null test of its own.
    const Table& T(std::string_view table) { return *c_.Get(table); }

    void Positional() {
        // Groups that the look-ups index by id - 1.
        static constexpr std::string_view kByPosition[] = {
            "BattlefieldCfg", "BattleFiledPosCfg", "MonsterCreateCfg", "ProduceLineCfg", "MinerCfg", "MonsterCfg",
            "SkillConfig", "BuffConfig", "ItemConfig", "RebornConfig", "LevelConfig", "HeroConfig", "CheckpointConfig",
            "ChallengeBossCfg", "FetterLineConfig", "FetterLineAttConfig", "TurntableConfig", "MiningGameConfig",
            "GridsItemConfig", "LimitedDungeonConfig", "PlotdungeonConfig", "LittleMinersConfig", "TalkConfig"};
        for (auto name : kByPosition) {
            const auto& rows = G(name);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // Index 0 must hold id 1, index 1 id 2 and so on. With ids 1, 2, 4 the third row
                // is reported with 3 expected. The loop then stops, since one gap shifts the rows
                // behind it and would only repeat the error.
                if (I(T(name), *rows[i], "id") != static_cast<std::int32_t>(i + 1)) {
                    Err(T(name), rows[i], "id", "ids of the group must run 1.." + std::to_string(rows.size()) + " in order without gaps; expected " + std::to_string(i + 1));
                    break;
                }
            }
        }
        // Sign-in days are read by id.
        if (const Table* day = c_.Get("DayRewardConfig")) {
            // The table is walked whole and in row order, so swapped days fail as well as skipped
            // ones.
            std::int32_t expect = 1;
            for (const auto& r : day->rows) {
                if (I(*day, r, "id") != expect++) {
                    Err(*day, &r, "id", "sign-in days must run 1..N in order");
                    break;
                }
            }
        }
        // Castle skills and towers are regrouped by type: types 1..N, levels in id order.
        for (auto name : {std::string_view("BattlefieldSkillConfig"), std::string_view("TurretSkillConfig")}) {
            // The last id is remembered per type, so rows of different types may be mixed. An
            // equal id passes here because UniqueIds has already reported it.
            std::map<std::int32_t, std::int32_t> lastId;
            for (const Row* r : G(name)) {
                auto type = I(T(name), *r, "type");
                auto id = I(T(name), *r, "id");
                if (auto it = lastId.find(type); it != lastId.end() && id < it->second) Err(T(name), r, "id", "levels of a type must stand in level (id) order");
                lastId[type] = id;
            }
            // The map hands out the types in rising order, so counting along finds a gap: types 1,
            // 2, 4 fail at 4, where 3 is expected.
            std::int32_t expect = 1;
            for (const auto& [type, _] : lastId) {
                if (type != expect++) {
                    Err(T(name), nullptr, "type", "types must run 1..N without gaps");
                    break;
                }
            }
            typeCount_[std::string(name)] = static_cast<int>(lastId.size());
        }
    }

    // Sub-groups reached through a record's group reference: present, in level order.
    void SubGroup(std::string_view owner, std::string_view field, std::string_view target, std::string_view lvField) {
        // The walk goes owner by owner, so a group that two owners share is checked twice and its
        // errors appear twice. An empty lvField leaves only the id order to check.
        const Table& o = T(owner);
        const Table& t = T(target);
        for (const Row* r : G(owner)) {
            auto rows = Group(t, I(o, *r, field));
            if (rows.empty()) {
                Err(o, r, field, "group " + std::to_string(I(o, *r, field)) + " selects no record of " + std::string(target));
                continue;
            }
            std::int32_t lastId = std::numeric_limits<std::int32_t>::min();
            std::int32_t lastLv = std::numeric_limits<std::int32_t>::min();
            for (const Row* s : rows) {
                auto id = I(t, *s, "id");
                if (id <= lastId) Err(t, s, "id", "records of a group must stand in level (id) order");
                lastId = id;
                if (!lvField.empty()) {
                    // Levels must rise strictly but may skip numbers: 1, 2, 5 passes, while 1, 2,
                    // 2 fails at the third row.
                    auto lv = I(t, *s, lvField);
                    if (lv <= lastLv) Err(t, s, lvField, "levels of a group must rise");
                    lastLv = lv;
                }
            }
        }
    }

    void SubGroups() {
        SubGroup("HeroConfig", "starConfig", "StarConfig", "");
        SubGroup("HeroConfig", "growthConfig", "GrowthConfig", "");
        SubGroup("ProduceLineCfg", "summoner", "SummonerCfg", "lv");
        SubGroup("FetterLineConfig", "fetterAttCfg", "FetterAttCfg", "lv");
    }

    // With zeroOk, a value of 0 or below means that nothing is referred to, and it passes
    // unchecked. Pass false where the target is required; 0 is then looked up like any other id.
    void Ref(const Table& t, const Row& r, std::string_view f, std::int32_t v, std::string_view target, bool zeroOk = true) {
        if (zeroOk && v <= 0) return;
        auto& ids = IdsOf(target);
        if (!ids.contains(v)) Err(t, r, f, std::to_string(v) + " is not a " + std::string(target) + " id");
    }
    // List elements have to exist, so a 0 is not accepted as an empty place in a list.
    void Refs(const Table& t, const Row& r, std::string_view f, const IntList& v, std::string_view target) {
        for (auto x : v) Ref(t, r, f, x, target, false);
    }
    // Positional targets: the id must be a position of the root record's group.
    const std::set<std::int32_t>& IdsOf(std::string_view target) {
        auto it = idCache_.find(std::string(target));
        if (it != idCache_.end()) return it->second;
        std::set<std::int32_t> ids;
        // A table that the root record selects from counts with its selected group only, so an id
        // that exists just in another group is still an error. Other tables count with all their
        // rows.
        if (auto g = groups_.find(std::string(target)); g != groups_.end()) {
            for (const Row* r : g->second) ids.insert(std::get<std::int32_t>(r->cells[0]));
        } else {
            ids = Ids(c_.Get(target));
        }
        // A std::map does not move its elements, so the returned reference stays good when other
        // targets are added later.
        return idCache_[std::string(target)] = std::move(ids);
    }

    // Both ends are allowed. An empty range such as 1..0 refuses every value.
    void Range(const Table& t, const Row& r, std::string_view f, long long v, long long lo, long long hi) {
        if (v < lo || v > hi) Err(t, r, f, std::to_string(v) + " outside " + std::to_string(lo) + ".." + std::to_string(hi));
    }
    void Diamond(const Table& t, const Row& r, std::string_view f, long long v) { Range(t, r, f, v, 0, kMaxDiamondCost); }
    void Reward(const Table& t, const Row& r, std::string_view f, long long v) { Range(t, r, f, v, 0, kMaxReward); }
    void Gold(const Table& t, const Row& r, std::string_view f, double v) {
        // Written as a negation so that NaN, for which v >= 0 is false, is refused too.
        if (!(v >= 0)) Err(t, r, f, "gold cost must be 0 or more");
    }
    // The first field sets the length and is itself never reported: lengths 3, 3, 2 put the error
    // on the third field.
    void SameLength(const Table& t, const Row& r, std::initializer_list<std::string_view> fs) {
        std::size_t n = IL(t, r, *fs.begin()).size();
        for (auto f : fs) {
            if (IL(t, r, f).size() != n) Err(t, r, f, "array length must match " + std::string(*fs.begin()));
        }
    }
    void Drops(const Table& t, const Row& r) {
        // The three lists belong together element by element, so an entry added to one has to be
        // added to all.
        SameLength(t, r, {"monsterDropID", "monsterDropNum", "monsterDropProb"});
        Refs(t, r, "monsterDropID", IL(t, r, "monsterDropID"), "ItemConfig");
        for (auto n : IL(t, r, "monsterDropNum")) Reward(t, r, "monsterDropNum", n);
        for (auto p : IL(t, r, "monsterDropProb")) Range(t, r, "monsterDropProb", p, 0, kInt32Max);
        // This is a single number for the row, with a range of its own that starts at -1, apart
        // from the list of values per item above.
        Range(t, r, "monsterDropProbability", I(t, r, "monsterDropProbability"), -1, 1000);
    }
    void Waves(const Table& t, const Row& r) {
        const auto& groups = IL(t, r, "monsterGroup");
        Refs(t, r, "monsterGroup", groups, "MonsterCreateCfg");
        // The column test has to come first, because FL throws for a table that has no
        // groupInterval. Spare intervals are allowed: three groups pass with four intervals and
        // fail with two.
        if (t.Column("groupInterval") >= 0 && FL(t, r, "groupInterval").size() < groups.size())
            Err(t, r, "groupInterval", "needs at least as many elements as monsterGroup");
    }

    void Battle() {
        const Table& bf = T("BattlefieldCfg");
        // Positional holds the line ids to 1..N, so the number of rows is also the highest line
        // id. The unlockLine ranges below accept -1 and 0 besides the real lines.
        int lines = static_cast<int>(G("ProduceLineCfg").size());
        for (const Row* r : G("BattlefieldCfg")) {
            Gold(bf, *r, "upgradeGold", D(bf, *r, "upgradeGold"));
            Diamond(bf, *r, "upgradeDiamod", I(bf, *r, "upgradeDiamod"));
            Range(bf, *r, "unlockLine", I(bf, *r, "unlockLine"), -1, lines);
            Range(bf, *r, "hp", I(bf, *r, "hp"), 1, kInt32Max);
        }
        const Table& pos = T("BattleFiledPosCfg");
        std::int32_t lastLv = std::numeric_limits<std::int32_t>::min();
        for (const Row* r : G("BattleFiledPosCfg")) {
            Range(pos, *r, "type", I(pos, *r, "type"), 1, 2);
            // Equal neighbours pass, so several slots may open at the same level: 1, 3, 3 is fine,
            // and a 2 after them is reported.
            if (I(pos, *r, "unlockLV") < lastLv) Err(pos, r, "unlockLV", "slots must be listed by rising unlockLV");
            lastLv = I(pos, *r, "unlockLV");
        }
        for (auto name : {std::string_view("BattlefieldSkillConfig"), std::string_view("TurretSkillConfig")}) {
            const Table& t = T(name);
            for (const Row* r : G(name)) {
                Ref(t, *r, "skillID", I(t, *r, "skillID"), "SkillConfig", false);
                Gold(t, *r, "upgradeGold", D(t, *r, "upgradeGold"));
                Diamond(t, *r, "upgradeDiamod", I(t, *r, "upgradeDiamod"));
                Range(t, *r, "unlockLine", I(t, *r, "unlockLine"), -1, lines);
            }
        }
        const Table& boss = T("ChallengeBossCfg");
        const Table& mon = T("MonsterCfg");
        std::map<std::int32_t, const Row*> monsters;
        for (const Row* r : G("MonsterCfg")) monsters[I(mon, *r, "id")] = r;
        for (const Row* r : G("ChallengeBossCfg")) {
            Ref(boss, *r, "bossDropID", I(boss, *r, "bossDropID"), "ItemConfig", false);
            Ref(boss, *r, "bossID", I(boss, *r, "bossID"), "MonsterCfg", false);
            // Ref has already reported a bossID that names no monster, so only one that was found
            // is tested for its type.
            if (auto it = monsters.find(I(boss, *r, "bossID")); it != monsters.end() && I(mon, *it->second, "type") != 1)
                Err(boss, r, "bossID", "the challenge boss must be a monster of type 1");
        }
        const Table& cp = T("CheckpointConfig");
        for (const Row* r : G("CheckpointConfig")) {
            if (IL(cp, *r, "monsterGroup").empty()) Err(cp, r, "monsterGroup", "a checkpoint needs at least one group");
            Waves(cp, *r);
            Drops(cp, *r);
        }
        for (const Row* r : G("MonsterCfg")) {
            Refs(mon, *r, "skillIDs", IL(mon, *r, "skillIDs"), "SkillConfig");
            // Both values are widened to long long before the products below are formed, so those
            // are exact.
            long long hp = I(mon, *r, "baseHP");
            long long atk = I(mon, *r, "baseAtk");
            Range(mon, *r, "baseHP", hp, 1, kInt32Max);
            Range(mon, *r, "baseAtk", atk, 0, kInt32Max);
            if (I(mon, *r, "type") == 1) {
                // Hit points are tested with the square of the level cap, attack with the cap
                // itself. At level 500 the square is 250000: 8589 hit points give 2147250000,
                // which fits, and 8590 give 2147500000, which does not.
                if (hp * kBossLevelCap * kBossLevelCap > kInt32Max) Err(mon, r, "baseHP", "boss hit points leave int32 at boss level 500 (at most 8589)");
                if (atk * kBossLevelCap > kInt32Max) Err(mon, r, "baseAtk", "boss attack leaves int32 at boss level 500");
            } else if (hp * kMaxCheckpoint * kMaxCheckpoint > kInt32Max) {
                // Here the square of the checkpoint limit counts, 16000000 for checkpoint 4000:
                // 134 hit points give 2144000000 and fit, 135 give 2160000000 and fail.
                Err(mon, r, "baseHP", "monster hit points leave int32 by checkpoint 4000 (at most 134)");
            }
        }
        const Table& mc = T("MonsterCreateCfg");
        for (const Row* r : G("MonsterCreateCfg")) {
            SameLength(mc, *r, {"monsterIds", "monsterNums"});
            Refs(mc, *r, "monsterIds", IL(mc, *r, "monsterIds"), "MonsterCfg");
            Range(mc, *r, "formationID", I(mc, *r, "formationID"), 1, kInt32Max);
        }
    }

    void Heroes() {
        const Table& h = T("HeroConfig");
        const Table& st = T("StarConfig");
        const Table& gr = T("GrowthConfig");
        for (const Row* r : G("HeroConfig")) {
            Range(h, *r, "type", I(h, *r, "type"), 1, 2);
            auto stars = Group(st, I(h, *r, "starConfig"));
            auto levels = Group(gr, I(h, *r, "growthConfig"));
            // With an empty star group the range is 1..0, so baseStar is reported here in addition
            // to the error from SubGroups.
            Range(h, *r, "baseStar", I(h, *r, "baseStar"), 1, static_cast<long long>(stars.size()));
            for (auto f : {"res", "uiRes", "icon"}) {
                if (SL(h, *r, f).size() < stars.size()) Err(h, r, f, "needs one element per star (" + std::to_string(stars.size()) + ")");
            }
            if (SL(h, *r, "battle_icon").empty()) Err(h, r, "battle_icon", "needs at least one element");
            // The greatest factor of all the levels is taken, wherever it stands, so the limit
            // holds even if the factors do not rise with the level.
            double maxF = 0, maxH = 0;
            for (const Row* g : levels) {
                maxF = std::max(maxF, static_cast<double>(Fl(gr, *g, "factorAttack")));
                maxH = std::max(maxH, static_cast<double>(Fl(gr, *g, "factorHp")));
            }
            double star = static_cast<double>(stars.size());
            // The bound of 2.0e9 lies below the int32 maximum of 2147483647, which leaves room for
            // rounding. With 5 stars, a greatest factor of 40 and a baseAttack of 100 the value is
            // 4 * 100 + 40 * 100 = 4400. Hit points work the same way with 500 per extra star.
            if ((star - 1) * 100 + maxF * I(h, *r, "baseAttack") > 2.0e9) Err(h, r, "baseAttack", "hero attack leaves int32 at the highest level");
            if ((star - 1) * 500 + maxH * I(h, *r, "baseHp") > 2.0e9) Err(h, r, "baseHp", "hero hit points leave int32 at the highest level");
        }
        // Each hero picks its own group of this table, so all rows are checked, even those of
        // groups that no hero uses.
        for (const auto& r : st.rows) {
            // These three may be 0 for none, whereas the skills below must exist.
            for (auto f : {"debris", "mainItem", "subItem"}) Ref(st, r, f, I(st, r, f), "ItemConfig");
            Diamond(st, r, "diamod", I(st, r, "diamod"));
            if (IL(st, r, "skillIDs").size() < 2) Err(st, r, "skillIDs", "a star needs at least two skills (the second is the main skill)");
            Refs(st, r, "skillIDs", IL(st, r, "skillIDs"), "SkillConfig");
        }
        int lines = static_cast<int>(G("ProduceLineCfg").size());
        for (const auto& r : gr.rows) {
            Gold(gr, r, "upgradeGold", D(gr, r, "upgradeGold"));
            Diamond(gr, r, "upgradeDiamod", I(gr, r, "upgradeDiamod"));
            Range(gr, r, "unlockLine", I(gr, r, "unlockLine"), -1, lines);
        }
        const Table& sk = T("SkillConfig");
        for (const Row* r : G("SkillConfig")) {
            // Kind 9 summons: its buffID names the summoned monster.
            if (I(sk, *r, "type") == 9) Ref(sk, *r, "buffID", I(sk, *r, "buffID"), "MonsterCfg");
            else Ref(sk, *r, "buffID", I(sk, *r, "buffID"), "BuffConfig");
        }
        const Table& bu = T("BuffConfig");
        // The list has gaps: 3 and 8 are refused like any number outside it. A new kind has to be
        // entered here before a table may use it.
        static const std::set<std::int32_t> kBuffKinds = {1, 2, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
        for (const Row* r : G("BuffConfig")) {
            if (!kBuffKinds.contains(I(bu, *r, "type"))) Err(bu, r, "type", "unknown buff kind");
        }
        const Table& mp = T("MagicPropertyConfig");
        // Mine checks FetterLineAttConfig and Economy checks RebornConfig against the same 1..14,
        // so a new type_id has to be let in at all three places.
        for (const Row* r : G("MagicPropertyConfig")) Range(mp, *r, "type_id", I(mp, *r, "type_id"), 1, 14);
    }

    void Mine() {
        const Table& pl = T("ProduceLineCfg");
        const Table& su = T("SummonerCfg");
        int lines = static_cast<int>(G("ProduceLineCfg").size());
        for (const Row* r : G("ProduceLineCfg")) {
            Gold(pl, *r, "unlockGold", D(pl, *r, "unlockGold"));
            Diamond(pl, *r, "unlockDiamod", I(pl, *r, "unlockDiamod"));
        }
        // Each line picks its own group of this table, so the whole table is walked and not one
        // group.
        for (const auto& r : su.rows) {
            Ref(su, r, "minerID", I(su, r, "minerID"), "MinerCfg", false);
            Gold(su, r, "upgradeGold", D(su, r, "upgradeGold"));
            Diamond(su, r, "upgradeDiamod", I(su, r, "upgradeDiamod"));
            Range(su, r, "upgradeLine", I(su, r, "upgradeLine"), -1, lines);
            Range(su, r, "maxNum", I(su, r, "maxNum"), 1, 1000);
            // The negated form refuses zero, negative values and NaN alike; the miner speeds below
            // are tested in the same way.
            if (!(Fl(su, r, "cd") > 0)) Err(su, r, "cd", "spawn interval must be above 0");
        }
        const Table& mi = T("MinerCfg");
        for (const Row* r : G("MinerCfg")) {
            if (!(Fl(mi, *r, "speed") > 0)) Err(mi, r, "speed", "must be above 0");
            if (!(Fl(mi, *r, "workSpeed") > 0)) Err(mi, r, "workSpeed", "must be above 0");
        }
        const Table& fl = T("FetterLineConfig");
        for (const Row* r : G("FetterLineConfig")) {
            auto a = I(fl, *r, "initialLine"), b = I(fl, *r, "topLine");
            Range(fl, *r, "initialLine", a, 1, lines);
            // The lower end is the row's own initialLine: with 20 lines and an initialLine of 5,
            // topLine may be 5..20. Equal values make a span of one line.
            Range(fl, *r, "topLine", b, a, lines);
        }
        const Table& fa = T("FetterAttCfg");
        for (const auto& r : fa.rows) {
            Ref(fa, r, "buffId", I(fa, r, "buffId"), "FetterLineAttConfig", false);
            Reward(fa, r, "diamodNum", I(fa, r, "diamodNum"));
            Range(fa, r, "diamodOutTime", I(fa, r, "diamodOutTime"), 1, kInt32Max);
        }
        const Table& fla = T("FetterLineAttConfig");
        for (const Row* r : G("FetterLineAttConfig")) Range(fla, *r, "type_id", I(fla, *r, "type_id"), 1, 14);
    }

    // Chests open into their contents; one that holds itself, directly or through other chests,
    // would never stop opening.
    void ChestCycles(const Table& it) {
        // For each chest this keeps the row, needed for the error, and the ids of its contents.
        // Items of other types are left out, which makes them the ends of the walk below.
        std::map<std::int32_t, std::pair<const Row*, std::vector<std::int32_t>>> chests;
        for (const Row* r : G("ItemConfig")) {
            if (I(it, *r, "type") != 6) continue;
            std::vector<std::int32_t> inner;
            const auto& values = IL(it, *r, "values");
            // Ids stand at the even places with their counts behind them. The bound drops a last
            // id that has no count: 12, 1, 15 yields only 12, and Economy reports the odd length.
            for (std::size_t k = 0; k + 1 < values.size(); k += 2) inner.push_back(values[k]);
            chests[I(it, *r, "id")] = {r, std::move(inner)};
        }
        std::map<std::int32_t, int> state;  // 1 being opened, 2 done
        // A depth-first walk that answers whether opening this chest runs into a loop. If 5 holds
        // 6 and 6 holds 5, the walk goes 5, 6, 5, finds 5 still marked 1 and answers true. An id
        // that is not a chest ends its branch at once.
        std::function<bool(std::int32_t)> cycles = [&](std::int32_t id) {
            auto c = chests.find(id);
            if (c == chests.end()) return false;
            int& s = state[id];
            if (s == 1) return true;
            // This chest has been walked to the end without a loop, so contents shared by several
            // chests are not opened again.
            if (s == 2) return false;
            s = 1;
            for (std::int32_t inner : c->second.second)
                if (cycles(inner)) {
                    state[id] = 2;
                    return true;
                }
            state[id] = 2;
            return false;
        };
        for (const auto& [id, chest] : chests) {
            // The marks are cleared for each start, so every chest that leads into a loop gets its
            // own error, even if an earlier start walked the same chests.
            state.clear();
            if (cycles(id)) Err(it, chest.first, "values", "a chest may not hold itself, directly or through other chests");
        }
    }

    void Economy() {
        const Table& it = T("ItemConfig");
        for (const Row* r : G("ItemConfig")) {
            auto type = I(it, *r, "type");
            Range(it, *r, "type", type, 1, 12);
            const auto& values = IL(it, *r, "values");
            if (type == 2) Ref(it, *r, "value", I(it, *r, "value"), "BuffConfig", false);
            if (type == 6) {
                if (values.size() < 2 || values.size() % 2 != 0) Err(it, r, "values", "a chest lists (item id, count) pairs");
                // Only whole pairs are taken, so a list of odd length, reported just above, is not
                // read past its end: five values give two pairs.
                for (std::size_t k = 0; k + 1 < values.size(); k += 2) {
                    Ref(it, *r, "values", values[k], "ItemConfig", false);
                    Reward(it, *r, "values", values[k + 1]);
                }
            }
            // preId is looked at only while nextNeed is above 0, and then it must name an item.
            if (I(it, *r, "nextNeed") > 0) Ref(it, *r, "preId", I(it, *r, "preId"), "ItemConfig", false);
        }
        ChestCycles(it);
        const Table& lr = T("LevelRewardConfig");
        for (const Row* r : G("LevelRewardConfig")) {
            Ref(lr, *r, "specialAward", I(lr, *r, "specialAward"), "ItemConfig");
            Ref(lr, *r, "battleAward", I(lr, *r, "battleAward"), "ItemConfig");
            Gold(lr, *r, "generalAward", D(lr, *r, "generalAward"));
        }
        const Table& lv = T("LevelConfig");
        for (const Row* r : G("LevelConfig")) Range(lv, *r, "exp", I(lv, *r, "exp"), 1, kInt32Max);
        const Table& rb = T("RebornConfig");
        for (const Row* r : G("RebornConfig")) {
            Range(rb, *r, "type_id", I(rb, *r, "type_id"), 1, 14);
            // The two lists run side by side: three levels of attribute need exactly three prices,
            // and a spare price is an error too.
            if (IL(rb, *r, "diamond").size() != IL(rb, *r, "attribute").size()) Err(rb, r, "diamond", "needs one price per level of attribute");
            for (auto d : IL(rb, *r, "diamond")) Diamond(rb, *r, "diamond", d);
        }
        const Table& sc = T("StoreConfig");
        for (const auto& r : sc.rows) {
            Refs(sc, r, "itemID", IL(sc, r, "itemID"), "ItemConfig");
            if (IL(sc, r, "itemID").size() != IL(sc, r, "Prob").size()) Err(sc, &r, "Prob", "needs one weight per itemID");
            if (IL(sc, r, "itemID").empty()) Err(sc, &r, "itemID", "an entry grants at least one item");
            if (IL(sc, r, "num").empty()) Err(sc, &r, "num", "needs a count");
            for (auto n : IL(sc, r, "num")) Reward(sc, r, "num", n);
            if (I(sc, r, "type") == 2) {
                float m = Fl(sc, r, "money");
                // The column is a float, so a price is compared with its own floor: 30 passes and
                // 4.5 is reported. The range check after it then sees the cut value, 4.
                if (m != std::floor(m)) Err(sc, &r, "money", "a diamond price is a whole number");
                Diamond(sc, r, "money", static_cast<long long>(m));
            }
            if (I(sc, r, "type") == 12) {
                const auto& p = S(sc, r, "productID");
                std::int32_t key = 0;
                auto [ptr, ec] = std::from_chars(p.data(), p.data() + p.size(), key);
                // from_chars stops at the first character that does not belong to the number, so
                // the end pointer has to be tested as well: "31x" parses as 31 but ends before the
                // x and is refused. An empty text fails through ec.
                if (ec != std::errc{} || ptr != p.data() + p.size()) Err(sc, &r, "productID", "a chest box names its key item id");
                else Ref(sc, r, "productID", key, "ItemConfig", false);
            }
        }
        const Table& dr = T("DayRewardConfig");
        for (const auto& r : dr.rows) {
            Ref(dr, r, "itemId", I(dr, r, "itemId"), "ItemConfig", false);
            Reward(dr, r, "num", I(dr, r, "num"));
        }
        const Table& tt = T("TurntableConfig");
        for (const Row* r : G("TurntableConfig")) {
            Ref(tt, *r, "itemId", I(tt, *r, "itemId"), "ItemConfig", false);
            Reward(tt, *r, "num", I(tt, *r, "num"));
            Range(tt, *r, "Prob", I(tt, *r, "Prob"), 0, kInt32Max);
        }
    }

    // Both numbers must fill their side of the first comma completely. "3,7" gives 3 and 7. "3, 7"
    // fails because from_chars skips no spaces, and "3,7,9" fails because the second number ends
    // before the second comma.
    static bool Pair(const std::string& s, long long& a, long long& b) {
        auto comma = s.find(',');
        if (comma == std::string::npos) return false;
        auto pa = std::from_chars(s.data(), s.data() + comma, a);
        auto pb = std::from_chars(s.data() + comma + 1, s.data() + s.size(), b);
        return pa.ec == std::errc{} && pa.ptr == s.data() + comma && pb.ec == std::errc{} && pb.ptr == s.data() + s.size();
    }

    void Modes() {
        for (auto name : {std::string_view("LimitedDungeonConfig"), std::string_view("PlotdungeonConfig")}) {
            // Both dungeon tables go through the same Waves and Drops as CheckpointConfig, so a
            // change to those two methods affects all three tables.
            const Table& t = T(name);
            for (const Row* r : G(name)) {
                Waves(t, *r);
                Drops(t, *r);
                Range(t, *r, "times", I(t, *r, "times"), 0, 1000);
                Range(t, *r, "time", I(t, *r, "time"), 1, kInt32Max);
            }
        }
        const Table& lm = T("LittleMinersConfig");
        for (const Row* r : G("LittleMinersConfig")) {
            long long a = 0, b = 0;
            if (!Pair(S(lm, *r, "line"), a, b) || a > b) Err(lm, r, "line", "must be two integers a,b with a <= b");
            // Pair has to be tested first: when it fails, a and b may still hold the numbers of
            // the line field, and the comparisons must not use them.
            if (!Pair(S(lm, *r, "Value"), a, b) || a > b || a < 1) Err(lm, r, "Value", "must be two integers min,max with 1 <= min <= max");
            Ref(lm, *r, "itemId", I(lm, *r, "itemId"), "ItemConfig", false);
            Reward(lm, *r, "num", I(lm, *r, "num"));
        }
        const Table& mg = T("MiningGameConfig");
        for (const Row* r : G("MiningGameConfig")) {
            Refs(mg, *r, "gridsItemRange", IL(mg, *r, "gridsItemRange"), "GridsItemConfig");
            if (IL(mg, *r, "gridsItemRange").empty()) Err(mg, r, "gridsItemRange", "a row needs at least one kind");
            const auto& n = IL(mg, *r, "numRange");
            // The size test comes first, so that n[0] and n[1] exist. The upper end is excluded: 2
            // and 5 allow 2, 3 and 4, while 3 and 3 would allow nothing and are refused.
            if (n.size() != 2 || n[0] < 0 || n[0] >= n[1]) Err(mg, r, "numRange", "must be [min, max) with 0 <= min < max");
        }
        const Table& gi = T("GridsItemConfig");
        for (const Row* r : G("GridsItemConfig")) {
            // Ref is called directly because its default lets 0 pass; Refs would look the 0 up as
            // an item.
            for (auto id : IL(gi, *r, "itemID")) Ref(gi, *r, "itemID", id, "ItemConfig");
            if (IL(gi, *r, "itemID").empty()) Err(gi, r, "itemID", "needs at least one element (0 gives nothing)");
            Range(gi, *r, "probability", I(gi, *r, "probability"), 0, kInt32Max);
        }
        const Table& tk = T("TaskConfig");
        for (const auto& r : tk.rows) {
            auto type = I(tk, r, "type");
            Range(tk, r, "type", type, 1, 3);
            const auto& num = IL(tk, r, "num");
            const auto& rew = IL(tk, r, "reward_num");
            if (num.empty()) Err(tk, &r, "num", "needs a target");
            // Type 2 needs a reward for each target: targets 10, 20, 30 need three. The other
            // types need one, however many targets they list, and spare rewards are allowed.
            if (rew.size() < (type == 2 ? num.size() : 1)) Err(tk, &r, "reward_num", "needs one reward per stage");
            for (auto x : rew) Reward(tk, r, "reward_num", x);
            if (type == 3) Range(tk, r, "reward_type", I(tk, r, "reward_type"), 1, 2);
        }
    }

    void TextKey(const Table& t, const Row& r, std::string_view f) {
        const std::string& s = S(t, r, f);
        // An empty field means that there is no text, so it passes.
        if (s.empty()) return;
        std::int32_t key = 0;
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), key);
        // The whole field has to be the number, as with the productID in Economy. The return keeps
        // a half-read key from being looked up and reported a second time.
        if (ec != std::errc{} || ptr != s.data() + s.size()) {
            Err(t, &r, f, "'" + s + "' is not a text key");
            return;
        }
        if (!textKeys_.contains(key)) Err(t, &r, f, "text key " + s + " has no LanguageConfig record");
    }

    void Texts() {
        const Table& lang = T("LanguageConfig");
        for (const auto& r : lang.rows) {
            // The set has to be complete before the TextKey calls below, or a key that stands
            // later in the table would seem to be absent. That is why the loops are separate.
            textKeys_.insert(I(lang, r, "id"));
            for (std::size_t c = 2; c < lang.fields.size(); ++c) {
                if (std::get<std::string>(r.cells[c]).empty()) Err(lang, &r, lang.fields[c].name, "every language column needs a text (English where untranslated)");
            }
            Translations(lang, r);
        }
        static const std::pair<std::string_view, std::vector<std::string_view>> kTextFields[] = {
            {"BattlefieldCfg", {"name", "tip"}},
            {"BattlefieldSkillConfig", {"title", "info", "cdInfo"}},
            {"TurretSkillConfig", {"title", "info", "cdInfo"}},
            {"ChallengeBossCfg", {"name"}},
            {"HeroConfig", {"name"}},
            {"SkillConfig", {"name", "tip"}},
            {"FetterLineAttConfig", {"name", "tips"}},
            {"ItemConfig", {"name", "tips", "describeTips"}},
            {"RebornConfig", {"tips", "title"}},
            {"StoreConfig", {"name", "tips", "info"}},
            {"LimitedDungeonConfig", {"icon", "name", "tips"}},
            {"PlotdungeonConfig", {"title", "name", "tips"}},
            {"TaskConfig", {"tips"}},
        };
        for (const auto& [name, fields] : kTextFields) {
            // All rows are checked, not only those of the root record's group, so a row that is
            // not selected at present needs valid text keys too.
            const Table& t = T(name);
            for (const auto& r : t.rows) {
                for (auto f : fields) TextKey(t, r, f);
            }
        }
        // Unit suffixes of large numbers.
        for (std::int32_t k = 159; k <= 187; ++k) {
            if (!textKeys_.contains(k)) Err(lang, nullptr, "id", "unit text key " + std::to_string(k) + " is missing");
        }
    }

    // Each translation is a translation (not the English again) and keeps the English text's
    // placeholders and colour tags, so formatting and colouring work in every language.
    void Translations(const Table& lang, const Row& r) {
        const int english = Col(lang, "English");
        const std::string& en = std::get<std::string>(r.cells[english]);
        std::vector<std::string> want = FormatTokens(en);
        // A language may need the placeholders in another order, so both lists are sorted and only
        // their contents count: "{1}: {0}" is a match for "{0} of {1}". set_difference below needs
        // sorted input as well.
        std::sort(want.begin(), want.end());
        // A text without letters, such as "{0}/{1}", may be the same in any language, so an equal
        // translation is no error.
        const bool mayMatch = !HasLetter(en) || kSameInAllLanguages.contains(I(lang, r, "id"));
        for (std::size_t c = 2; c < lang.fields.size(); ++c) {
            const std::string_view column = lang.fields[c].name;
            // The English column is the reference itself. ChineseSimplified is left out of both
            // comparisons, the one for copies and the one for tokens.
            if (static_cast<int>(c) == english || column == "ChineseSimplified") continue;
            const std::string& text = std::get<std::string>(r.cells[c]);
            // Texts has already reported the empty cell, and comparing it would add a second error
            // for any English text with tokens.
            if (text.empty()) continue;
            if (text == en && !mayMatch && !kSameInLanguage.contains({column, I(lang, r, "id")}))
                Err(lang, &r, column, "a copy of the English text, not a translation");
            std::vector<std::string> got = FormatTokens(text);
            std::sort(got.begin(), got.end());
            if (got != want) {
                std::vector<std::string> missing, extra;
                // Repeats count: if the English text holds {0} twice and the translation once, one
                // {0} is listed as missing. A {1} written in place of {0} shows up in both lists.
                std::set_difference(want.begin(), want.end(), got.begin(), got.end(), std::back_inserter(missing));
                std::set_difference(got.begin(), got.end(), want.begin(), want.end(), std::back_inserter(extra));
                std::string what = "placeholders and colour tags differ from the English text:";
                for (const auto& m : missing) what += " missing " + m;
                for (const auto& e : extra) what += " extra " + e;
                Err(lang, &r, column, what);
            }
        }
    }

    Ctx c_;
    const Table* root_ = nullptr;
    const Row* rootRow_ = nullptr;
    // Filled by Root and left unchanged afterwards, since IdsOf caches ids taken from it.
    std::map<std::string, std::vector<const Row*>> groups_;
    // Filled on first use. A look-up made before Root has run would keep the ids of the whole
    // table in place of those of the group.
    std::map<std::string, std::set<std::int32_t>> idCache_;
    std::map<std::string, int> typeCount_;
    std::set<std::int32_t> textKeys_;
};

}  // namespace

// Each call uses a new Checker, so groups, cached ids and text keys do not carry over from one
// data set to the next. Problems in the tables only go to diag, and what follows from them is up
// to the caller.
void CheckDataSet(const DataSet& data, Diagnostics& diag) {
    Checker(Ctx{data, diag}).Run();
}

}  // namespace packtables
