/*
 * Drives real stations frame by frame with small JSON scripts and checks what their miners do:
 * rejected scripts, spawning, walking, queueing behind a digger, bullets in flight and mushroom
 * payouts. MinerTest builds a lone station through Station and advances it with Run, while
 * MushroomTest sets up whole lines under a LineManager. The expected numbers rest on frames of
 * 1/30 s.
 */
#include "mine/Miner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/GameDataHelp.h"
#include "mine/MineTestSupport.h"
#include "mine/SummonerKinds.h"

namespace {

// A station on its own (no line), driven frame by frame.
class MinerTest : public minetest::MineWorld {
protected:
    // The level allows three miners, born 0.1 s apart; the spawn test counts on both.
    void SetUp() override {
        minetest::MineWorld::SetUp();
        AddLine(1, 1, [](int) { return minetest::Level{10, 0, 0, 0, 5, 3, 0.1f}; });
        Start();
    }
    // Builds the station in the order it needs: the birth points and the child far, at x 10, exist
    // before Init and Begin, because scripts refer to far by name. No line stands behind it, hence
    // the null.
    template <class T = CommonSummoner>
    T& Station(const std::string& script) {
        engine::GameObject* go = engine::GameObject::Create("Station");
        T* s = go->template AddComponent<T>();
        for (const char* name : {"bornPos0", "bornPos1"})
            s->bornPos.emplace_back(&engine::GameObject::Create(name, &go->transform())->transform());
        engine::GameObject* far = engine::GameObject::Create("far", &go->transform());
        far->transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
        s->minreCfg = ActionConfig::FromJson(nlohmann::json::parse(script), "test");
        s->Init(1, nullptr);
        s->Begin(GameDataHelp::Instance().GetSummonerConfig(1, 1), 1);
        return *s;
    }
    void Run(BaseSummoner& s, int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            s.Running();
        }
    }
};

// The cases are an unknown action, a target left out, a target that names nothing, a list of names
// that is empty once split, and a script without a list. Sixty frames are 2 s, many spawn periods
// of 0.1 s, so an error repeated per attempt would show in the count.
TEST_F(MinerTest, ABadScriptIsReportedOnceAndSpawnsNobody) {
    const char* scripts[] = {
        R"({"list": [{"activeName": "Dance"}]})",
        R"({"list": [{"activeName": "MoveToTarget", "parameters": [{"name": "moveAni", "string": "walk"}, {"name": "speed", "float": 1}]}]})",
        R"({"list": [{"activeName": "MoveToTarget", "parameters": [{"name": "target", "transform": "nowhere"}, {"name": "moveAni", "string": "walk"}, {"name": "speed", "float": 1}]}]})",
        R"({"list": [{"activeName": "MinerRandomMoveToTarget", "parameters": [{"name": "target", "transform": "far"}, {"name": "aniControl", "float": 1}, {"name": "moveAni", "string": "#"}]}]})",
        R"({"nolist": 1})",
    };
    for (const char* script : scripts) {
        datatest::ErrorCapture::Get().Clear();
        CommonSummoner& s = Station(script);
        Run(s, 60);
        EXPECT_TRUE(s.Miners().empty()) << script;
        EXPECT_EQ(Errors().size(), 1u) << script;
        engine::Object::DestroyImmediate(&s.gameObject());
    }
}

// At 1/30 s a frame, speed 600 makes a step of 20 over a distance of 10 or 11; unclamped, a miner
// would end up far beyond the target.
TEST_F(MinerTest, MinersSpawnOneCdApartAlternateBirthPointsAndWalkWithoutOvershooting) {
    // A fast walk: one frame's step is far longer than the arrival window.
    CommonSummoner& s = Station(R"({"list": [
        {"activeName": "MoveToTarget", "parameters": [{"name": "target", "transform": "far"}, {"name": "moveAni", "string": "walk"}, {"name": "speed", "float": 600}]},
        {"activeName": "WaitAction"}]})");
    s.bornPos[1]->SetLocalPosition({-1.0f, 0.0f, 0.0f});
    Run(s, 1);
    ASSERT_EQ(s.Miners().size(), 1u);
    Run(s, 4);  // 0.1 s apart: a little over three frames
    ASSERT_EQ(s.Miners().size(), 2u);
    // Born in the last of those frames, it has not walked yet and still stands on its birth point.
    EXPECT_FLOAT_EQ(s.Miners()[1]->transform().position().x, -1.0f);
    Run(s, 30);
    EXPECT_EQ(s.Miners().size(), 3u);
    for (const auto& m : s.Miners()) {
        EXPECT_FLOAT_EQ(m->transform().position().x, 10.0f);
        EXPECT_GE(m->CurIndex(), 0);
    }
}

