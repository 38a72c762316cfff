/*
 * Checks the shipped content against what the skill code expects of it. Three tests sweep whole
 * sets: the packed skill templates, the fighters' skeleton timings and the models named by the
 * config tables. The last one plays a shipped skill from start to end. The sweeps put the path or
 * model name into their messages, so a failure points at the content to look at.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "ActionTestSupport.h"
#include "data/ConfigMgr.h"
#include "engine/anim/AnimTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "data/ConfigRecords.h"
#include "engine/anim/SkeletonData.h"
#include "engine/io/Resources.h"
#include "skills/MainSkill.h"
#include "skills/SkillTemplates.h"

namespace {

using namespace actiontest;
namespace fs = std::filesystem;

class SkillActionsTest : public ActionTest {
protected:
    // These tests are about the shipped content: the build's assets.
    void SetUp() override {
        // The root is set after the base SetUp, so it replaces any root chosen there.
        ActionTest::SetUp();
        engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    }
    // The files of a packed content folder, by resource path without extension.
    static std::vector<std::string> Packed(const std::string& folder) {
        // A missing folder gives an empty list, which the callers' ASSERT_FALSE turns into a
        // failure instead of a sweep over nothing. Subfolders are included: skills/a/b.json under
        // the root becomes "skills/a/b". Directory iteration has no fixed order, hence the sort.
        std::vector<std::string> out;
        fs::path dir = engine::Resources::root() / folder;
        if (!fs::is_directory(dir)) return out;
        for (const auto& f : fs::recursive_directory_iterator(dir))
            if (f.is_regular_file() && f.path().extension() == ".json")
                out.push_back(fs::relative(f.path(), engine::Resources::root()).replace_extension().generic_string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(SkillActionsTest, EveryShippedSkillTemplateBuildsWithoutAFault) {
    auto files = Packed("skills");
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        // The skill engine's own samples are made of its test actions.
        if (engine::Resources::FileName(path).starts_with("sample_")) continue;
        auto doc = engine::Resources::LoadJson(path);
        ASSERT_TRUE(doc) << path;
        auto* root = engine::GameObject::Create("tpl");
        // A fresh list for each template, so a fault is reported under the path that caused it. A
        // non-null result is not enough: the list must be empty too.
        std::vector<std::string> faults;
        EXPECT_NE(Skill::SkillTemplates::Build(*root, *doc, path, &faults), nullptr) << path;
        EXPECT_TRUE(faults.empty()) << path << ": " << (faults.empty() ? "" : faults[0]);
    }
}

TEST_F(SkillActionsTest, EverySkeletonTimingHasWhatFightsPlay) {
    auto files = Packed("skeletons");
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        // Fighters' timings are named after their models (capitalised); the mine's workers,
        // in lower case, have animations of their own.
        const std::string_view file = engine::Resources::FileName(path);
        if (file.empty() || file[0] < 'A' || file[0] > 'Z') continue;
        // Loads by bare file name, as the fighters do, and not by the resource path.
        auto data = engine::SkeletonData::Load(engine::Resources::FileName(path));
        ASSERT_TRUE(data) << path;
        for (const char* name : {"idle", "move", "attack", "skill", "hit", "die"}) {
            const engine::SkeletonAnimationData* a = data->FindAnimation(name);
            // An assert, because the next line reads through the pointer; the later lookups of
            // idle and move rely on it too.
            ASSERT_NE(a, nullptr) << path << " " << name;
            EXPECT_GT(a->duration, 0.0f) << path << " " << name;
        }
        EXPECT_TRUE(data->FindAnimation("idle")->loop) << path;
        EXPECT_TRUE(data->FindAnimation("move")->loop) << path;
        // The skills answer "effects" of their animation, before it ends.
        for (const char* name : {"attack", "skill"}) {
            const engine::SkeletonAnimationData* a = data->FindAnimation(name);
            bool effects = false;
            // Strictly before the end: with a duration of 1.0, an event at 0.9 counts and one at
            // 1.0 does not.
            for (const auto& e : a->events) effects = effects || (e.name == "effects" && e.time < a->duration);
            EXPECT_TRUE(effects) << path << " " << name;
        }
    }
}

TEST_F(SkillActionsTest, EveryModelTheTablesNameIsAFighterModel) {
    // Model components are made by class name.
    engine::RenderTypes::Register();
    engine::PhysicsTypes::Register();
    engine::AnimTypes::Register();
    DezureduzE::ConfigMgr tables;
    // A set, so a model shared by several rows is built once. A monster row names one model, a
    // hero row can name several.
    std::set<std::string> models;
    for (const auto& m : tables.GetAllConfig<DezureduzE::MonsterCfg>()) models.insert(std::string(m.res()));
    for (const auto& h : tables.GetAllConfig<DezureduzE::HeroConfig>())
        for (const auto& res : h.res()) models.insert(std::string(res));
    // Keeps the loop below from passing on empty or barely filled tables.
    ASSERT_GE(models.size(), 50u);
    for (const std::string& res : models) {
        engine::GameObject* go = engine::Templates::Instantiate(res);
        ASSERT_NE(go, nullptr) << res;
        engine::Transform& t = go->transform();
        // These nodes are looked up by exact path, so renaming or moving one inside a model fails
        // here.
        EXPECT_NE(t.Find("hit"), nullptr) << res;
        EXPECT_NE(t.Find("root/shoot"), nullptr) << res;
        EXPECT_NE(t.Find("root/hud"), nullptr) << res;
        EXPECT_NE(go->GetComponentInChildren<engine::BoxCollider>(true), nullptr) << res;
        auto* skeleton = go->GetComponentInChildren<engine::SkeletonAnimation>(true);
        ASSERT_NE(skeleton, nullptr) << res;
        // Initialize comes before valid() so that the skeleton's data has been asked for by then.
        skeleton->Initialize();
        EXPECT_TRUE(skeleton->valid()) << res;
        // Destroyed at once, so the models do not pile up in the scene across the loop.
        engine::Object::DestroyImmediate(go);
    }
}

// Follows one cast through the real template and skeleton timing: the animation's event has to
// release the shot, the shot has to reach the target, and both the skill and its sub-skill have to
// end by themselves.
TEST_F(SkillActionsTest, AShippedVolleyPlaysTheAttackShootsAndHitsOnce) {
    Fighter* archer = MakeFighter("archer", ObjectGroup::Hero, {0, 0, 0});
    auto* skeleton = archer->gameObject().AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonDataPath("Hero_02_S1");
    archer->ani = skeleton;
    Fighter* target = MakeFighter("target", ObjectGroup::Monster, {3, 0, 0});
    // The row stands in for the config table. Its atk of 5 is the value expected in the recorded
    // hit, and its cd of 5.0 is why the skill is still not ready at the end.
    const auto* row = Row({{"id", 1}, {"res", std::string("Skills/volley")}, {"atk", 5}, {"atkSpeed", 1.0f}, {"cd", 5.0f},
                           {"speed", 6.0f}, {"num", 1}});
    // Id 1 gives the row above and other ids give null, so the test does not depend on the shipped
    // tables.
    Skill::SkillManager::SetConfigSource([row](int id) { return id == 1 ? row : nullptr; });
    Skill::MainSkill* skill = Skill::SkillManager::Instance().CreateMainSkill(1, archer);
    ASSERT_NE(skill, nullptr);
    // The limits are wide enough to hold the archer at x = 0 and the target at x = 3.
    skill->sceneLimitX = {-10, 10};
    skill->sceneLimitY = {-10, 10};
    skill->sceneLimitZ = {-10, 10};
    Frames(1);
    skill->ResetCD();
    ASSERT_TRUE(skill->IsReady());
    skill->Play(target);
    EXPECT_TRUE(skill->IsPlaying());
    Frames(60);
    // An assert, since the next line reads hits[0]; a size of 2 would mean that the same shot hit
    // twice.
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0].atk, 5);
    EXPECT_FALSE(skill->IsPlaying());  // ended at the attack's end
    EXPECT_FALSE(skill->IsReady());    // cooling down
    EXPECT_EQ(Skill::SkillManager::Instance().SubSkillsOut(), 0u);  // the arrow is back in its pool
    EXPECT_TRUE(errors.empty()) << errors[0];
}

}  // namespace
