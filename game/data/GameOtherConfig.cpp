/*
 * Fills the tuning values from the scene's own section when the object awakes, and hands out
 * formations by 1-based id. Absent settings leave the current values in place.
 */
#include "data/GameOtherConfig.h"

#include <string>

#include <nlohmann/json.hpp>

#include "data/SceneValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/log/Log.h"

// The base call registers the instance first. Without a valid scene or a matching section the
// defaults stay.
void GameOtherConfig::Awake() {
    MonoSingleton<GameOtherConfig>::Awake();
    const engine::Scene scene = gameObject().scene();
    if (!scene.IsValid()) return;
    if (const nlohmann::json* section = SceneValue::Section(scene.values(), kSection)) Apply(*section);
}

void GameOtherConfig::Apply(const nlohmann::json& s) {
    SceneValue::Read(s, "show_daily", show_daily);
    SceneValue::Read(s, "minerBaseMoveSpeed", minerBaseMoveSpeed);
    SceneValue::Read(s, "monsterBaseMoveSpeed", monsterBaseMoveSpeed);
    SceneValue::Read(s, "barrelTimes", barrelTimes);
    SceneValue::Read(s, "gravity", gravity);
    SceneValue::Read(s, "monsterSpeed", monsterSpeed);
    SceneValue::Read(s, "castleDeadChangeInterval", castleDeadChangeInterval);
    SceneValue::Read(s, "canLineUpgrade", canLineUpgrade);
    SceneValue::Read(s, "noCanLineUpgrade", noCanLineUpgrade);
    SceneValue::Read(s, "lineBuffTime", lineBuffTime);
    SceneValue::Read(s, "buffMinerID", buffMinerID);
    SceneValue::Read(s, "buffMinerOutputFactor", buffMinerOutputFactor);
    SceneValue::Read(s, "parabolaLimit", parabolaLimit);
    SceneValue::Read(s, "secondSceneStart", secondSceneStart);
    SceneValue::Read(s, "limitedGiftInterval", limitedGiftInterval);
    SceneValue::Read(s, "limitedGiftTimes", limitedGiftTimes);
    // A section that is not an object leaves the formations alone.
    if (!s.is_object()) return;
    auto it = s.find("formation");
    if (it == s.end()) return;
    if (!it->is_array()) {
        SceneValue::Report("formation", "数组");
        return;
    }
    // The scene's list replaces the old one, so applying a section twice does not double it.
    // References from GetFormation do not survive this.
    formation.clear();
    formation.reserve(it->size());
    for (const auto& f : *it) formation.push_back(GridData::FromJson(f));
}

const GridData& GameOtherConfig::GetFormation(int id) const {
    // id >= 1 is tested before the cast, which would turn a negative id into a huge index.
    if (id >= 1 && static_cast<std::size_t>(id) <= formation.size()) return formation[static_cast<std::size_t>(id) - 1];
    // Static because a reference to it is returned.
    static const GridData none;
    Log::Error("阵型不存在:" + std::to_string(id) + " (共" + std::to_string(formation.size()) + "个)");
    return none;
}
