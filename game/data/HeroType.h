#pragma once
// Which castle slots take a hero, and what a castle slot takes.
#include <cstdint>

enum class HeroType : std::int32_t {
    Warrior = 1,  // stands on the ground in front of the castle
    Archer = 2,   // stands on the wall; a slot of this type refuses warriors
};
