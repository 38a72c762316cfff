#pragma once
// Caps the frame rate, keeps the screen awake, opens one panel by name at start, and carries the
// debug commands (reachable from a timed input script as "cmd main <Command> [value]").
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

class Main : public engine::Behaviour {
public:
    Main() = default;
    Main(const Main&) = default;

    int value = 0;
    // Empty: no panel at start.
    std::string panelName = "HUDPanel";

    void Clear();
    void AddGold();
    void AddEXp();
    void AddDiamond();
    void Tbo();
    void SetBExp();
    void SetPExp();
    void SetBattlefieldHP();
    void SetHeroID();
    void GetItem();
    void GetHeroStar();
    void SetHighestUnlockLevel();
    void TestLimitTimeScene();
    void TestNextNoobTask();

    // Runs a command by name with the given value; false (logged) for an unknown name.
    bool Run(std::string_view command, int commandValue);

    // Deals damage to the active castle; set by the battle world once the castle exists.
    static inline std::function<void(int atk, int flag)> castleInjury;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
