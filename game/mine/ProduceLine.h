#pragma once
// One storey of the mine: a strip with a station whose miners dig and deliver gold. Keeps the
// line's state and level, applies the unlock and upgrade rules and computes the output.
#include <cstdint>

#include "data/ConfigRecords.h"
#include "data/MinerData.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/bus/MsgCenter.h"
#include "mine/BaseLine.h"
#include "mine/MineTurbo.h"

class BaseSummoner;
class FetterLine;

class ProduceLine : public BaseLine {
public:
    enum class State { Stop = 0, Run = 1, WaitRevive = 2, Unlock = 3 };
    enum class HandleType { Gold = 0, Diamond = 1, AD = 2 };

    ProduceLine() = default;
    ProduceLine(const ProduceLine& o);

    // Scene data.
    engine::Ref<engine::SpriteRenderer> lockOre;
    engine::Ref<engine::SpriteRenderer> background;
    BaseSummoner* summoner = nullptr;  // on a child of this line

    float Hight() const override;
    int LineID() const { return lineID; }
    int Summonerlevel() const { return summonerlevel; }
    int SummonerMaxlevel() const { return summonerMaxlevel; }
    State currentState() const { return state_; }
    const DezureduzE::SummonerCfg* SummonerCfg() const { return cfg; }
    const ::MinerData& MinerData() const { return minerData; }
    float FetterMineTurbo() const { return fetterMineTurbo_; }
    void SetFetterMineTurbo(float v) { fetterMineTurbo_ = v; }
    FetterLine* Fetter() const { return fetter; }

    void SetLineID(int id);
    void SetFetterLine(FetterLine* f) { fetter = f; }
    void ForbidClick(bool forbid) override;
    void Init(MainScene* scene, LineManager* manager) override;
    void Begin();
    void OpenLine();
    void CloseLine();
    void Dead();
    void WaitLock();
    void Revive();
    bool CanUnlockLine(HandleType type) const;
    void UnlockLine(HandleType type);
    bool CanUpgradeLine(HandleType type) const;
    void UpgradeLine(HandleType type);
    // Every frame while the line runs.
    void OnUpdate();

    // What the upgrade buttons of the current level offer: one per cost above 0; `follow` is
    // the kind whose button tracks the balance (the last one present), or none.
    struct UpgradeButtons {
        bool gold = false, diamond = false, ad = false, maxLevel = false, gated = false;
        int follow = -1;  // a HandleType, -1 when no button shows
    };
    UpgradeButtons GetUpgradeButtons() const;

    // Output formulas: with the modifiers in force, or with the given ones.
    static float MinerMoveSpeed(const ::MinerData& d) { return MinerMoveSpeed(d, MineTurbo::Current()); }
    static float MinerWorkSpeed(const ::MinerData& d) { return MinerWorkSpeed(d, MineTurbo::Current()); }
    static double MinerOutput(const ::MinerData& d, float mineTurbo) { return MinerOutput(d, mineTurbo, MineTurbo::Current()); }
    static double GetLineOutput(const ::MinerData& d, const DezureduzE::SummonerCfg* c, float mineTurbo) {
        return GetLineOutput(d, c, mineTurbo, MineTurbo::Current());
    }
    static float MinerMoveSpeed(const ::MinerData& d, const MineTurbo& t);
    static float MinerWorkSpeed(const ::MinerData& d, const MineTurbo& t);
    static double MinerOutput(const ::MinerData& d, float mineTurbo, const MineTurbo& t);
    // Seconds of one delivery round of a miner; <= 0 when the data make no sense.
    static float Cycle(const ::MinerData& d, const MineTurbo& t);
    static double GetLineOutput(const ::MinerData& d, const DezureduzE::SummonerCfg* c, float mineTurbo, const MineTurbo& t);
    double GetLineOutput() const { return GetLineOutput(minerData, cfg, fetterMineTurbo_); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void OnLevelMessage(MsgType type, const MsgArgs& args);
    void OnPropertyMessage(MsgType type, const MsgArgs& args);
    void ListenLevels(bool on);
    void SetGray(bool gray);
    void Reload();

    float fetterMineTurbo_ = 0.0f;
    State state_ = State::Stop;
    int lineID = 0;
    FetterLine* fetter = nullptr;  // a sibling in the same stack, set by the manager
    int summonerlevel = 1;
    int summonerMaxlevel = 0;
    const DezureduzE::SummonerCfg* cfg = nullptr;
    ::MinerData minerData;
    bool listeningLevels_ = false;
};
