// A creature in a test scene casts a shipped template skill whenever it is ready; the skill hits
// its target at once and through a pooled sub-skill a moment later.
#include <gtest/gtest.h>

#include <vector>

#include "EngineTest.h"
#include "data/ConfigTestSupport.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/core/SceneManager.h"
#include "framework/scene/GameScene.h"
#include "skills/SkillTestSupport.h"

namespace {

class ArenaScene : public GameScene {};

// The caster's attack loop: cast whenever the skill is ready.
class Caster : public engine::Behaviour {
public:
    engine::Ref<skilltest::TestCreature> target;
    engine::Ref<Skill::MainSkill> skill;
    std::vector<float> casts;

protected:
    void Start() override { skill = Skill::SkillManager::Instance().CreateMainSkill(1, GetComponent<BaseObject>()); }
    void Update() override {
        Skill::MainSkill* s = skill.Get();
        if (s && s->IsReady()) {
            s->Play(target.Get());
            casts.push_back(engine::Time::time());
        }
    }
};

class SkillCastTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        skilltest::RegisterTestActions();
        // The shipped templates (another test may have pointed the root elsewhere).
        engine::Resources::SetRoot(engine::Resources::DefaultRoot());
        datatest::ErrorCapture::Get().Clear();
        rows.Add({{"id", 1}, {"atk", 30}, {"cd", 1.0f}, {"speed", 5.0f}, {"res", std::string("Skills/sample_strike")}})
            .Install();
        engine::SceneManager::Register("SkillArena", [this](engine::Scene) {
            auto* scene = engine::GameObject::Create("Arena")->AddComponent<ArenaScene>();
            target = skilltest::MakeCreature("Target", {3, 0, 0});
            target->SetGameScene(scene);
            auto* hero = skilltest::MakeCreature("Hero");
            hero->SetGameScene(scene);
            caster = hero->gameObject().AddComponent<Caster>();
            caster->target = target;
        });
        engine::SceneManager::LoadScene("SkillArena");
    }

    skilltest::SkillRows rows;
    engine::Ref<skilltest::TestCreature> target;
    engine::Ref<Caster> caster;
};

TEST_F(SkillCastTest, CastsOnItsCooldownAndHitsTheTarget) {
    Frames(100);  // 3.3 s
    ASSERT_TRUE(caster && target);
    const std::vector<float>& casts = caster->casts;
    ASSERT_GE(casts.size(), 2u);
    const float frame = 1.0f / 30;
    for (std::size_t i = 1; i < casts.size(); ++i) {
        // 0.5 s of cast, then strictly more than the 1 s cooldown.
        float gap = casts[i] - casts[i - 1];
        EXPECT_GT(gap, 1.5f) << i;
        EXPECT_LT(gap, 1.5f + 3 * frame) << i;
    }
    // Per cast: the strike at once (flag 0), the bolt 0.2 s later (flag 1), each with the
    // skill's damage.
    const auto& hits = target->hits;
    ASSERT_GE(hits.size(), 2 * (casts.size() - 1));
    for (std::size_t i = 0; i + 1 < hits.size(); i += 2) {
        EXPECT_EQ(hits[i].atk, 30);
        EXPECT_EQ(hits[i].flag, 0);
        EXPECT_EQ(hits[i + 1].atk, 30);
        EXPECT_EQ(hits[i + 1].flag, 1);
    }
    EXPECT_EQ(target->hp, 100 - 30 * static_cast<int>(hits.size()));
    EXPECT_EQ(Skill::SkillManager::Instance().PoolCount(), 1u);
    EXPECT_TRUE(datatest::ErrorCapture::Get().Lines().empty()) << datatest::ErrorCapture::Get().Lines().front();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SkillCastTest, ATargetGoneMidCastLeavesTheBoltHarmless) {
    ASSERT_TRUE(caster && target);
    // A new skill has its first cooldown from time 0 still to run.
    for (int i = 0; i < 60 && target->hits.empty(); ++i) Frames(1);
    ASSERT_EQ(target->hits.size(), 1u);
    engine::Object::DestroyImmediate(&target->gameObject());
    Frames(30);  // the bolt fires at a target that is gone; the cast still ends
    ASSERT_TRUE(caster->skill);
    EXPECT_FALSE(caster->skill->IsPlaying());
    EXPECT_EQ(Skill::SkillManager::Instance().SubSkillsOut(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
