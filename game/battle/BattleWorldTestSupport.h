/*
 * Builds a small game world in memory for main-scene tests. SetUp registers the states, models and
 * skill template and then fills the config tables; Open reads none of it from disk but wires a
 * live scene by hand and leaves its parts in scene, castle and fc. Tests adjust the tables with
 * Groups and CastleSkill, step the clock with Until or WaitFor, and inspect the outcome with
 * CountAlive and Where. The helpers that use fc need a call to Open first.
 */
#pragma once
// Shared by the main-scene tests: tables of castle levels, castle skills, monsters, groups and
// checkpoints written in code, one formation, a fresh save, and a main scene put together in
// code (castle, wave driver, no mine) the way the scene builder does it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/BattleScenes.h"
#include "battle/Battlefield.h"
#include "battle/BattlefieldSkillManager.h"
#include "battle/CreatureManager.h"
#include "battle/FightControl.h"
#include "battle/MainScene.h"
#include "battle/Monster.h"
#include "data/GameOtherConfig.h"
#include "data/GridData.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "mine/LineManager.h"
#include "player/PlayerTestWorld.h"
#include "skills/SkillManager.h"
#include "skills/SkillTemplates.h"
#include "skills/SkillTypes.h"

namespace battleworld {

// Hit points at castle level 1; SetUp multiplies them by the level, so levels 1 to 3 have 1000,
// 2000 and 3000.
inline constexpr int kCastleHp = 1000;
inline constexpr int kMonsterHp = 30;

class BattleWorld : public ptest::PlayerWorld {
protected:
    void SetUp() override {
        ptest::PlayerWorld::SetUp();
        // Skill types, monster states and models are registered by name, and the table rows below
        // refer to models and templates by such names, so all of this comes before a scene is
        // opened.
        Skill::SkillTypes::Register();
        RegisterMonsterStates();
        BattleScenes::RegisterModels();
        // A castable skill that ends at once: the tests look at cooldowns and casts, not at hits.
        engine::Templates::Register("Skills/t_castle", [](engine::GameObject& root) {
            Skill::SkillTemplates::Build(root,
                                         {{"class", "MainSkill"},
                                          {"finishDestory", false},
                                          {"activeEvent", {{{"time", 0.05}, {"ations", {{{"type", "Misc_FinishSkill"}}}}}}}},
                                         "Skills/t_castle");
        });
        for (int lv = 1; lv <= 3; ++lv)
            tables.Add("BattlefieldCfg", {lv, 1, {{"lv", lv}, {"hp", kCastleHp * lv}, {"res", std::string("Prefabs/Castle/Castle_01")},
                                                 {"die", std::string("Prefabs/Castle/CastleRuin_01")},
                                                 {"bgIcon", std::string("UI/bg")}, {"dieBgIcon", std::string("UI/bg_dead")}}});
        // Six hero positions: 1 to 3 are of type 1, and 4 to 6 of type 2.
        for (int i = 1; i <= 6; ++i) tables.Add("BattleFiledPosCfg", {i, 1, {{"type", i <= 3 ? 1 : 2}}});
        // Skills 1 to 3 share one template and a cooldown of 4 and differ in attack: 10, 20 and
        // 30.
        for (int id = 1; id <= 3; ++id)
            tables.Add("SkillConfig", {id, 1, {{"cd", 4.0}, {"atk", 10 * id}, {"rangLength", 3.0}, {"rangWidth", 1.0},
                                              {"num", 3}, {"res", std::string("Skills/t_castle")}}});
        tables.Add("MonsterCfg", {1, 1, {{"baseHP", kMonsterHp}, {"size", 1.0}, {"baseSpeed", 1.0}, {"baseAtk", 2}, {"type", 0},
                                         {"res", std::string("Prefabs/Monster/T_Monster")}}});
        // Row 2 is the boss that the ChallengeBossCfg rows name: same hit points as row 1, half
        // the speed, type 1.
        tables.Add("MonsterCfg", {2, 1, {{"baseHP", kMonsterHp}, {"size", 1.0}, {"baseSpeed", 0.5}, {"baseAtk", 2}, {"type", 1},
                                         {"res", std::string("Prefabs/Boss/T_Boss")}}});
        // Drop ids run from 77 at level 1 to 80 at level 4.
        for (int lv = 1; lv <= 4; ++lv) tables.Add("ChallengeBossCfg", {lv, 1, {{"bossID", 2}, {"bossDropID", 76 + lv}, {"level", lv}}});
        // The default wave set has three groups of 3, 2 and 4 monsters, nine in all; a test that
        // calls Groups again replaces it.
        Groups({3, 2, 4}, {2.0f, 10.0f, 10.0f});
    }

