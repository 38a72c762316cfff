#pragma once
// The checkpoint and wave driver of a main scene: sends the groups of the current checkpoint
// one after the other on their formations, counts the living monsters and bosses, passes the
// checkpoint once every group is out and the field is clear, and goes on with the next one at
// once. It holds the scene's fighters (castle heroes, monsters, bosses), updates them once per
// frame and sweeps out the destroyed ones; it rolls monster drops and names the boss drop.
#include <vector>

#include "data/HeroType.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"

namespace DezureduzE {
class CheckpointConfig;
}
class Creature;
class CastleHero;
class GridData;
class MainScene;
class Monster;

class FightControl : public engine::Behaviour {
public:
    FightControl() = default;
    FightControl(const FightControl&) = default;

    MainScene* mainScene() const { return mainScene_.Get(); }

    // Set in the scene: the monsters' start line (formations begin at its x, monsters return to it).
    engine::Ref<engine::Transform> startPoint;
    float checkpointInterval = 20.0f;  // not read
    // Copied into every fighter created here.
    engine::Vector2 fightRange;

    int CurrentGourp() const { return nextMonsterGroup - 1; }
    int CurrentCheckpoint() const { return currentCheckpoint; }
    int Count() const { return static_cast<int>(creatures.size()); }
    int MonsterCount() const { return monsterCount; }
    int BossCount() const { return bossCount; }
    bool isCreating() const { return monsterCreate; }
    // Game time at which the next group is due.
    float MonsterCreateTime() const { return monsterCreateTime; }
    const std::vector<engine::Ref<Creature>>& Creatures() const { return creatures; }
    const DezureduzE::CheckpointConfig* Cfg() const { return cfg; }

    void Init(MainScene* scene);
    // Restarts the saved checkpoint from group 1; fighters on the field stay.
    void Play();
    // Stops sending groups; the fighters keep fighting and no checkpoint passes.
    void Pause();
    // Stops sending and destroys every fighter.
    void Freeze();
    // Every living monster walks home and vanishes.
    void MonsterWin();
    void OnUpdate();

    CastleHero* CreateHero(int id, engine::Vector3 pos, HeroType isFixed);
    void RemoveHero(int id);
    // The challenge boss of the saved level at slot 0 of formation 1; null when it cannot be made.
    Monster* CreateBoss();
    // index-th monster (bosses counted, 0-based) among the fighters, or null.
    Monster* FindMonster(int index) const;
    // The first monster or boss that is not dead, or null.
    Monster* FindMonster() const;
    CastleHero* FindHero(int id) const;
    std::vector<CastleHero*> GetHeros() const;
    engine::Vector3 GetMonsterHomePos(engine::Vector3 pos) const;
    // id -1, num 0 when nothing drops.
    void GetMonsterDrop(int& id, int& num) const;
    int GetBossDrop() const;
    // World position of formation slot i.
    engine::Vector3 GetPos(const GridData& grid, int i) const;
    // One monster of row id at pos with the group's speed and level; null when it cannot be made.
    Monster* CreateMonster(int id, float speed, engine::Vector3 pos, int level);
    void CreateGroupMonster(int groupID);
    void CheckCreature();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

    void OnHeroEvent(MsgType type, const MsgArgs& args);
    void OnMagicPropertyChange(MsgType type, const MsgArgs& args);

private:
    void CreateMonterGroup(int n);
    void OnPassCheckpoint();
    static float Now();
    // groupInterval[i] of the current record, 0 (logged) when the data is short.
    float GroupInterval(int index) const;
    // What each entry of creatures counts as (0 nothing, 1 monster, 2 boss), kept beside the
    // handle: a fighter recycled before the sweep must still be uncounted.
    void Append(Creature* c, signed char kind);
    void Uncount(signed char kind);

    engine::Ref<MainScene> mainScene_;
    int nextMonsterGroup = 1;
    float monsterCreateTime = 0.0f;
    bool monsterCreate = false;
    int monsterCount = 0;
    int bossCount = 0;
    int reborn = 0;
    std::vector<engine::Ref<Creature>> creatures;
    std::vector<signed char> kinds_;
    const DezureduzE::CheckpointConfig* cfg = nullptr;
    int currentCheckpoint = 1;
};
