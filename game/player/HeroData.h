#pragma once
// The saved record of one hero. The field names are those stored in the save file.
#include <cstdint>
#include <limits>
#include <tuple>

#include "engine/io/SaveCodec.h"

class HeroData {
public:
    std::int32_t id = 0;
    std::int32_t level = 1;
    bool isUnlock = false;
    std::int32_t unlockTime = std::numeric_limits<std::int32_t>::max(); // game timestamp; max while locked
    std::int32_t star = 0;
    std::int32_t hp = std::numeric_limits<std::int32_t>::max(); // max = full
    std::int32_t reviveTime = 0; // game timestamp: dead until this second

    // Dead up to and including the second reviveTime.
    bool IsDead(std::int32_t now) const { return reviveTime >= now; }

    bool operator==(const HeroData&) const = default;
};

template <>
struct engine::SaveRecord<HeroData> {
    static constexpr auto fields = std::tuple{
        engine::SaveField{"id", &HeroData::id},
        engine::SaveField{"level", &HeroData::level},
        engine::SaveField{"isUnlock", &HeroData::isUnlock},
        engine::SaveField{"unlockTime", &HeroData::unlockTime},
        engine::SaveField{"star", &HeroData::star},
        engine::SaveField{"hp", &HeroData::hp},
        engine::SaveField{"reviveTime", &HeroData::reviveTime},
    };
};
