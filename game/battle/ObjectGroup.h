#pragma once

// The side of a battle object; each value is also the physics layer of its hit box, so skills
// select targets by layer mask. No object reports a summon value as its own group.
enum class ObjectGroup : int {
    Battlefiled = 9,
    Hero = 10,
    Monster = 11,
    MonsterSummmon = 15,
    HeroSummmon = 16,
};
