#pragma once
// Shared by the mine's tests: tables of lines, levels, miners and bonds written in code, the
// mine's templates registered, and a line manager built on a fresh save.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "mine/FetterLine.h"
#include "mine/LineManager.h"
#include "mine/MineTemplates.h"
#include "mine/ProduceLine.h"
#include "TestSupport.h"
#include "player/PlayerTestWorld.h"

namespace minetest {

struct Level {
    double gold = 10;
    int ad = 0;
    int diamond = 0;
    int gateLine = 0;
    double output = 5;
    int maxNum = 1;
    float cd = 2.0f;
    int miner = 1;
};

class MineWorld : public ptest::PlayerWorld {
protected:
    void SetUp() override {
        ptest::PlayerWorld::SetUp();
        // The tables are written in code; skeleton timings and scripts are the shipped ones.
        const auto shipped = mktest::BinaryDir() / "assets";
        std::filesystem::create_directories(dir.path() / "assets");
        for (const char* folder : {"skeletons", "mine"})
            std::filesystem::copy(shipped / folder, dir.path() / "assets" / folder, std::filesystem::copy_options::recursive);
        tables.Add("MinerCfg", {1, 1, {{"res", std::string("Prefabs/Miner/Miner_01")}, {"speed", 2.0}, {"life", 2}, {"workSpeed", 1.0}}});
        tables.Add("TalkConfig", {1, 1, {{"tips", std::string("hi")}}});
        tables.Add("TalkConfig", {2, 1, {{"tips", std::string("ho")}}});
        MineTemplates::Register();
    }

    // Line id with `levels` levels; level n is level(n).
    void AddLine(int id, int levels, const std::function<Level(int)>& level = {}, double unlockGold = 100) {
        char res[40];
        std::snprintf(res, sizeof res, "Prefabs/Line/Line_%02d", id);
        tables.Add("ProduceLineCfg", {id, 1, {{"unlockLV", 1}, {"unlockBattleLV", 1}, {"unlockGold", unlockGold},
                                             {"unlockDiamod", 50}, {"unlockAd", 2}, {"summoner", id}, {"res", std::string(res)}}});
        for (int lv = 1; lv <= levels; ++lv) {
            const Level l = level ? level(lv) : Level{};
            tables.Add("SummonerCfg", {static_cast<int>(tables.Of("SummonerCfg").size()) + 1, id,
                                       {{"lv", lv}, {"upgradeGold", l.gold}, {"upgradeAd", l.ad}, {"upgradeDiamod", l.diamond},
                                        {"upgradeLine", l.gateLine}, {"cd", static_cast<double>(l.cd)}, {"maxNum", l.maxNum},
                                        {"minerID", l.miner}, {"minerOutput", l.output}}});
        }
    }
    // Bond id over lines first..last with one record per entry of lvs.
    void AddFetter(int id, int first, int last, std::vector<int> lvs, int outTime = 10, int diamonds = 4) {
        char res[40];
        std::snprintf(res, sizeof res, "Prefabs/Fetter/Fetter_%02d", id);
        tables.Add("FetterLineConfig", {id, 1, {{"initialLine", first}, {"topLine", last}, {"res", std::string(res)}, {"fetterAttCfg", id}}});
        for (int lv : lvs)
            tables.Add("FetterAttCfg", {static_cast<int>(tables.Of("FetterAttCfg").size()) + 1, id,
                                        {{"lv", lv}, {"buffId", 1}, {"diamodOutTime", outTime}, {"diamodNum", diamonds}, {"speedUp", 0.5}}});
    }

    // A manager over lines begin..end and bonds fbegin..fend, set up (not begun).
    LineManager& Build(int begin = 1, int end = 30, int fbegin = 1, int fend = 10) {
        engine::GameObject* go = engine::GameObject::Create("Mine");
        LineManager* m = go->AddComponent<LineManager>();
        m->m_lineBeginID = begin;
        m->m_lineEndID = end;
        m->m_fetterBeginID = fbegin;
        m->m_fetterEndID = fend;
        m->onUnlock = [this](int n) { unlocks.push_back(n); };
        m->Init(nullptr);
        return *m;
    }

    std::vector<int> unlocks;
};

} // namespace minetest