    // Checkpoint 1: one group of `counts[i]` monsters per entry, with these intervals.
    void Groups(std::vector<std::int32_t> counts, std::vector<float> intervals) {
        // Both tables are emptied first because the rows reuse ids from 1 on; the new set then
        // replaces the old one rather than adding to it.
        tables.Clear("MonsterCreateCfg");
        tables.Clear("CheckpointConfig");
        std::vector<std::int32_t> ids;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            // Group ids count from 1 while counts is indexed from 0, so counts[0] becomes row 1,
            // and the checkpoint lists the ids in that same order.
            const int id = static_cast<int>(i) + 1;
            tables.Add("MonsterCreateCfg", {id, 1, {{"monsterIds", std::vector<std::int32_t>{1}},
                                                    {"monsterNums", std::vector<std::int32_t>{counts[i]}},
                                                    {"speed", 0.0}, {"formationID", 1}}});
            ids.push_back(id);
        }
        // One more interval of 5 follows the given ones, so the defaults {2, 10, 10} are stored as
        // {2, 10, 10, 5}, one entry more than there are groups.
        intervals.push_back(5.0f);
        tables.Add("CheckpointConfig", {1, 1, {{"monsterGroup", ids}, {"groupInterval", intervals}, {"monsterDropProbability", 999},
                                               {"monsterDropID", std::vector<std::int32_t>{}},
                                               {"monsterDropNum", std::vector<std::int32_t>{}},
                                               {"monsterDropProb", std::vector<std::int32_t>{}}}});
    }
    // Castle skill type `type` with one record per level, unlocked at `unlockLV`, skills from firstSkill on.
    void CastleSkill(int type, int levels, int unlockLV, int firstSkill) {
        // Row ids continue from the current table size, so several calls can add types side by
        // side. CastleSkill(1, 3, 2, 1) on an empty table writes rows 1 to 3 with skills 1, 2 and
        // 3, and the next call starts at row 4. SetUp defines skills 1 to 3, so a higher skill id
        // needs its own SkillConfig row.
        for (int lv = 1; lv <= levels; ++lv)
            tables.Add("BattlefieldSkillConfig", {static_cast<int>(tables.Of("BattlefieldSkillConfig").size()) + 1, 1,
                                                  {{"type", type}, {"unlockLV", unlockLV}, {"skillID", firstSkill + lv - 1}}});
    }

