/*
 * Builds monsters and bosses from config rows, gives them their numbers, skills and states, and
 * reports their deaths. CreateMonster spawns and initialises a creature, Begin later arms its
 * skills and starts its state machine, and Dead leads to the virtual OnDie, where a boss replaces
 * the ordinary reward. The kind of scene, tested with dynamic_cast, decides the idle state, the
 * starting state and which death message goes out. The list of state names is shared by every
 * monster.
 */
#include "battle/Monster.h"

#include <cmath>

#include "battle/BattleScenes.h"
#include "battle/CreatureManager.h"
#include "battle/CreatureStates.h"
#include "battle/FightControl.h"
#include "battle/MainScene.h"
#include "battle/MonsterStates.h"
#include "battle/StateMachine.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "framework/bus/MsgCenter.h"
#include "framework/log/Log.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"
#include "skills/CameraControl.h"
#include "skills/MainSkill.h"

std::vector<std::string>& Monster::monsterState() {
    // One mutable list serves all monsters, so slot 0 holds whatever the latest Init wrote. The
    // other slots stay the same in every scene.
    static std::vector<std::string> states{"MonsterIdleState",      "MonsterAttackState",  "CreatureDeadState",
                                           "CreatureBeatBackState", "CreatureFrozenState", "CreatureFearState",
                                           "MonsterFinishState",    "MonsterWaitState"};
    return states;
}

bool Monster::CanBeAttacked() const { return state == State::Alive && isActiveAndEnabled() && IsInFightRange(); }

void Monster::OnInjured(int atk, int flag) {
    // A swipe passes the range gate, not the life gate: a monster walking home (or not yet
    // begun) takes nothing and pays nothing.
    if (state != State::Alive) return;
    InjureAsMonster(atk, flag);
}

void Monster::Begin() {
    Creature::Begin();
    // Each skill hits with the monster's attack plus its own record's: a monster with 20 and a
    // skill with 5 give 25. A skill without a record gets 20. This reads Atk(), so Init must have
    // run, and it comes before the state machine starts.
    for (auto& ref : skills)
        if (Skill::MainSkill* s = ref.Get()) s->SetAtk(Atk() + (s->Cfg ? s->Cfg->atk() : 0));
    if (StateMachine* sm = stateMachine()) sm->Begin();
}

std::string_view Monster::GetIdleState() const {
    return dynamic_cast<MainScene*>(gameScene()) ? std::string_view(MonsterIdleState::kName)
                                                  : std::string_view(MonsterCopyIdleState::kName);
}

void Monster::Dead() {
    Creature::Dead();
    // The dead state is entered before OnDie, so listeners of the death message find the switch
    // already requested.
    if (StateMachine* sm = stateMachine()) sm->TryEnter("CreatureDeadState");
    OnDie();
}

void Monster::Init(GameScene* scene, float size, int hp, int atk, float speed, const std::vector<int>& skillIDs, int e) {
    // The state classes must be registered before Reload below is given their names.
    RegisterMonsterStates();
    Creature::Init(scene, size);
    exp = e;
    SetSpeed(speed);
    SetAtk(atk);
    SetHP(hp);
    SetMaxHP(hp);
    Forward({-1.0f, 0.0f, 0.0f});
    SetColliderLayer(static_cast<int>(ObjectGroup::Monster));
    engine::Random& rnd = engine::Random::Global();
    // Shifts the spawn point by up to half a unit in x and z, so monsters created at one position
    // do not stand inside each other.
    const float r1 = rnd.Range(-0.5f, 0.5f);
    const float r2 = rnd.Range(-0.5f, 0.5f);
    transform().SetPosition(transform().position() + engine::Vector3{r1, 0.0f, r2});
    LoadSkills(skillIDs);
    auto* dungeon = dynamic_cast<MonsterDungeon*>(scene);
    const bool story = dungeon && dungeon->dungeonKind() == MonsterDungeon::Kind::Story;
    auto& names = monsterState();
    // A main scene writes MonsterIdleState here and any other scene MonsterCopyIdleState. Skipping
    // this would give a dungeon monster the idle state left by an earlier main scene monster.
    names[0].assign(GetIdleState());
    // A story dungeon starts its monsters in the wait state, but the idle state is still in the
    // list for when they are woken.
    if (StateMachine* sm = stateMachine()) sm->Reload(names, story ? MonsterWaitState::kName : GetIdleState());
}

engine::Vector3 Monster::ScreenPos() const {
    engine::Camera* cam = CameraControl::HasInstance() ? CameraControl::Instance().Main() : nullptr;
    const engine::Vector3 p = Root()->position();
    // Without a camera the world position is returned unconverted.
    return cam ? cam->WorldToScreenPoint(p) : p;
}

