#pragma once
// A bond over a run of neighbouring lines. It gains a level whenever all its lines reach the
// level its next record asks for; while its last line runs and it has a level, it boosts its
// lines, adds a game-wide modifier and fills a diamond timer that the player collects.
#include <string>
#include <vector>

#include "data/ConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"
#include "mine/BaseLine.h"

class ProduceLine;

class FetterLine : public BaseLine {
public:
    FetterLine() = default;
    FetterLine(const FetterLine& o) : BaseLine(o), hight(o.hight), mask(o.mask), effect(o.effect) {}

    // Scene data.
    float hight = 1.0f;
    engine::Ref<engine::GameObject> mask;    // shown while inactive
    engine::Ref<engine::GameObject> effect;  // shown when the diamonds are ready

    float Hight() const override { return hight; }
    void SetProduceLineData(std::vector<ProduceLine*> group, int id);
    void Init(MainScene* scene, LineManager* manager) override;
    void ForbidClick(bool forbid) override { clickable_ = !forbid; }

    void OnLineRun();
    void OnLineStop();
    void OnLineUpgrade();
    void OnRevive();
    void SaveTime();

    int GetDiamodoOutPut() const;
    int GetCollectDiamod() const;
    static int GetDiamodNum(int diamond);
    void OnGetDiamodBtn();

    int FetterID() const { return fetterID; }
    int Level() const { return level; }
    bool Active() const { return active; }
    float Time() const { return time; }
    bool CanCollect() const { return buttonReady_; }
    bool Clickable() const { return clickable_; }
    const std::string& DiamondTimeText() const { return diamondTime_; }
    // The panel's texts: the bond's requirement, its attribute and its gold bonus.
    const std::string& FetterInfo() const { return fetterInfo_; }
    const std::string& BuffInfo() const { return buffInfo_; }
    const std::string& GoldInfo() const { return goldInfo_; }
    static std::string GetBuffName(int id);
    static std::string GetBuffInfo(int id);
    float SliderValue() const { return slider_; }
    const std::vector<ProduceLine*>& Group() const { return group; }

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    const DezureduzE::FetterAttCfg* Record(int lv) const;  // level lv (from 1), or null
    void SetFetterState(bool active);
    void SetFetterAtt();
    void ClearFetterAtt();
    void FetterUpgrade();
    void SetCurrentInfo();
    void OnMessage(MsgType type, const MsgArgs& args);

    int fetterID = 0;
    std::vector<ProduceLine*> group;  // lines of the same stack, in id order
    const DezureduzE::FetterLineConfig* fetterCfg = nullptr;
    int lastTime = -1;
    int maxLevel = 0;
    float time = 0.0f;
    int level = 0;
    bool active = false;
    bool buttonReady_ = false;
    bool clickable_ = false;
    float slider_ = 0.0f;
    std::string diamondTime_;
    std::string diamondNum_;
    std::string fetterInfo_, buffInfo_, goldInfo_;
};
