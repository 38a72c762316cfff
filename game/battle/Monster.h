#pragma once
// The attacking creatures of every battle scene: the waves of the main scenes and the groups of
// the dungeons. A boss is a monster with a death sound and its own reward.
//
// Life: Init -> Begin (Alive) -> Dead (killing hit; reward paid) or Finish (Win: walks home
// after the castle fell) -> Destroy. Only an Alive monster inside its fight range can be hit in
// the ordinary way; a swipe (flag -2) reaches it anywhere while it is alive.
#include <string>
#include <vector>

#include "battle/Creature.h"

namespace engine {
class AudioSource;
}
class GameScene;

// What a dungeon scene tells its monsters; the dungeon scene classes implement it beside
// GameScene. A monster of a scene that is neither a main scene nor one of these gets no reward.
class MonsterDungeon {
public:
    enum class Kind { LimitTime, Story };
    virtual Kind dungeonKind() const = 0;
    // Where the dungeon's monsters walk when they see no hero.
    virtual engine::Vector3 MonsterEndPos() const = 0;
    virtual void GetMonsterDrop(int& id, int& num) = 0;

protected:
    ~MonsterDungeon() = default;
};

class Monster : public Creature {
public:
    Monster() = default;
    Monster(const Monster&) = default;

    // Slot 0 is rewritten with the idle state before every reload.
    static std::vector<std::string>& monsterState();

    int Exp() const { return exp; }

    ObjectGroup Group() const override { return ObjectGroup::Monster; }
    bool CanBeAttacked() const override;
    void OnInjured(int atk, int flag) override;
    void Begin() override;
    std::string_view GetIdleState() const override;
    std::string_view GetAttackState() const override { return "MonsterAttackState"; }
    void Dead() override;
    CountKind countKind() const override { return CountKind::Monster; }

    virtual void Init(GameScene* scene, float size, int hp, int atk, float speed, const std::vector<int>& skillIDs,
                      int exp);
    using Creature::Init;
    // Pays the reward and announces the death.
    virtual void OnDie();
    // The castle fell: walk home and vanish.
    virtual void Win();

protected:
    // The death message's screen position of the root.
    engine::Vector3 ScreenPos() const;
    int exp = 0;
};

class Boss : public Monster {
public:
    Boss() = default;
    Boss(const Boss&) = default;

    engine::Ref<engine::AudioSource> audio;

    CountKind countKind() const override { return CountKind::Boss; }
    void Init(GameScene* scene, float size, int hp, int atk, float speed, const std::vector<int>& skillIDs,
              int exp) override;
    void OnDie() override;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// Spawns monster row monsterId's model in the scene, adds a Boss (row type 1) or a Monster,
// initialises it with these numbers and registers it with the creature manager; not begun, no
// fight range. Null (logged) when the row or the model is missing.
Monster* CreateMonster(GameScene* scene, int monsterId, int exp, int atk, int maxHp, float speed, engine::Vector3 position);

// Registers the monster states by class name; idempotent.
void RegisterMonsterStates();
