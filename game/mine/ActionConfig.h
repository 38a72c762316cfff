#pragma once
// A miner's script: an ordered list of actions with named parameters, set on a station and read
// once. The converted form (Cfg) is built on first use and checked as a whole: an unknown action
// name or a missing required parameter makes the script invalid, logged once, and a station with
// an invalid script spawns no miner (instead of failing at every spawn).
//
// File form (content/mine/scripts/<name>.json):
//   {"list": [{"activeName": "MinerMoveToTarget",
//              "parameters": [{"name": "target", "transform": "workPos"},
//                             {"name": "aniControl", "float": 1.5},
//                             {"name": "moveAni", "string": "walk"}]}, ...]}
// A "transform" value is a path below the station it is resolved against.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class BaseAction;

struct UniteField {
    engine::Ref<engine::Transform> transform;
    float floatVal = 0.0f;
    std::string stringValue;
    int intVal = 0;
    std::string transformPath;  // where transform comes from, below the station
};

class ActionConfig {
public:
    struct Parameter {
        std::string name;
        UniteField value;
    };
    struct ActionInfo {
        std::string activeName;
        std::vector<Parameter> parameters;
    };
    using Params = std::map<std::string, UniteField, std::less<>>;
    using Entry = std::pair<std::string, Params>;

    std::vector<ActionInfo> list;

    // The converted script, built and checked once.
    const std::vector<Entry>& Cfg() const;
    // Whether the script can make miners (builds Cfg).
    bool IsValid() const;

    // A new action of the kind with exactly that name; throws std::runtime_error
    // ("<name> 不存在！") for any other name.
    static std::unique_ptr<BaseAction> CreateAction(std::string_view activeName);
    static bool IsActionName(std::string_view activeName);

    // Reads the file form; bad entries are logged and make the script invalid.
    static ActionConfig FromJson(const nlohmann::json& doc, std::string_view name);
    // "mine/scripts/<name>" through Resources; an empty, invalid script when missing.
    static ActionConfig Load(std::string_view name);
    // Points every transform parameter at its path below root.
    void Resolve(engine::Transform& root);

    const std::string& name() const { return name_; }

private:
    void Build() const;

    std::string name_;
    bool parseFailed_ = false;
    mutable bool built_ = false;
    mutable bool valid_ = false;
    mutable std::vector<Entry> cfg_;
};
