/*
 * Resolves the paths, animation names and event names found in table rows and skill templates
 * against the files below a content folder, and reports those that do not resolve through
 * Diagnostics. CheckContent walks the rows and works out which skeleton casts which skill, while
 * Content indexes the folder once and answers from that index. SkillTemplate recurses into
 * sub-skills with the same owner. Skills with a known owner must go first, because the pass over
 * the remaining rows relies on the ids collected by then. Loaded skeletons and visited skills are
 * remembered in one Content for the whole run.
 */
#include "ContentChecks.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace packtables {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Goes through unsigned char because std::tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Templates the game builds in code (no file): family, first and last number, suffix.
struct CodeFamily {
    const char* prefix;
    int first, last;
    const char* suffix;
};
// Prefixes and suffixes must be lower case, since the path is lowered before BuiltInCode compares
// it. Numbers are written with exactly two digits, so a range cannot reach past 99.
constexpr CodeFamily kCodeTemplates[] = {
    {"prefabs/castle/castle_", 1, 10, ""}, {"prefabs/castle/castleruin_", 1, 10, ""}, {"prefabs/line/line_", 1, 30, ""},
    {"prefabs/fetter/fetter_", 1, 10, ""}, {"prefabs/miner/miner_", 1, 10, ""},       {"prefabs/miner/miner_", 1, 10, "_elite"},
    {"prefabs/machine/bullet_", 1, 1, ""},
};

// Expects a lowered path without extension. "prefabs/line/line_30" matches, while
// "prefabs/line/line_31" is out of range and "prefabs/line/line_7" has the wrong length.
bool BuiltInCode(const std::string& key) {
    for (const auto& f : kCodeTemplates) {
        std::string_view k = key;
        std::string_view p = f.prefix, s = f.suffix;
        // The exact length leaves room for two digits only. It also separates the two miner
        // families: "prefabs/miner/miner_03_elite" is too long for the entry with the empty suffix
        // and goes on to match the "_elite" one.
        if (!k.starts_with(p) || !k.ends_with(s) || k.size() != p.size() + 2 + s.size()) continue;
        std::string_view num = k.substr(p.size(), 2);
        if (num[0] < '0' || num[0] > '9' || num[1] < '0' || num[1] > '9') continue;
        int n = (num[0] - '0') * 10 + (num[1] - '0');
        if (n >= f.first && n <= f.last) return true;
    }
    return false;
}

// Animations of one skeleton: name -> its events.
struct Skeleton {
    // Keeps the spelling of the first request that loaded the skeleton, for use in messages;
    // look-ups go by the lowered name.
    std::string name;
    std::map<std::string, std::set<std::string>, std::less<>> animations;
};

// Where a skill reports a fault: the row that names it, and the template file and field.
struct Where {
    // With no table set, Fail reports the bare message without a row.
    const Table* table = nullptr;
    const Row* row = nullptr;
    std::string field;
};

