#pragma once
// Game-wide modifiers (reborn bonuses, bonds, perks) summed into static values that the mine,
// the heroes, the skills and the offline earnings read. Sources register (property, value) under
// a key: reborn item id + 1000000, bond id + 2000000, perk key + 3000000; setting a key replaces
// its modifier. Every change only marks the sums; the next Run recomputes them once and sends
// one MagicPropertyChange, however many changes the frame made.
//
// The state is class-wide and lives for the process; the component only runs it (Begin when
// play begins, Run every frame while the world is not paused) and listens to RebornChange.
//
// Heals: once a second Run heals the castle and the heroes by the two heal sums. The castle and
// the heroes live in the battle world above this folder, which installs the two hooks with
// SetHealers when it starts:
//   castle (fraction): Battlefield::Heal of the castle of MainScene::Active;
//   heroes (fraction): Hero::Heal on every Hero of the creature registry (not dungeon heroes).
// Heal raises HP by ceil(fraction x maximum HP), capped at the maximum. Until they are
// installed nothing is healed.
#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/Behaviour.h"
#include "framework/bus/MsgCenter.h"
#include "framework/core/MonoSingleton.h"
#include "skills/GlobalProperty.h"

class MagicProperty : public DezureduzE::MonoSingleton<MagicProperty> {
public:
    struct Info {
        GlobalProperty property = GlobalProperty::GoldTurbo;
        int value = 0;  // 10000 stands for +1.0 in the sums divided by 10000
    };
    struct Healers {
        std::function<void(float fraction)> castle;
        std::function<void(float fraction)> heroes;
    };

    static constexpr int kRebornKey = 1000000;
    static constexpr int kFetterKey = 2000000;
    static constexpr int kPayKey = 3000000;

    // Flags and factors set by buffs.
    static inline float BuffTurbo = 0.0f;
    static inline float BuffDoudleGold = 0.0f;
    static inline bool StopMonsterCreate = false;

    // Read through the accessors below; public for the formulas that already read them.
    static float maxHp;
    static float skillHurt;
    static float atkSpeed;
    static float expTurbo;

    static float RebornGoldTurbo() { return goldTurbo; }  // every gold source, despite the name
    static float DiamondTurbo() { return diamondTurbo; }
    static float BattlefieldHeal() { return battlefieldHeal; }
    static float HeroHeal() { return heroHeal; }
    static float MinerTurbo() { return minerTurbo; }
    static float SkillHurt() { return skillHurt; }
    static float AtkSpeed() { return atkSpeed; }
    static float ExpTurbo() { return expTurbo; }
    static float MaxHp() { return maxHp; }
    static float Offline() { return offline; }  // raw: minutes x 100

    // Marks the sums, applies the saved reborn bonuses and registers the perks.
    void Begin();
    // Once a second the heals; then the recompute when something changed.
    void Run();
    // The saved level of reborn bonus id (levels past the row's last value use the last value).
    void RebronModify(int id);
    // id -1 removes the bond's modifier.
    static void FetterLineModify(int fetterID, int id);
    static void PayModifyProperty(int key, GlobalProperty property, int value);
    static void CancelPay(int key);
    // One of the ten sums; 0 for properties that are not summed.
    static float GetPropertyValue(GlobalProperty property);
    static void UpdateAtt();

    static void SetHealers(Healers healers);
    static bool Changed() { return change; }
    static const std::map<int, Info>& Atts() { return atts; }
    // Back to the empty state of a new process (a new run, tests).
    static void ResetAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRebornChange(MsgType type, const MsgArgs& args);
    static void Set(int key, GlobalProperty property, int value);

    static bool change;
    static float goldTurbo;
    static float diamondTurbo;
    static float battlefieldHeal;
    static float heroHeal;
    static float minerTurbo;
    static float offline;
    static std::map<int, Info> atts;

    int last = 0;  // the next whole second at which the heals run
};
