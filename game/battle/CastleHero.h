#pragma once
// What the battle world needs of a castle hero: the heroes' folder derives Hero from it and
// installs the factory (the wave driver creates heroes only through it). Until it is installed
// the castle's slots stay empty (logged once per hero).
#include <functional>

#include "battle/Creature.h"
#include "data/HeroType.h"

class GameScene;

class CastleHero : public Creature {
public:
    // Makes a hero of that id in the scene at pos, initialised but not begun.
    using Factory = std::function<CastleHero*(GameScene* scene, int id, engine::Vector3 pos, HeroType isFixed)>;
    static inline Factory factory;

    virtual int HeroId() const = 0;
    virtual HeroType isFixed() const = 0;
    // Recomputes the numbers after a level or game-wide modifier change.
    virtual void UpdateAttribute() = 0;
    virtual void OnStarUpgrade() = 0;
    // Moves to a new slot position (the castle model changed).
    virtual void UpdatePos(engine::Vector3 pos) = 0;
    // The game-wide heal, once a second while alive.
    virtual void Heal(float ratio) = 0;

    CountKind countKind() const override { return CountKind::Hero; }

protected:
    CastleHero() = default;
    CastleHero(const CastleHero&) = default;
};
