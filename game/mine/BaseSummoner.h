/*
 * Holds the state a station shares with its miners and the steps its line drives. Public refs and
 * the script are scene data, which cloning has to retarget; the protected part is filled by Init
 * and Begin and used by Running. A subclass that overrides a step calls the base version first, as
 * CommonSummoner does, because the base keeps the miner list and visibility current.
 */
#pragma once
// A line's station: spawns the miners, runs them every frame and pays their deliveries. The
// miners call back into it from their scripts.
#include <string>
#include <vector>

#include "data/ConfigRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "mine/ActionConfig.h"

class Miner;
class ProduceLine;
// A declaration is enough for AddMiner's by-value parameter here; code that calls it needs the
// full type.
struct MinerData;

class BaseSummoner : public engine::Behaviour {
public:
    BaseSummoner() = default;
    // Copies refs as they stand; OnCloned then retargets them and drops the running miners.
    BaseSummoner(const BaseSummoner&) = default;

    // Logs every delivery and ore (scripted runs); off, so a frame of the mine formats nothing.
    static inline bool trace = false;

    // Scene data.
    engine::Ref<engine::SpriteRenderer> background;
    // Where the boost effect sits and what it is attached to; when empty, the station's own
    // position is used.
    engine::Ref<engine::Transform> turbo;
    engine::Ref<engine::Transform> goldEffect;
    std::string goldPath = "Prefabs/machine/P_Effect_LineGlod_01";
    ActionConfig minreCfg;
    // Shown by Begin and hidden by Clear.
    std::vector<engine::Ref<engine::GameObject>> hideGroup;

    bool Digging() const { return digging_; }
    void SetDigging(bool v) { digging_ = v; }
    const ActionConfig& MinreCfg() const { return minreCfg; }
    const std::vector<engine::Ref<Miner>>& Miners() const { return miners; }
    bool IsVisible() const { return isVisible; }
    int LineID() const { return lineID; }
    ProduceLine* Line() const { return produceLine; }

    virtual void Init(int line, ProduceLine* line_);
    virtual void Begin(const DezureduzE::SummonerCfg* cfg, int level);
    virtual void UpdateProperty(const DezureduzE::SummonerCfg* cfg, int level);
    virtual void Running();
    virtual void Clear();
    virtual void OnAddOre(Miner* miner);

    void AddGold(Miner* miner);
    void AddGold(Miner* miner, engine::Transform* pos);
    void AddTalk(Miner* miner, engine::Transform* pos);
    Miner* AddMiner(MinerData data, engine::Transform* root);
    void RemoveMiner(Miner* miner);
    void ShowHideGroup(bool show);
    void TurboDiaplay(bool show);
    void CreateSummoner(engine::Transform* ignored);

protected:
    bool SeenByCamera() const;
    void OnCloned(const engine::CloneMap& map) override;

    bool digging_ = false;
    int lineID = 0;
    // Refreshed at the start of Running, so between calls it holds the last frame's answer.
    bool isVisible = false;
    int summonerlevel = 0;
    // Not owned. Null until Begin or UpdateProperty, and CommonSummoner spawns nothing while it
    // is.
    const DezureduzE::SummonerCfg* cfg = nullptr;
    ProduceLine* produceLine = nullptr;  // the line owns its station
    // Set exactly while this station has a boost effect out of the pool.
    engine::Ref<engine::GameObject> turboEffect;
    std::vector<engine::Ref<Miner>> miners;  // pooled objects, ours while listed
};

// Keeps the station filled up to the record's maxNum, one miner per cooldown.
class CommonSummoner : public BaseSummoner {
public:
    // Used in turn; with none, no miner is created.
    std::vector<engine::Ref<engine::Transform>> bornPos;
    std::vector<std::string> skins;

    void Begin(const DezureduzE::SummonerCfg* cfg, int level) override;
    void Running() override;
    void CreateMiner();

protected:
    void OnCloned(const engine::CloneMap& map) override;
    // Engine time after which the next miner may appear.
    float nextCreateTime = 0.0f;
};
