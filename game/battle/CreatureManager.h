#pragma once
// Registry and factory of every creature of every loaded scene: spawns a model from the
// resource pools, adds the kind's component, keeps every live creature in one list (creation
// order) with counts by kind, and at the end of each frame removes the creatures marked
// destroyed (last to first), disposes them and gives their scene objects back to the pool.
//
// The factories neither begin a creature nor set its fight range; the creator does both.
// Summons are the exception: nothing else drives them, so SummonCreature begins them with the
// owner's fight range and the manager updates them every frame (Update, creation order).
//
// The kinds' factories (monsters, bosses, heroes, dungeon heroes) spawn through Spawn<T> and
// hand the initialised creature to Register.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/Creature.h"
#include "battle/SummonCreature.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "framework/core/MonoSingleton.h"
#include "skills/BaseBuff.h"

class GameScene;
class GameDataHelp;
class HeroData;
namespace DezureduzE {
class HeroConfig;
}

class CreatureManager : public DezureduzE::MonoSingleton<CreatureManager> {
public:
    using CreatureCallback = std::function<void(Creature*)>;

    CreatureManager() = default;
    CreatureManager(const CreatureManager&) = delete;
    CreatureManager& operator=(const CreatureManager&) = delete;

    CreatureCallback CreatureDead;
    CreatureCallback CreatureCreate;

    int Count() const { return static_cast<int>(creatures.size()); }
    int MonsterCount() const { return monsterCount; }
    int BossCount() const { return bossCount; }
    int HeroCount() const { return heroCount; }
    // Every registered creature in creation order. Hold a handle, not an iterator, across
    // anything that may create creatures.
    const std::vector<engine::Ref<Creature>>& GetEnumerator() const { return creatures; }
    Creature* At(int index) const;

    // A copy of the model at res with a T added (or found), placed at pos under the scene's
    // creature node, inactive as the pool gives it; null (logged) when there is no such model.
    template <class T>
    T* Spawn(GameScene* scene, std::string_view res, engine::Vector3 pos);
    // Appends an initialised creature and counts it.
    void Register(Creature* creature);

    // Monster row id for owner, living life seconds: begun with the owner's fight range and
    // active. Null (logged) when the owner, the row or the model is missing.
    ::SummonCreature* SummonCreature(Creature* owner, int id, float life, engine::Vector3 pos);
    // The same from a model and its numbers.
    ::SummonCreature* Summon(Creature* owner, std::string_view res, const ::SummonCreature::Stats& stats, float life,
                             engine::Vector3 pos);

    // What the heroes' factories spawn and initialise with.
    struct CopyHeroStats {
        std::string_view res;
        float size = 0.0f;
        int maxHP = 0;
        int atk = 0;
        float speed = 0.0f;
        std::vector<int> skillIDs;
    };
    // The model of a hero at the player's star, or at its base star when the player does not
    // own it (data null); empty (logged) when the star has no model.
    static std::string_view HeroModelPath(const DezureduzE::HeroConfig& cfg, const HeroData* data);
    // A dungeon hero's numbers at its level and star, its hit points raised by the game-wide
    // modifier; none (logged) for a hero without a record or that the player does not own.
    static std::optional<CopyHeroStats> GetCopyHeroStats(const GameDataHelp& help, int id, const HeroData* data,
                                                         float sizeOffset);

    // The end-of-frame sweep (runs by itself once the manager is awake).
    void Sweep();
    // Lets the skill actions see creatures (scale, shoot point, alive), the castle by its group
    // and summon through this manager; done when the manager wakes.
    static void InstallActionHooks();
    // Lets buffs request the frozen, fear and beat-back states with their values and read and
    // set a creature's scale; done when the manager wakes (the other buff hooks belong to the
    // wave driver and the sound manager).
    static void InstallBuffHooks();
    static void EnterBuffState(BaseObject& target, const BuffWorld::StateRequest& request);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* SpawnObject(GameScene* scene, std::string_view res, engine::Vector3 pos);
    void OnCreatureCreate(Creature* creature);
    void OnCreatureDead(Creature* creature);
    static void CountBy(Creature* creature, int delta, int& monsters, int& bosses, int& heroes);

    std::vector<engine::Ref<Creature>> creatures;
    std::vector<engine::Ref<::SummonCreature>> summons_;
    int monsterCount = 0;
    int bossCount = 0;
    int heroCount = 0;
    int hook_ = 0;
};

template <class T>
T* CreatureManager::Spawn(GameScene* scene, std::string_view res, engine::Vector3 pos) {
    engine::GameObject* go = SpawnObject(scene, res, pos);
    if (!go) return nullptr;
    T* c = go->GetComponent<T>();
    return c ? c : go->AddComponent<T>();
}