class Content {
public:
    // Indexes every regular file by its lowered path relative to the folder, with forward slashes
    // and the extension included. Of two files whose paths differ only in case, the first one met
    // is kept. The error_code overloads turn a missing folder into an empty index, and so into one
    // reported error, instead of an exception.
    Content(const fs::path& dir, Diagnostics& diag) : diag_(diag) {
        std::error_code ec;
        for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            files_.emplace(Lower(fs::relative(it->path(), dir, ec).generic_string()), it->path());
        }
        if (files_.empty()) diag_.Error("content folder " + dir.string() + " is missing or empty");
    }

    // The file at a resource path ("Skills/x" -> skills/x.json), matched as the game does
    // (case-insensitively).
    const fs::path* Find(std::string_view path, std::string_view ext) const {
        // The extension is appended as given, so callers must pass it in lower case with its dot,
        // as in ".json".
        auto it = files_.find(Lower(path) + std::string(ext));
        return it == files_.end() ? nullptr : &it->second;
    }

    // Parses with exceptions switched off, so bad input comes back as a discarded value. A file
    // that cannot be opened reads as empty and ends in the same error. The text goes to `error`
    // and is not reported here, because the caller knows the row to blame.
    std::optional<json> Read(const fs::path& file, const std::string& shown, std::string& error) const {
        std::ifstream in(file, std::ios::binary);
        json doc = json::parse(in, nullptr, false);
        if (doc.is_discarded()) {
            error = shown + ": not valid JSON";
            return std::nullopt;
        }
        return doc;
    }

    // A row's fault.
    void Fail(const Where& w, const std::string& what) {
        if (w.table) diag_.Error(*w.table, w.row, w.field, what);
        else diag_.Error(what);
    }

    // An object template (file or built in code): its skeleton, when it has one.
    bool Model(const Where& w, const std::string& path, const Skeleton** skeleton) {
        // Returns false only after reporting a fault. An empty path, a template built in code and
        // a template without a skeleton all return true and leave *skeleton null, so a caller that
        // needs the skeleton must test the pointer as well. Passing a null `skeleton` asks for the
        // existence check alone, and the file is then not parsed.
        if (skeleton) *skeleton = nullptr;
        if (path.empty()) return true;
        const fs::path* file = Find(path, ".json");
        if (!file) {
            if (BuiltInCode(Lower(path))) return true;
            Fail(w, "no template at '" + path + "' (content/" + path + ".json)");
            return false;
        }
        if (!skeleton) return true;
        std::string error;
        std::optional<json> doc = Read(*file, path + ".json", error);
        if (!doc) {
            Fail(w, error);
            return false;
        }
        // The first skeleton in the tree is the fighter's body.
        std::string name;
        // The stack holds pointers into `doc`, which must stay alive and unchanged until the walk
        // ends. Nodes of an unexpected shape are skipped, and the walk stops at the first
        // non-empty skeletonDataPath.
        std::vector<const json*> stack{&*doc};
        while (!stack.empty() && name.empty()) {
            const json* node = stack.back();
            stack.pop_back();
            if (!node->is_object()) continue;
            if (auto comps = node->find("components"); comps != node->end() && comps->is_array()) {
                for (const auto& c : *comps) {
                    if (c.is_object() && c.value("type", "") == "SkeletonAnimation" && c.contains("fields") &&
                        c["fields"].is_object())
                        name = c["fields"].value("skeletonDataPath", "");
                    if (!name.empty()) break;
                }
            }
            if (auto kids = node->find("children"); kids != node->end() && kids->is_array())
                for (const auto& k : *kids) stack.push_back(&k);
        }
        if (name.empty()) return true;
        *skeleton = LoadSkeleton(w, path + ".json: skeletonDataPath", name);
        return *skeleton != nullptr;
    }

    // A fighter spawned from a model path: its template file, or the stand-in the game builds
    // from the path's last part; the skeleton must exist either way.
    const Skeleton* Fighter(const Where& w, const std::string& path) {
        // Null tells the caller that there is no skeleton to check skills against.
        const Skeleton* skeleton = nullptr;
        if (Find(path, ".json")) {
            Model(w, path, &skeleton);
            return skeleton;
        }
        // "Prefabs/Monster/Monster_01" gives "Monster_01". Without a slash rfind returns npos,
        // npos + 1 wraps to 0, and the whole path is used as the name.
        return LoadSkeleton(w, "", path.substr(path.rfind('/') + 1));
    }

    // Loads a skeleton at most once per lowered name. `field` is put in front of the message when
    // the name came from inside a template, and is empty when it came from the row itself.
    const Skeleton* LoadSkeleton(const Where& w, const std::string& field, const std::string& name) {
        auto it = skeletons_.find(Lower(name));
        if (it != skeletons_.end()) {
            // A failed load is cached as an empty optional, so a later row naming the same
            // skeleton still gets its own error without the file being read again.
            if (!it->second) Fail(w, (field.empty() ? "" : field + ": ") + "no skeleton '" + name + "'");
            return it->second ? &*it->second : nullptr;
        }
        std::optional<Skeleton> out;
        std::string where = "skeletons/" + name + ".json";
        if (const fs::path* file = Find("skeletons/" + name, ".json")) {
            std::string error;
            if (std::optional<json> doc = Read(*file, where, error)) {
                out.emplace();
                out->name = name;
                // Both branches yield a temporary, and binding it to a const reference keeps it
                // alive for the loop below.
                const json& anims = doc->is_object() ? doc->value("animations", json::object()) : json::object();
                for (auto a = anims.begin(); anims.is_object() && a != anims.end(); ++a) {
                    // The entry is created before the events are looked at, so an animation
                    // without events still counts as existing and merely has an empty event set.
                    auto& events = out->animations[a.key()];
                    if (!a.value().is_object() || !a.value().contains("events")) continue;
                    for (const auto& e : a.value()["events"])
                        if (e.is_object() && e.contains("name") && e["name"].is_string()) events.insert(e["name"].get<std::string>());
                }
            } else {
                Fail(w, error);
            }
        }
        if (!out) Fail(w, (field.empty() ? "" : field + ": ") + "no skeleton '" + name + "' (content/" + where + ")");
        // std::map does not move its elements on insertion, so the returned pointer stays valid as
        // long as this Content lives, however many skeletons are loaded later.
        std::optional<Skeleton>& slot = skeletons_[Lower(name)];
        slot = std::move(out);
        return slot ? &*slot : nullptr;
    }

    // A skill template and every sub-skill it creates, for one owner (null: an owner without a
    // skeleton, such as the castle; the template may then wait for no animation).
    // `via` names the template file and field that creates a sub-skill.
    void SkillTemplate(const Where& w, const std::string& path, const Skeleton* owner, bool hasOwner,
                       const std::string& via = "") {
        // The part after the bar separates three cases: the owner's name, "-" for an owner without
        // a skeleton, and "?" when no owner is known. The same template is therefore checked again
        // for each different skeleton, because its animations may exist on one and be absent on
        // another.
        const std::string key = Lower(path) + "|" + (owner ? Lower(owner->name) : hasOwner ? "-" : "?");
        // The key is recorded before the file is read, which also ends the recursion when
        // sub-skills refer back to each other. A second row with the same path and owner returns
        // here, so faults inside a template are reported against the first row that reached it.
        if (!checked_.insert(key).second) return;
        // Skill templates live in skills/ ("Skills/x" reads skills/x.json).
        const bool inSkills = Lower(path).starts_with("skills/");
        // Drops the 7 characters of "skills/" in whatever case they were written:
        // "Skills/castle_1" becomes "skills/castle_1.json".
        const std::string file = inSkills ? "skills/" + path.substr(7) + ".json" : path + ".json";
        // A path outside skills/ is refused even if a file exists there.
        const fs::path* found = inSkills ? Find(path, ".json") : nullptr;
        if (!found) {
            Fail(w, via + "no skill template at '" + path + "' (content/" + file + ")");
            return;
        }
        std::string error;
        std::optional<json> doc = Read(*found, file, error);
        if (!doc || !doc->is_object()) {
            Fail(w, doc ? file + ": a skill template must be a JSON object" : error);
            return;
        }
        auto bad = [&](const std::string& field, const std::string& what) { Fail(w, file + ": " + field + ": " + what); };
        // Checks one list of actions by looking at the keys of their string fields; keys not named
        // below pass unchecked. `field` is the position of the event in the template, so that a
        // message can read "activeEvent[1].ations[0].subSkill".
        auto actions = [&](const json& list, const std::string& field) {
            if (!list.is_array()) return;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const json& a = list[i];
                if (!a.is_object()) continue;
                const std::string at = field + ".ations[" + std::to_string(i) + "]";
                for (auto f = a.begin(); f != a.end(); ++f) {
                    if (!f.value().is_string()) continue;
                    const std::string& v = f.value().get_ref<const std::string&>();
                    const std::string& k = f.key();
                    if (v.empty()) continue;
                    if (k == "subSkill") {
                        // The sub-skill keeps the caster's skeleton and the original table row,
                        // while the last argument names the template and field that led to it.
                        SkillTemplate(w, v, owner, hasOwner, file + ": " + at + "." + k + ": ");
                    } else if (k == "effect" || k == "hitEffect" || k == "res") {
                        if (!Find(v, ".json")) bad(at + "." + k, "no effect at '" + v + "' (content/" + v + ".json)");
                    } else if (k == "sound" || k == "hitSound") {
                        if (!Find(AudioPath(v), ".wav")) bad(at + "." + k, "no sound at '" + v + "' (content/" + AudioPath(v) + ".wav)");
                    } else if (k == "animation" && hasOwner) {
                        // Without a known owner there is nothing to compare with, so animations
                        // are skipped. Animation and event names are matched with their exact
                        // case, unlike paths.
                        if (!owner) bad(at + "." + k, "the owner has no skeleton to play '" + v + "'");
                        else if (!owner->animations.count(v))
                            bad(at + "." + k, "skeleton '" + owner->name + "' has no animation '" + v + "'");
                    }
                }
            }
        };
        if (auto ev = doc->find("activeEvent"); ev != doc->end() && ev->is_array())
            for (std::size_t i = 0; i < ev->size(); ++i)
                if ((*ev)[i].is_object() && (*ev)[i].contains("ations"))
                    actions((*ev)[i]["ations"], "activeEvent[" + std::to_string(i) + "]");
        if (auto ev = doc->find("animaEvent"); ev != doc->end() && ev->is_array()) {
            for (std::size_t i = 0; i < ev->size(); ++i) {
                const json& e = (*ev)[i];
                if (!e.is_object()) continue;
                const std::string at = "animaEvent[" + std::to_string(i) + "]";
                if (e.contains("ations")) actions(e["ations"], at);
                // The defaults of an event that names neither.
                auto text = [&](const char* k, const char* def) {
                    // A missing key takes the default, but a value that is not a string becomes
                    // empty. An event holding only "ations" thus waits for "effects" in "attack".
                    auto it = e.find(k);
                    return it == e.end() ? std::string(def) : it->is_string() ? it->get<std::string>() : std::string();
                };
                const std::string ani = text("aniName", "attack"), name = text("eventName", "effects");
                // An empty animation name waits for a signal an action sends, not for the skeleton.
                if (ani.empty() || !hasOwner) continue;
                if (!owner) {
                    bad(at + ".aniName", "the owner has no skeleton to wait for '" + ani + "'");
                } else if (auto a = owner->animations.find(ani); a == owner->animations.end()) {
                    // The iterator `a` from this branch's condition is still in scope in the next
                    // one, where it is known to point at an animation.
                    bad(at + ".aniName", "skeleton '" + owner->name + "' has no animation '" + ani + "'");
                } else if (name != "ani_complate" && !a->second.count(name)) {
                    // "ani_complate" is accepted without being listed among the skeleton's events.
                    bad(at + ".eventName", "skeleton '" + owner->name + "' animation '" + ani + "' has no event '" + name + "'");
                }
            }
        }
    }

    // "Audio/Hit" becomes "audio/Hit", and a name without that folder is looked up as it stands.
    // The original case of the clip survives for the message, as Find lowers the path anyway.
    static std::string AudioPath(const std::string& v) {
        // Sounds are named "Audio/<clip>" and shipped as audio/<clip>.wav.
        return Lower(v).starts_with("audio/") ? "audio/" + v.substr(6) : v;
    }

