/*
 * Turns a miner script into a checked list of action names, each with its parameter map. Reading
 * gathers raw entries in list, Resolve points transform parameters at objects below a station, and
 * the first Cfg or IsValid call runs Build, which tests everything against kKinds. One failure
 * empties the whole result. CreateAction uses the same table, so a name that passes the check can
 * also be made.
 */
#include "mine/ActionConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "framework/log/Log.h"
#include "mine/MinerActions.h"

namespace {

// Build tests only Transform beyond presence, because its target must exist. The other three
// record which value field is expected.
enum class Need { Transform, Float, String, Int };
struct Param {
    const char* name;
    Need need;
};
// One table row. The factory pointer also identifies the kind: Build compares it with
// &Make<FlyBread> instead of comparing names again.
struct Kind {
    const char* name;
    std::unique_ptr<BaseAction> (*make)();
    std::initializer_list<Param> required;
};

template <class T> std::unique_ptr<BaseAction> Make() { return std::make_unique<T>(); }

constexpr Need T_ = Need::Transform, F_ = Need::Float, S_ = Need::String, I_ = Need::Int;

// A new action needs a row here, or Build rejects its name and CreateAction throws. List only
// parameters the action cannot do without; others pass through unchecked, and an empty list, as
// for WaitAction, demands nothing.
const Kind kKinds[] = {
    {"SetPosition", &Make<SetPosition>, {{"target", T_}}},
    {"PlayAnimation", &Make<PlayAnimation>, {{"aniName", S_}}},
    {"FlyBread", &Make<FlyBread>, {{"breadName", S_}, {"aniName", S_}, {"breadAniName", S_}}},
    {"Working", &Make<Working>, {{"aniName", S_}}},
    {"WorkingWithEffect", &Make<WorkingWithEffect>, {{"aniName", S_}, {"effectName", S_}}},
    {"Digging", &Make<Digging>, {{"aniName", S_}, {"effectPos", T_}, {"effectName", S_}}},
    {"Jump", &Make<Jump>, {{"speedControl", F_}, {"aniName", S_}, {"range", F_}}},
    {"MoveToTarget", &Make<MoveToTarget>, {{"target", T_}, {"moveAni", S_}, {"speed", F_}}},
    {"MinerMoveToTarget", &Make<MinerMoveToTarget>, {{"aniControl", F_}, {"target", T_}, {"moveAni", S_}}},
    {"MinerRandomMoveToTarget", &Make<MinerRandomMoveToTarget>, {{"aniControl", F_}, {"target", T_}, {"moveAni", S_}}},
    {"EventAction", &Make<EventAction>, {{"type", I_}}},
    {"WaitAction", &Make<WaitAction>, {}},
    {"QueueMoveToTarget", &Make<QueueMoveToTarget>, {{"aniControl", F_}, {"target", T_}, {"moveAni", S_}, {"interval", F_}}},
    {"HideAction", &Make<HideAction>, {{"hide", I_}}},
    {"ChangeSkinAction", &Make<ChangeSkinAction>, {{"skin", I_}}},
    {"ShootWorking", &Make<ShootWorking>, {{"aniName", S_}}},
};

const Kind* FindKind(std::string_view name) {
    for (const Kind& k : kKinds)
        if (name == k.name) return &k;
    return nullptr;
}

}  // namespace

bool ActionConfig::IsActionName(std::string_view activeName) { return FindKind(activeName) != nullptr; }

// Throws instead of returning null, so callers need no null test. The action is only constructed;
// BaseAction::Init still has to give it its miner and parameters.
std::unique_ptr<BaseAction> ActionConfig::CreateAction(std::string_view activeName) {
    const Kind* k = FindKind(activeName);
    if (!k) throw std::runtime_error(std::string(activeName) + " 不存在！");
    return k->make();
}

// The reference is to the cached vector. Resolve makes the next call rebuild it, so keep no
// iterators or entry pointers across a Resolve.
const std::vector<ActionConfig::Entry>& ActionConfig::Cfg() const {
    if (!built_) Build();
    return cfg_;
}

bool ActionConfig::IsValid() const {
    if (!built_) Build();
    return valid_;
}

