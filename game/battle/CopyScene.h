#pragma once
// The dungeon scenes, loaded beside the paused main scenes: the plot dungeon "StoryScene", whose
// monster groups sleep along the lane until the heroes reach their trigger lines, and the
// limited-time dungeon "LimitTimeScene", whose groups come as timed waves (at once when the last
// wave is cleared). The player's chosen heroes march towards the hero end point; the camera
// follows them forward only. Every killed monster may drop an item, granted at its kill and
// recorded for the settlement. A run ends won when no monster is left, lost when no hero is left
// or the time is up (the limited dungeon has one outcome); the end shows the settlement, whose
// closing returns to the main scene once.
//
// Bad data (a missing record, group, start point or wave interval) is refused at Begin: the
// scene logs it and the run goes straight back to the main scene.
//
// Scene values (content/scenes/<Name>.json, section "CopyScene"): cameraPos [x, y, z],
// cameraOffset, cameraRange [min x, max x], fightRange [min x, max x], fightRect
// [x, z, width, depth], ground [x, y, z], heroPos [[x, y, z], ...] (one per line-up slot),
// monsterPos [[x, y, z], ...] (one per group; the limited scene reuses its last), heroEnd,
// monsterEnd [x, y, z], background [x, y, z], backgroundSize [w, h], triggerOffset (plot only).
#include <string>
#include <utility>
#include <vector>

#include "battle/Monster.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/bus/MsgCenter.h"
#include "framework/scene/GameScene.h"

namespace engine {
class SpriteRenderer;
}
namespace DezureduzE {
class PlotdungeonConfig;
class LimitedDungeonConfig;
}  // namespace DezureduzE
class CopyHero;
class Creature;

class CopyScene : public GameScene, public MonsterDungeon {
public:
    // What both kinds read of their dungeon record.
    struct Data {
        int id = 0;
        std::string scenebg;
        int time = 0;
        std::vector<int> monsterGroup;
        std::vector<float> groupInterval;  // limited only
        float factorHp = 1.0f;
        float factorAttack = 1.0f;
        int monsterDropProbability = -1;
        std::vector<int> monsterDropID, monsterDropNum, monsterDropProb;
    };

    // Set in the scene.
    engine::Ref<engine::Transform> m_monsterEnd;
    engine::Ref<engine::Transform> m_heroEnd;
    engine::Ref<engine::SpriteRenderer> m_bg;
    engine::Vector3 m_cameraPos;
    float m_cameraOffset = 0.0f;
    std::vector<engine::Ref<engine::Transform>> m_heroPos;
    std::vector<engine::Ref<engine::Transform>> m_monsterPos;
    engine::Vector2 m_fightRange{-1000.0f, 1000.0f};
    engine::Vector2 m_cameraRange{-1000.0f, 1000.0f};

    engine::Vector3 heroEndPos() const;
    engine::Vector3 monsterEndPos() const;
    engine::Vector3 MonsterEndPos() const override { return monsterEndPos(); }
    float residueTime() const { return static_cast<float>(m_data.time) - m_time; }
    float elapsed() const { return m_time; }
    const Data& data() const { return m_data; }
    const std::vector<int>& heroIDs() const { return m_heroIDs; }
    // Item id -> total count dropped this run, in the order the ids first dropped.
    const std::vector<std::pair<int, int>>& itemRecord() const { return m_itemRecord; }
    const std::vector<engine::Ref<Creature>>& creatures() const { return m_creatures; }
    // Begin refused the data; the loading routine goes back to the main scene.
    bool broken() const { return m_broken; }
    bool ended() const { return m_ended; }

    // Stores the record of that id (none: Begin refuses) and the hero ids.
    virtual void SetSceneData(int id, std::vector<int> heroIDs) = 0;
    // The last added dungeon hero of that id, or null.
    CopyHero* FindHero(int heroID) const;
    void GetMonsterDrop(int& id, int& num) override;
    void Begin() override;
    void Dispose() override;

    // The loading routine of either kind: load, set the data, begin, show, hand over the panels.
    static engine::Routine LoadProc(std::string sceneName, int id, std::vector<int> heroIDs);

protected:
    CopyScene() = default;
    CopyScene(const CopyScene&) = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

    // The whole record check; false (logged) when a look-up the run makes would fail.
    virtual bool Validate() const;
    void CreateHeros();
    // The monsters of group groupId in formation around start; appended to out when given.
    void CreateGroup(int groupId, engine::Vector3 start, std::vector<engine::Ref<Creature>>* out);
    Creature* CreateMonster(int monsterId, engine::Vector3 pos);
    // Walks the creature list last to first: drops the destroyed, updates the rest, counts.
    void WalkCreatures(int& heroes, int& monsters, float& minX, float& maxX);
    void MoveCamera(float minX, float maxX);
    // Pause, clear, analytics (won: none for the plot scene), hide the HUD, show the settlement.
    void Finish(bool reportLost);
    virtual void OnEnd() = 0;
    virtual void ClearExtra() {}
    virtual void ReportLost() const = 0;

    void OnEndCopyScene(MsgType type, const MsgArgs& args);
    void OnExitCopyScene(MsgType type, const MsgArgs& args);
    void OnDropItem(MsgType type, const MsgArgs& args);

    Data m_data;
    bool m_hasData = false;
    std::vector<int> m_heroIDs;
    engine::Vector3 m_cameraLastPos;
    float m_time = 0.0f;
    std::vector<engine::Ref<Creature>> m_creatures;
    std::vector<std::pair<int, int>> m_itemRecord;
    bool m_broken = false;
    bool m_ended = false;
    bool m_left = false;
};

class StoryScene : public CopyScene {
public:
    static constexpr const char* kName = "StoryScene";

    struct Trigger {
        std::vector<engine::Ref<Creature>> creatures;
        float triggerPos = 0.0f;
        bool isTrigger = false;
        // Fires once when pos passes the line: every creature of the group wakes.
        void Check(float pos);
    };

    StoryScene() = default;
    StoryScene(const StoryScene&) = default;

    float m_triggerOffset = -2.0f;
    const DezureduzE::PlotdungeonConfig* m_cfg = nullptr;

    Kind dungeonKind() const override { return Kind::Story; }
    const std::vector<Trigger>& triggers() const { return m_triggers; }
    void SetSceneData(int id, std::vector<int> heroIDs) override;
    void Begin() override;
    void OnVisible() override;
    void OnUpdate() override;
    void End(bool win);

protected:
    bool Validate() const override;
    void OnEnd() override { End(false); }
    void ClearExtra() override { m_triggers.clear(); }
    void ReportLost() const override;

private:
    std::vector<Trigger> m_triggers;
};

class LimitTimeScene : public CopyScene {
public:
    static constexpr const char* kName = "LimitTimeScene";

    LimitTimeScene() = default;
    LimitTimeScene(const LimitTimeScene&) = default;

    const DezureduzE::LimitedDungeonConfig* m_cfg = nullptr;
    float m_monsterCreateTime = 0.0f;
    int m_monsterGroup = 0;

    Kind dungeonKind() const override { return Kind::LimitTime; }
    void SetSceneData(int id, std::vector<int> heroIDs) override;
    void Begin() override;
    void OnVisible() override;
    void OnUpdate() override;
    void End();
    // The analytics head of a limited dungeon id (empty for ids past 3).
    static std::string Head(int id);

protected:
    bool Validate() const override;
    void OnEnd() override { End(); }
    void ReportLost() const override;
};

namespace CopyScenes {
// Registers both scene builders and installs their loading routines in the battle world;
// idempotent.
void Register();
}  // namespace CopyScenes
