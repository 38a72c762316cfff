#pragma once
// The tutorial's entry: opens the guide panel, which starts every guide whose bit is not yet in
// "key_guides". While a guide runs (the trees' global "guideRunning") the back key does nothing.
#include <cstdint>
#include <string_view>

#include "framework/core/MonoSingleton.h"

enum class GuideType : std::int32_t {
    None = 0,
    AttackMonster = 1,
    LineUpgrade = 2,
    CastleUpgrade = 4,
    UnlockLine = 8,
    PlayerUpgrade = 16,
    UnlockTurnTable = 32,
    Reborn = 64,
    Dollar = 128,
    Hero = 256,
    MonsterDrop = 512,
    CastleDead = 1024,
    Skill = 2048,
    Boss = 4096,
    Chest = 8192,
    UnlockChest = 16384,
    Dungeon = 32768,
};

// The name of a single type ("LineUpgrade"); empty for none or a mix.
std::string_view GuideTypeName(GuideType type);
void RegisterGuideTypeNames();

class GuideManager : public DezureduzE::MonoSingleton<GuideManager> {
public:
    static constexpr const char* kRunning = "guideRunning";
    static constexpr const char* kCurrent = "currentRunning";

    // Shows "GuidePanel" (layer 10, no mask, not exclusive).
    void CheckGuide();
    static bool Running();
};