void ActionConfig::Build() const {
    // Set before the checks so that a failing script is not rebuilt, and its errors not logged
    // again, on each query.
    built_ = true;
    cfg_.clear();
    // A failed read or an empty list is invalid from the start; the loop below can only turn
    // valid_ off.
    valid_ = !parseFailed_ && !list.empty();
    const std::string label = name_.empty() ? std::string("(未命名)") : name_;
    for (const ActionInfo& info : list) {
        Params params;
        // The last duplicate wins: "speed" given as 1 and then as 2 ends up as 2.
        for (const Parameter& p : info.parameters) params.insert_or_assign(p.name, p.value);
        const Kind* kind = FindKind(info.activeName);
        if (!kind) {
            Log::Error("矿工脚本 " + label + ": " + info.activeName + " 不存在！");
            // The loop carries on after an error, so one pass reports the problems of all entries.
            valid_ = false;
        } else {
            // Presence is tested before the target. A transform that was read as a path is still
            // null until Resolve has run, so a file script with targets passes only after that.
            for (const Param& need : kind->required) {
                auto it = params.find(need.name);
                if (it == params.end()) {
                    Log::Error("矿工脚本 " + label + ": " + info.activeName + " 缺少参数 " + need.name);
                    valid_ = false;
                } else if (need.need == Need::Transform && !it->second.transform) {
                    Log::Error("矿工脚本 " + label + ": " + info.activeName + " 的参数 " + need.name + " 没有目标");
                    valid_ = false;
                }
            }
            // Lists of names need at least one.
            if ((kind->make == &Make<MinerRandomMoveToTarget> || kind->make == &Make<FlyBread>)) {
                const char* listName = kind->make == &Make<FlyBread> ? "breadAniName" : "moveAni";
                auto it = params.find(listName);
                // '#' separates names, so text made of separators alone holds none: "##" fails,
                // while "#walk" passes on its 'w'. A parameter that is absent altogether was
                // already reported above.
                if (it != params.end() && it->second.stringValue.find_first_not_of('#') == std::string::npos) {
                    Log::Error("矿工脚本 " + label + ": " + info.activeName + " 的 " + listName + " 没有名字");
                    valid_ = false;
                }
            }
        }
        // The map is moved from here, so the checks that search params must stay above this line.
        cfg_.emplace_back(info.activeName, std::move(params));
    }
    // Drops the good entries too, so nobody can run half a script.
    if (!valid_) cfg_.clear();
}

// Reads on after a bad entry so that each one is logged. parseFailed_ carries the failure to
// Build, which would otherwise see only the entries that survived.
ActionConfig ActionConfig::FromJson(const nlohmann::json& doc, std::string_view name) {
    ActionConfig c;
    c.name_ = std::string(name);
    const auto bad = [&](const std::string& what) {
        Log::Error("矿工脚本 " + c.name_ + ": " + what);
        c.parseFailed_ = true;
    };
    auto listIt = doc.is_object() ? doc.find("list") : doc.end();
    if (!doc.is_object() || listIt == doc.end() || !listIt->is_array()) {
        bad("缺少 list");
        return c;
    }
    for (const auto& entry : *listIt) {
        ActionInfo info;
        if (!entry.is_object() || !entry.contains("activeName") || !entry["activeName"].is_string()) {
            bad("动作缺少 activeName");
            continue;
        }
        info.activeName = entry["activeName"].get<std::string>();
        // An action may leave out "parameters"; whether it needed any is decided in Build.
        if (auto ps = entry.find("parameters"); ps != entry.end()) {
            if (!ps->is_array()) {
                bad(info.activeName + " 的 parameters 不是数组");
                continue;
            }
            for (const auto& p : *ps) {
                if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
                    bad(info.activeName + " 的参数缺少 name");
                    // Skips just this parameter; the action itself is still added, though the
                    // script is already marked as failed.
                    continue;
                }
                Parameter param;
                param.name = p["name"].get<std::string>();
                // The value fields are read independently, and one of the wrong type is ignored,
                // leaving its default: "float": "2" is a string, so floatVal stays 0.
                if (auto v = p.find("transform"); v != p.end() && v->is_string()) param.value.transformPath = v->get<std::string>();
                if (auto v = p.find("float"); v != p.end() && v->is_number()) param.value.floatVal = v->get<float>();
                // Accepts integers only: 2 is read, 2.0 is not. The float field takes either form.
                if (auto v = p.find("int"); v != p.end() && v->is_number_integer()) param.value.intVal = v->get<int>();
                if (auto v = p.find("string"); v != p.end() && v->is_string()) param.value.stringValue = v->get<std::string>();
                info.parameters.push_back(std::move(param));
            }
        }
        c.list.push_back(std::move(info));
    }
    return c;
}

// A missing file still returns a usable object; with parseFailed_ set, its IsValid is false and
// its Cfg empty.
ActionConfig ActionConfig::Load(std::string_view name) {
    const std::string path = "mine/scripts/" + std::string(name);
    auto doc = engine::Resources::LoadJson(path);
    if (!doc) {
        ActionConfig c;
        c.name_ = std::string(name);
        c.parseFailed_ = true;
        Log::Error("矿工脚本不存在: " + path);
        return c;
    }
    return FromJson(*doc, name);
}

// Paths are kept beside the targets, so a copied station can resolve its script again below its
// own root. A path that finds nothing leaves the target null, which Build then reports.
void ActionConfig::Resolve(engine::Transform& root) {
    for (ActionInfo& info : list)
        for (Parameter& p : info.parameters) {
            // Without a path, a target that was set directly stays as it is.
            if (p.value.transformPath.empty()) continue;
            p.value.transform = root.Find(p.value.transformPath);
        }
    built_ = false;  // rebuilt (and re-checked) against the resolved targets
}
