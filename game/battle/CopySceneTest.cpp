// The dungeon scenes' refusal of bad data at Begin: a missing record, group, start point, wave
// interval or hero is logged and the run does not start (nothing created, the scene paused), so
// the loading routine takes the player straight back.
#include <gtest/gtest.h>

#include "battle/BattleWorldTestSupport.h"
#include "battle/CopyScene.h"

namespace {

class CopySceneTest : public battleworld::BattleWorld {
protected:
    template <class Scene>
    Scene& Make(int starts) {
        engine::GameObject* root = engine::GameObject::Create("Dungeon");
        root->SetActive(false);
        auto* s = root->AddComponent<Scene>();
        for (int i = 0; i < starts; ++i) {
            engine::GameObject* p = engine::GameObject::Create("P", &root->transform());
            s->m_heroPos.emplace_back(&p->transform());
            s->m_monsterPos.emplace_back(&p->transform());
        }
        root->SetActive(true);
        s->Init("Dungeon", engine::Scene{});
        return *s;
    }
};

TEST_F(CopySceneTest, BadDataIsRefusedAtBeginAndNothingStarts) {
    Open();
    // Group 1 exists (the fixture's), group 9 does not.
    tables.Add("PlotdungeonConfig", {1, 1, {{"time", 60}, {"monsterGroup", std::vector<std::int32_t>{1, 2}}}});
    tables.Add("PlotdungeonConfig", {2, 1, {{"time", 60}, {"monsterGroup", std::vector<std::int32_t>{1, 9}}}});
    tables.Add("LimitedDungeonConfig", {1, 1, {{"time", 60}, {"monsterGroup", std::vector<std::int32_t>{1, 2}},
                                               {"groupInterval", std::vector<float>{5.0f}}}});
    struct Case {
        const char* what;
        bool plot;
        int id;
        int starts;
        std::vector<int> heroes;
    } cases[] = {
        {"no such record", true, 7, 2, {1}},
        {"no such group", true, 2, 2, {1}},
        {"fewer start points than groups", true, 1, 1, {1}},
        {"fewer intervals than waves", false, 1, 2, {1}},
        {"no hero on the line-up", true, 1, 2, {0, 0}},
        {"a hero on a slot without a start point", true, 1, 2, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        CopyScene& s = c.plot ? static_cast<CopyScene&>(Make<StoryScene>(c.starts)) : Make<LimitTimeScene>(c.starts);
        s.SetSceneData(c.id, c.heroes);
        s.Begin();
        EXPECT_TRUE(s.broken()) << c.what;
        EXPECT_TRUE(s.isPause()) << c.what;
        EXPECT_TRUE(s.creatures().empty()) << c.what;
        Frames(2);
        EXPECT_TRUE(s.creatures().empty()) << c.what;
    }
}

}  // namespace
