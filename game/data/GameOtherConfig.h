#pragma once
// Tuning values designers set in the first scene rather than in the tables: a few battle
// speeds and delays, the castle level that opens the second main scene, the pacing of the
// limited-time gift, the number of daily tasks, and the monster formations. Every number has
// a default here; the scene's values (section "GameOtherConfig" of the scene's designer values)
// override what they set. A copy made on demand, outside any scene that sets values, keeps the
// defaults and has no formations.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/GridData.h"
#include "framework/core/MonoSingleton.h"

class GameOtherConfig : public DezureduzE::MonoSingleton<GameOtherConfig> {
public:
    static constexpr const char* kSection = "GameOtherConfig";

    GameOtherConfig() = default;
    GameOtherConfig(const GameOtherConfig&) = default;

    std::int32_t show_daily = 4;            // daily tasks offered each day
    float minerBaseMoveSpeed = 1.0f;        // not read by any code
    float monsterBaseMoveSpeed = 1.0f;      // speed at which "move" plays at its normal rate
    std::int32_t barrelTimes = 5;           // not read by any code
    float gravity = -5.0f;                  // of arrows and cannonballs flying in an arc
    float monsterSpeed = 3.0f;              // monsters walking home after the castle fell
    float castleDeadChangeInterval = 1.0f;  // castle death -> dead model and monster victory
    std::string canLineUpgrade;             // sprite; not read by any code
    std::string noCanLineUpgrade;           // sprite; not read by any code
    float lineBuffTime = 10.0f;             // not read by any code
    std::int32_t buffMinerID = 1;           // not read by any code
    float buffMinerOutputFactor = 2.0f;     // not read by any code
    float parabolaLimit = 0.2f;             // horizontal distance from which volleys fly in an arc
    std::int32_t secondSceneStart = 60;     // castle level that starts the second main scene
    std::int32_t limitedGiftInterval = 1200;  // seconds of play between limited-gift offers
    std::int32_t limitedGiftTimes = 3;        // most offers of the limited gift
    std::vector<GridData> formation;

    // The formation at position id - 1. An id outside the list is logged and gives a formation
    // without slots (the whole group on row 0, column 0), so a wave still comes.
    const GridData& GetFormation(int id) const;

    // Applies a "GameOtherConfig" section; fields it does not set keep their values.
    void Apply(const nlohmann::json& section);

protected:
    // Registers the instance, then reads the values of the scene the object belongs to.
    void Awake() override;
};