TEST_F(MinerTest, WhileOneMinerDigsEveryQueueWalkerOfTheStationWaits) {
    CommonSummoner& s = Station(R"({"list": [
        {"activeName": "QueueMoveToTarget", "parameters": [{"name": "target", "transform": "far"}, {"name": "aniControl", "float": 1},
                                                             {"name": "moveAni", "string": "walk"}, {"name": "interval", "float": 0.5}]},
        {"activeName": "Working", "parameters": [{"name": "aniName", "string": "dig"}]}]})");
    // The first miner gets to the heap and digs for its whole dig time (the miner table: 1 s).
    s.bornPos[0]->SetLocalPosition({9.95f, 0.0f, 0.0f});
    // The first miner starts 0.05 from the target, inside the 0.1 arrival window, so it is soon
    // digging; six frames also give the second one time to be born.
    Run(s, 6);
    ASSERT_EQ(s.Miners().size(), 2u);
    ASSERT_TRUE(s.Digging());
    Miner* second = s.Miners()[1].Get();
    const float x = second->transform().position().x;
    // Sixteen frames in all are about 0.53 s, still within the 1 s dig.
    Run(s, 10);
    EXPECT_TRUE(s.Digging());
    EXPECT_FLOAT_EQ(second->transform().position().x, x);
    Run(s, 40);  // the dig is over: the walk goes on
    EXPECT_GT(second->transform().position().x, x);
}

TEST_F(MinerTest, ABulletFlyingBesideTheBossStillArrives) {
    BossSummoner& s = Station<BossSummoner>(R"({"list": [{"activeName": "WaitAction"}]})");
    engine::GameObject* hit = engine::GameObject::Create("hit", &s.transform());
    hit->transform().SetLocalPosition({3.0f, 5.0f, 0.0f});
    s.hit = &hit->transform();
    s.bulletRes = "Prefabs/machine/Bullet_01";
    engine::GameObject* shooter = engine::GameObject::Create("shooter");
    shooter->transform().SetPosition({3.0f, 0.0f, 0.0f});  // straight below: x never passes the boss
    Miner* m = shooter->AddComponent<Miner>();
    s.Shoot(m, 10.0f);
    s.Shoot(m, 10.0f);
    EXPECT_EQ(s.BulletCount(), 2u);
    // Five units at speed 10 take 0.5 s, or 15 frames, so 30 leave room for both bullets.
    Run(s, 30);
    EXPECT_EQ(s.BulletCount(), 0u);
}

}  // namespace

namespace {

class MushroomTest : public minetest::MineWorld {};

TEST_F(MushroomTest, EveryMushroomPaysOncePerInterval) {
    // Line 9 is a mushroom station; the lines before it have no miners, so all gold is its own.
    for (int id = 1; id <= 9; ++id) AddLine(id, 1, [id](int) { return minetest::Level{10, 0, 0, 0, 5, id == 9 ? 2 : 0, 0.1f}; });
    AddFetter(1, 1, 9, {5});
    PlayerData& pd = Start();
    pd.SetHighestUnlockLevel(9, false);
    LineManager& m = Build();
    m.Begin();
    auto* station = dynamic_cast<MushroomSummoner*>(m.GetLine(9)->summoner);
    ASSERT_NE(station, nullptr);
    EXPECT_FLOAT_EQ(station->Interval(), 2.0f);  // the miner's speed field, no boost
    EXPECT_EQ(station->TimerCount(), 2u);
    const double start = pd.GetGold2();
    for (int i = 0; i < 300; ++i) {  // 10 s
        Frames(1);
        m.OnUpdate();
    }
    // Two mushrooms, one payout of 5 each per 2 s.
    EXPECT_NEAR(pd.GetGold2() - start, 2 * 5 * 5, 10);
}

}  // namespace
