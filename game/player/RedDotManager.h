#pragma once
// The red dots of the home screen's buttons. The check walks castle skills, turrets and heroes
// with table look-ups, so it runs at most once a second and only after a message that may have
// changed something (or after the component was enabled). Between checks the dots keep their
// last state. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"

class RedDotManager : public engine::Behaviour {
public:
    // Set where the home screen is built.
    engine::Ref<engine::GameObject> settingRedDot;
    engine::Ref<engine::GameObject> battlefieldRedDot;
    engine::Ref<engine::GameObject> turntableRedDot;
    engine::Ref<engine::GameObject> rebornRedDot;  // dungeon availability
    engine::Ref<engine::GameObject> tastRedDot;
    engine::Ref<engine::GameObject> heroRedDot;
    engine::Ref<engine::GameObject> shopRedDot;

    // Answers that come from the battle and the dungeon menu once those exist: whether a main
    // scene is active (no castle dot otherwise) and whether a dungeon entry is open today.
    static void SetMainSceneActive(std::function<bool()> active);
    static void SetDungeonCheck(std::function<bool()> check);

    // What one check decides; an empty optional leaves that dot as it is.
    struct Dots {
        std::optional<bool> battlefield;
        std::optional<bool> turntable;
        bool reborn = false;
        bool shop = false;
        bool task = false;
        bool hero = false;
        bool setting = false;
    };

    void OnCheck(MsgType type, const MsgArgs& args);
    // Runs the check when something changed since the last one.
    void RedDot();
    bool NeedCheck() const { return needCheck; }

    // The check on the current save and tables, without touching any dot.
    Dots Evaluate();
    bool BattlefieldCheck() const;
    bool BattlefieldSkillCheck() const;
    bool BattlefieldTowerCheck() const;
    bool HeroCheck() const;
    void CheckHero();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Snapshot();
    static void Show(const engine::Ref<engine::GameObject>& dot, bool on);

    std::int32_t lastTime = 0;
    bool needCheck = true;
    std::int32_t highestUnlockLevel = 0;
    std::int32_t playerLevel = 0;
    std::int32_t player_diamond = 0;
    double player_gold = 0;
};
