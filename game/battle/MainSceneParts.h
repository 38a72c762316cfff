#pragma once
// The parts of a main scene that live in other folders: the in-scene battle display, the swipe
// attack and the towers. Each derives from the matching base here and registers its component
// class under its own name ("HUDManager", "SkillHandle", "TowerManager"); the scene builder adds
// every registered one and the main scene drives it through these calls. A part that is not
// registered is simply absent: the scene runs without it.
#include "engine/core/Behaviour.h"

class MainScene;
class MainScene2;

// HUDManager derives from it.
class BattleDisplay : public engine::Behaviour {
public:
    virtual void Init(MainScene* scene) { (void)scene; }
    virtual void Freeze() {}
    virtual void Refresh() {}
    virtual void OnUpdate() {}

protected:
    BattleDisplay() = default;
    BattleDisplay(const BattleDisplay&) = default;
};

// SkillHandle derives from it.
class SwipeAttack : public engine::Behaviour {
public:
    virtual void Init(MainScene* scene) { (void)scene; }
    // Re-measures the touch area.
    virtual void Rest() {}
    virtual void OnUpdate() {}

protected:
    SwipeAttack() = default;
    SwipeAttack(const SwipeAttack&) = default;
};

// TowerManager derives from it.
class TowerDriver : public engine::Behaviour {
public:
    virtual void Init(MainScene2* scene) { (void)scene; }
    virtual void Begin() {}
    virtual void Stop() {}
    virtual void OnUpdate() {}

protected:
    TowerDriver() = default;
    TowerDriver(const TowerDriver&) = default;
};