private:
    Diagnostics& diag_;
    std::map<std::string, fs::path, std::less<>> files_;
    // An empty optional marks a name that was tried and failed.
    std::map<std::string, std::optional<Skeleton>, std::less<>> skeletons_;
    std::set<std::string> checked_;
};

// Returns null for an absent table, which callers treat as nothing to check.
const Table* Get(const DataSet& d, std::string_view name) {
    auto it = d.find(name);
    return it == d.end() ? nullptr : &it->second;
}

// Gives null both when the table has no such column and when the cell holds another type, so T
// must be exactly the type stored in the cell.
template <class T>
const T* Cell_(const Table& t, const Row& r, std::string_view f) {
    int c = t.Column(f);
    return c < 0 ? nullptr : std::get_if<T>(&r.cells[static_cast<std::size_t>(c)]);
}

// Relies on column 0 being the int32 id; std::get throws for any other type.
std::int32_t Id(const Row& r) { return std::get<std::int32_t>(r.cells[0]); }

}  // namespace

void CheckContent(const DataSet& data, const fs::path& contentDir, Diagnostics& diag) {
    Content content(contentDir, diag);
    const Table* skills = Get(data, "SkillConfig");
    if (!skills) return;  // reported by the table checks
    std::map<std::int32_t, const Row*> skillRows;
    for (const auto& r : skills->rows) skillRows.emplace(Id(r), &r);

    // Owners: a skill is checked once per owner skeleton that casts it.
    std::set<std::int32_t> owned;
    // Marks the id as owned and checks its template for this caster. A null owner here means a
    // caster that has no skeleton, so a template that plays or waits for an animation is a fault;
    // that differs from the unowned pass further down, which passes false for hasOwner.
    auto cast = [&](std::int32_t id, const Skeleton* owner) {
        auto it = skillRows.find(id);
        if (it == skillRows.end()) return;  // a dangling id is reported by the table checks
        owned.insert(id);
        const std::string* res = Cell_<std::string>(*skills, *it->second, "res");
        if (res) content.SkillTemplate({skills, it->second, "res"}, *res, owner, true);
    };

    if (const Table* monsters = Get(data, "MonsterCfg")) {
        for (const auto& r : monsters->rows) {
            const std::string* res = Cell_<std::string>(*monsters, r, "res");
            const IntList* ids = Cell_<IntList>(*monsters, r, "skillIDs");
            if (!res) continue;
            const Skeleton* sk = content.Fighter({monsters, &r, "res"}, *res);
            // This monster's skills are not marked as owned here, so unless another owner casts
            // them the unowned pass still resolves their paths.
            if (!sk) continue;
            for (std::int32_t id : ids ? *ids : IntList{}) cast(id, sk);
        }
    }
    if (const Table* heroes = Get(data, "HeroConfig")) {
        const Table* stars = Get(data, "StarConfig");
        for (const auto& r : heroes->rows) {
            const TextList* models = Cell_<TextList>(*heroes, r, "res");
            const std::int32_t* group = Cell_<std::int32_t>(*heroes, r, "starConfig");
            if (!models) continue;
            std::vector<const Skeleton*> skeletons;
            // Failed models are kept as null entries, so that positions still match the star
            // numbers.
            for (const auto& m : *models) skeletons.push_back(content.Fighter({heroes, &r, "res"}, m));
            // Star n (in id order within the hero's group) fights with model n.
            std::vector<const Row*> starRows;
            // The stars are collected in table order, and that position picks the model.
            if (stars && group)
                for (const auto& s : stars->rows)
                    if (const std::int32_t* sub = Cell_<std::int32_t>(*stars, s, "sub_id"); sub && *sub == *group)
                        starRows.push_back(&s);
            for (std::size_t n = 0; n < starRows.size(); ++n) {
                const IntList* ids = Cell_<IntList>(*stars, *starRows[n], "skillIDs");
                // Stars beyond the last model reuse it: with 2 models, stars 0, 1 and 2 take
                // models 0, 1 and 1. The test for an empty list keeps size() - 1 from wrapping
                // around.
                const std::size_t model = std::min(n, skeletons.empty() ? 0 : skeletons.size() - 1);
                if (skeletons.empty() || !skeletons[model] || !ids) continue;
                for (std::int32_t id : *ids) cast(id, skeletons[model]);
            }
        }
    }
    // Skills of the castle, its towers, the swipe and the advert offers: owners without a skeleton.
    for (const char* t : {"BattlefieldSkillConfig", "TurretSkillConfig"})
        if (const Table* table = Get(data, t))
            for (const auto& r : table->rows)
                if (const std::int32_t* id = Cell_<std::int32_t>(*table, r, "skillID")) cast(*id, nullptr);
    cast(1, nullptr);
    // Only for ids 26 to 30 is the value column read as a skill id; other items are left alone.
    if (const Table* items = Get(data, "ItemConfig"))
        for (const auto& r : items->rows)
            if (Id(r) >= 26 && Id(r) <= 30)
                if (const std::int32_t* v = Cell_<std::int32_t>(*items, r, "value")) cast(*v, nullptr);
    // Rows no owner casts: their files and paths still resolve.
    for (const auto& [id, row] : skillRows)
        if (!owned.count(id))
            if (const std::string* res = Cell_<std::string>(*skills, *row, "res"))
                content.SkillTemplate({skills, row, "res"}, *res, nullptr, false);

    // Effects of the buffs.
    if (const Table* buffs = Get(data, "BuffConfig"))
        for (const auto& r : buffs->rows)
            if (const TextList* fx = Cell_<TextList>(*buffs, r, "effects"))
                for (const auto& e : *fx)
                    if (!e.empty() && !content.Find(e, ".json"))
                        content.Fail({buffs, &r, "effects"}, "no effect at '" + e + "' (content/" + e + ".json)");
    // Object templates the game spawns from a row.
    const std::pair<const char*, const char*> models[] = {
        {"BattlefieldCfg", "res"}, {"BattlefieldCfg", "die"}, {"ProduceLineCfg", "res"},
        {"FetterLineConfig", "res"}, {"MinerCfg", "res"},     {"SummonerCfg", "res"},
    };
    // No skeleton is requested, so the template only has to exist as a file or belong to a family
    // built in code, and an empty path passes.
    for (const auto& [t, f] : models)
        if (const Table* table = Get(data, t))
            for (const auto& r : table->rows)
                if (const std::string* res = Cell_<std::string>(*table, r, f)) content.Model({table, &r, f}, *res, nullptr);
}

}  // namespace packtables