    // A new save and a main scene on the tables, begun in the Normal state and made active.
    MainScene& Open(bool activate = true) {
        PlayerData& pd = Start();
        (void)pd;
        // Battlefield reads the delay before the ruin appears from this component, and the waves
        // refer to the formation stored here.
        auto* config = engine::GameObject::Create("GameOtherConfig")->AddComponent<GameOtherConfig>();
        GridData grid;
        grid.col = 4;
        grid.spacing = {1.2f, 1.0f};
        grid.pos = {0, 1, 2, 3, 4, 5, 6, 7};
        config->formation = {grid};
        config->castleDeadChangeInterval = 1.0f;

        engine::GameObject* root = engine::GameObject::Create("MainScene");
        // The root stays inactive until the whole tree is built and its references are set, so
        // that the components are switched on together by the SetActive(true) below.
        root->SetActive(false);
        scene = root->AddComponent<MainScene>();
        engine::GameObject* ground = engine::GameObject::Create("Ground", &root->transform());
        scene->m_ground = &ground->transform();
        // Spans x from -5 to 7 and z from -3 to 3, with the castle at x = -4 and the monsters'
        // start point at x = 4 inside it.
        scene->m_fightRect = {-5.0f, -3.0f, 12.0f, 6.0f};
        engine::GameObject* c = engine::GameObject::Create("Battlefield", &root->transform());
        c->transform().SetPosition({-4.0f, 0.0f, 0.0f});
        castle = c->AddComponent<Battlefield>();
        // Model root and freeze position are the same transform, so freezing does not move the
        // castle in these tests.
        castle->castleRoot = &c->transform();
        castle->freezePos = &c->transform();
        scene->m_battlefield = castle;
        engine::GameObject* w = engine::GameObject::Create("FightControl", &root->transform());
        fc = w->AddComponent<FightControl>();
        engine::GameObject* start = engine::GameObject::Create("startPoint", &w->transform());
        start->transform().SetPosition({4.0f, 0.0f, 0.0f});
        fc->startPoint = &start->transform();
        fc->fightRange = {-5.0f, 6.0f};
        scene->m_fightControl = fc;
        engine::GameObject::Create("BattlefieldSkillManager", &root->transform())->AddComponent<BattlefieldSkillManager>();
        LineManager* mine = engine::GameObject::Create("Mine", &root->transform())->AddComponent<LineManager>();
        mine->m_lineBeginID = 1;
        mine->m_lineEndID = 15;
        scene->m_lineManager = mine;
        root->SetActive(true);
        // Init comes before Begin, and the state is already Normal when the battle begins.
        scene->Init("T", engine::Scene{});
        scene->SetState(MainScene::State::Normal);
        scene->Begin();
        // With activate false the scene has begun but is not made the active one, which lets a
        // test do that step itself.
        if (activate) scene->SetActive();
        return *scene;
    }

    static float Now() { return engine::Time::time(); }
    // Frames until the game time passes t (1/30 s each).
    static void Until(float t) {
        while (Now() <= t) Frames(1);
    }
    // Frames until pred holds, at most `seconds` of game time; whether it came to hold.
    template <class Pred>
    static bool WaitFor(Pred pred, float seconds = 3.0f) {
        // The condition is tested before each frame, so one that already holds costs no frames. It
        // is evaluated once more at the end, which counts a success in the last frame; pred should
        // therefore have no side effects.
        const float end = Now() + seconds;
        while (!pred() && Now() < end) Frames(1);
        return pred();
    }
    // The damage is far above the 30 hit points of the table rows, and flag -2 marks a swipe.
    // Heroes in the same list are skipped by the cast to Monster.
    static void KillAll(FightControl& f) {
        for (const auto& ref : f.Creatures())
            if (auto* m = dynamic_cast<Monster*>(ref.Get()); m && m->state == Creature::State::Alive)
                m->OnInjured(1000000, -2);
    }
    // Monsters that have left the Alive state are not counted even while they are still listed,
    // and neither are heroes.
    int CountAlive() const {
        int n = 0;
        for (const auto& ref : fc->Creatures())
            if (auto* m = dynamic_cast<Monster*>(ref.Get()); m && m->state == Creature::State::Alive) ++n;
        return n;
    }
    // Indices in `heard` of the messages of that type, in order.
    std::vector<std::size_t> Where(MsgType type) const {
        // Positions in the log let a test compare the order of two message types: for HpChange,
        // BattlefieldDead, HpChange, asking for HpChange gives {0, 2}.
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < heard.size(); ++i)
            if (heard[i].type == type) at.push_back(i);
        return at;
    }

    // Null until Open sets them. They are plain pointers to components owned by their game
    // objects, and another Open overwrites them.
    MainScene* scene = nullptr;
    Battlefield* castle = nullptr;
    FightControl* fc = nullptr;
};

}  // namespace battleworld