void Monster::OnDie() {
    GameScene* scene = gameScene();
    if (auto* main = dynamic_cast<MainScene*>(scene)) {
        // These values go out unchanged when there is no fight control, so a death without a drop
        // carries id -1 and count 0.
        int id = -1, num = 0;
        if (FightControl* fc = main->fightControl()) fc->GetMonsterDrop(id, num);
        // The values are read by position, and std::any_cast needs the exact stored type, so
        // changing the order or turning an int into a bool here breaks the listeners.
        MsgCenter::Instance().SendMsg(MsgType::MonsterDead, {std::any(ScreenPos()), std::any(exp), std::any(0), std::any(id),
                                                            std::any(num), std::any(false), std::any(false)});
        MsgCenter::Instance().SendMsg(MsgType::TaskEvent, {std::any(TaskType::KillEnime)});
    } else if (auto* dungeon = dynamic_cast<MonsterDungeon*>(scene)) {
        int id = -1, num = 0;
        dungeon->GetMonsterDrop(id, num);
        MsgCenter::Instance().SendMsg(MsgType::CopyMonsterDead, {std::any(ScreenPos()), std::any(exp), std::any(0),
                                                                std::any(id), std::any(num), std::any(true)});
    }
}

void Monster::Win() {
    // Leaving Alive comes first: from here on CanBeAttacked is false and OnInjured drops every
    // hit, so a monster walking home pays no reward through them.
    state = State::Finish;
    UnloadSkills();
    if (StateMachine* sm = stateMachine()) sm->TryEnter(MonsterFinishState::kName);
}

void Boss::Init(GameScene* scene, float size, int hp, int atk, float speed, const std::vector<int>& skillIDs, int e) {
    Monster::Init(scene, size, hp, atk, speed, skillIDs, e);
    // Looks the source up only when none is set yet, which keeps one that was assigned or carried
    // over by cloning.
    if (!audio) audio = GetComponentInChildren<engine::AudioSource>(true);
}

void Boss::OnDie() {
    // The sound plays in every kind of scene, even where no reward follows. Monster::OnDie is not
    // called, so each death sends one reward message at most.
    if (engine::AudioSource* a = audio.Get()) a->Play();
    GameScene* scene = gameScene();
    if (auto* main = dynamic_cast<MainScene*>(scene)) {
        FightControl* fc = main->fightControl();
        // Without a fight control the drop id is 0 here, not the -1 an ordinary monster sends.
        const int id = fc ? fc->GetBossDrop() : 0;
        PlayerData& pd = PlayerData::Instance();
        // The level is raised before the messages go out, so a listener that reads it sees the new
        // value, for example 5 after beating the boss at 4.
        pd.SetChallengeBossLevel(pd.GetChallengeBossLevel() + 1);
        MsgCenter::Instance().SendMsg(MsgType::MonsterDead, {std::any(ScreenPos()), std::any(exp), std::any(0), std::any(id),
                                                            std::any(1), std::any(true), std::any(true)});
        MsgCenter::Instance().SendMsg(MsgType::TaskEvent, {std::any(TaskType::KillBoss)});
    } else if (auto* dungeon = dynamic_cast<MonsterDungeon*>(scene);
               dungeon && dungeon->dungeonKind() == MonsterDungeon::Kind::LimitTime) {
        int id = -1, num = 0;
        dungeon->GetMonsterDrop(id, num);
        MsgCenter::Instance().SendMsg(MsgType::CopyMonsterDead, {std::any(ScreenPos()), std::any(exp), std::any(0),
                                                                std::any(id), std::any(num), std::any(true),
                                                                std::any(false)});
    }
}

void Boss::OnCloned(const engine::CloneMap& map) {
    Monster::OnCloned(map);
    // Translates the reference through the clone map so that the copy plays its own source and not
    // the original's.
    audio = map.Map(audio);
}

Monster* CreateMonster(GameScene* scene, int monsterId, int exp, int atk, int maxHp, float speed, engine::Vector3 position) {
    const DezureduzE::MonsterCfg* cfg = GameDataHelp::Instance().GetMonsterConfig(monsterId);
    if (!cfg) {
        Log::Error("怪物配置不存在: " + std::to_string(monsterId));
        return nullptr;
    }
    // The model must exist before Spawn asks for the same resource name.
    BattleScenes::EnsureFighterModel(cfg->res(), cfg->type() == 1);
    CreatureManager& cm = CreatureManager::Instance();
    Monster* m = cfg->type() == 1 ? static_cast<Monster*>(cm.Spawn<Boss>(scene, cfg->res(), position))
                                  : cm.Spawn<Monster>(scene, cfg->res(), position);
    if (!m) return nullptr;
    BattleScenes::AddNamePlate(m->gameObject(), cfg->res(), cfg->type() == 1);
    std::vector<int> skills(cfg->skillIDs().begin(), cfg->skillIDs().end());
    // Size and skills come from the row, the fighting numbers from the caller. Init takes hp, atk,
    // speed and exp in a different order from this function, and the compiler would not notice
    // swapped ints. The call is virtual, so a boss also finds its audio source.
    m->Init(scene, cfg->size(), maxHp, atk, speed, skills, exp);
    // Registered last, so the manager never holds a monster that has not been initialised.
    cm.Register(m);
    return m;
}

void RegisterMonsterStates() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCreatureStates();
    engine::TypeRegistry::Register<MonsterIdleState, State>("MonsterIdleState");
    // Needed although the initial name list lacks it, because Init can write this name into slot
    // 0.
    engine::TypeRegistry::Register<MonsterCopyIdleState, State>("MonsterCopyIdleState");
    engine::TypeRegistry::Register<MonsterAttackState, State>("MonsterAttackState");
    engine::TypeRegistry::Register<MonsterFinishState, State>("MonsterFinishState");
    engine::TypeRegistry::Register<MonsterWaitState, State>("MonsterWaitState");
}
