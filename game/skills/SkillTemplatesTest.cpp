/*
 * Checks the template builder on small inline documents and then on the JSON files in the content
 * folder. The first fixture calls Build directly and compares the component, the returned errors
 * and the captured log. The second puts a hero, a castle and a monster in a world, casts each
 * template in the folder and records the effects and sounds requested through hooks. Both fixtures
 * register the test actions, reset the resource root and empty the shared error capture before a
 * test, because that state outlives a single test.
 */
#include "skills/SkillTemplates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "skills/ActionTestSupport.h"
#include "skills/MainSkill.h"
#include "data/ConfigTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/io/Templates.h"
#include "skills/SkillActions.h"
#include "skills/SkillTestSupport.h"

namespace {

using nlohmann::json;
using ::testing::Contains;
using ::testing::HasSubstr;

class SkillTemplatesTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Makes names such as "Tests.Probe" and "Tests.CreateSub" known to the type registry;
        // without it the documents below would yield unknown action classes.
        skilltest::RegisterTestActions();
        // The shipped templates (another test may have pointed the root elsewhere).
        engine::Resources::SetRoot(engine::Resources::DefaultRoot());
        // Comes last, so that lines logged during set-up do not count against the test.
        datatest::ErrorCapture::Get().Clear();
    }
    // Builds on a new object each time, so components from earlier documents cannot mix with this
    // one. The returned pointer belongs to that object.
    Skill::Skill* Build(const json& doc, std::vector<std::string>& errs) {
        return Skill::SkillTemplates::Build(*engine::GameObject::Create("t"), doc, "skills/bad.json", &errs);
    }
};

TEST_F(SkillTemplatesTest, ReadsEveryPartOfATemplate) {
    // The probe is named once as "Tests.Probe" and once as "Probe", so both the full and the short
    // class name are covered. The second animation event sets only an empty action list, to show
    // its other defaults.
    json doc = json::parse(R"({
        "class": "MainSkill", "finishDestory": false, "isAtkZero": true, "battlefieldSelect": "HorizontalWithRandom",
        "activeEvent": [{"time": 0.25, "ations": [{"type": "Tests.Probe", "tag": "a", "finishOnUpdate": true}]}],
        "animaEvent": [{"aniName": null, "eventName": "finish", "canRepeat": true,
                        "ations": [{"type": "Probe", "tag": "b"}, {"type": "Tests.CreateSub", "subSkill": "Skills/sample_bolt"}]},
                       {"ations": []}]
    })");
    std::vector<std::string> errs;
    auto* main = dynamic_cast<Skill::MainSkill*>(Build(doc, errs));
    ASSERT_NE(main, nullptr);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errs.empty()) << errs.front();
    EXPECT_FALSE(main->enabled()) << "steps only once used";
    EXPECT_FALSE(main->finishDestory);
    EXPECT_TRUE(main->isAtkZero);
    EXPECT_EQ(main->battlefieldSelect, Skill::MainSkill::BattlefieldSelect::HorizontalWithRandom);
    ASSERT_EQ(main->activeEvent.size(), 1u);
    // Exact comparison works because 0.25 has an exact binary form.
    EXPECT_EQ(main->activeEvent[0].time, 0.25f);
    // A cast to a reference throws on the wrong type, and at(0) throws on an empty list, so either
    // ends the test with a failure instead of reading a bad object.
    auto& probe = dynamic_cast<skilltest::Probe&>(*main->activeEvent[0].ations.at(0));
    EXPECT_EQ(probe.tag, "a");
    EXPECT_TRUE(probe.finishOnUpdate);
    ASSERT_EQ(main->animaEvent.size(), 2u);
    EXPECT_EQ(main->animaEvent[0].aniName, "") << "null is the empty name";
    EXPECT_EQ(main->animaEvent[0].eventName, "finish");
    EXPECT_TRUE(main->animaEvent[0].canRepeat);
    ASSERT_EQ(main->animaEvent[0].ations.size(), 2u);
    EXPECT_EQ(dynamic_cast<skilltest::CreateSub&>(*main->animaEvent[0].ations[1]).subSkill.path, "Skills/sample_bolt");
    EXPECT_EQ(main->animaEvent[1].aniName, "attack") << "defaults stay";
    EXPECT_EQ(main->animaEvent[1].eventName, "effects");

    std::vector<std::string> plainErrs;
    // An empty object is a valid template: without a class it gives a plain Skill.
    Skill::Skill* plain = Build(json::object(), plainErrs);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<Skill::MainSkill*>(plain), nullptr);
    EXPECT_TRUE(plain->finishDestory) << "a sub-skill goes back to its pool by default";
}

TEST_F(SkillTemplatesTest, FaultsNameTheFileAndTheFieldAndKeepWhatIsSound) {
    // Each document has one fault. The expected text is a part of the message, so the cases can
    // leave out the file name or the "(got ...)" ending.
    struct Case {
        const char* doc;
        const char* error;
    } cases[] = {
        {R"({"class": "Spell"})", "skills/bad.json: class: must be \"Skill\" or \"MainSkill\""},
        {R"({"speed": 3})", "skills/bad.json: speed: unknown field"},
        {R"({"isAtkZero": true})", "skills/bad.json: isAtkZero: only a MainSkill has this field"},
        {R"({"class": "MainSkill", "finishDestory": true})", "finishDestory: a castable skill keeps finishDestory false"},
        {R"({"class": "MainSkill", "battlefieldSelect": "Diagonal"})", "battlefieldSelect: must be AttackedNode"},
        {R"({"finishDestory": 1})", "finishDestory: must be true or false"},
        {R"({"activeEvent": {"time": 1}})", "activeEvent: must be a list of events"},
        {R"({"activeEvent": [3]})", "activeEvent[0]: an event must be an object"},
        {R"({"activeEvent": [{"time": "soon"}]})", "activeEvent[0].time: must be a number"},
        {R"({"animaEvent": [{"aniName": "a", "when": 1}]})", "animaEvent[0].when: unknown event field"},
        {R"({"animaEvent": [{"aniName": 4}]})", "animaEvent[0].aniName: must be a text"},
        {R"({"activeEvent": [{"ations": {}}]})", "activeEvent[0].ations: must be a list of actions"},
        {R"({"activeEvent": [{"ations": [{"tag": "x"}]}]})", "activeEvent[0].ations[0]: an action needs its class name"},
        {R"({"activeEvent": [{"ations": [{"type": "Nope"}]}]})", "activeEvent[0].ations[0]: unknown action class 'Nope'"},
        {R"({"activeEvent": [{"ations": [{"type": "Skill.ActiveEvent"}]}]})", "is no action class"},
        {R"({"activeEvent": [{"ations": [{"type": "Tests.Probe", "tagg": "x"}]}]})",
         "activeEvent[0].ations[0].tagg: 'Tests.Probe' has no such field"},
        {R"({"activeEvent": [{"ations": [{"type": "Tests.Probe", "tag": 5}]}]})",
         "activeEvent[0].ations[0].tag: value does not fit"},
        {R"({"animaEvent": [{"ations": [{"type": "Tests.CreateSub", "subSkill": "Skills/missing"}]}]})",
         "animaEvent[0].ations[0].subSkill: no template at 'Skills/missing'"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errs;
        // None of these faults may cost the skill itself; only a document that is not an object
        // does, as checked further down.
        EXPECT_NE(Build(json::parse(c.doc), errs), nullptr) << c.doc;
        EXPECT_THAT(errs, Contains(HasSubstr(c.error))) << c.doc;
    }
    // The capture is not cleared inside the loop, so the line from the {"speed": 3} case is still
    // there.
    EXPECT_THAT(datatest::ErrorCapture::Get().Lines(), Contains(HasSubstr("skills/bad.json: speed: unknown field")))
        << "faults reach the game log";

    std::vector<std::string> errs;
    EXPECT_EQ(Build(json::array(), errs), nullptr);
    EXPECT_THAT(errs, Contains(HasSubstr("skills/bad.json: a skill template must be a JSON object")));

    // Emptied because the next check counts the errors exactly.
    errs.clear();
    // The unknown class drops the first action and "bogus" is refused on the second, which makes
    // two errors and one remaining action. Keys are visited in sorted order, so "bogus" comes
    // before "tag": finding "kept" shows that reading goes on after a refused field.
    Skill::Skill* partial = Build(json::parse(R"({"activeEvent": [{"time": 1, "ations": [
        {"type": "Nope"}, {"type": "Tests.Probe", "tag": "kept", "bogus": 1}]}]})"),
                                  errs);
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(errs.size(), 2u);
    ASSERT_EQ(partial->activeEvent.at(0).ations.size(), 1u);
    EXPECT_EQ(dynamic_cast<skilltest::Probe&>(*partial->activeEvent[0].ations[0]).tag, "kept");
}

TEST_F(SkillTemplatesTest, EveryShippedTemplateLoadsCleanly) {
    // Shipped templates name the game's own action classes, so these must be registered before the
    // first file is instantiated.
    Skill::SkillActions::Register();  // the game's actions beside the test ones
    std::filesystem::path folder = engine::Resources::root() / "skills";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int loaded = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // Other files in the folder are passed over. The resource path is the file name without
        // its extension.
        if (file.path().extension() != ".json") continue;
        std::string path = "skills/" + file.path().stem().string();
        // Cleared for each file, so a logged error is blamed on the template that caused it.
        datatest::ErrorCapture::Get().Clear();
        engine::GameObject* go = engine::Templates::Instantiate(path);
        // A failed ASSERT leaves the whole test, so the files after this one are not tried.
        ASSERT_NE(go, nullptr) << path;
        auto* skill = go->GetComponent<Skill::Skill>();
        ASSERT_NE(skill, nullptr) << path;
        EXPECT_TRUE(datatest::ErrorCapture::Get().Lines().empty())
            << path << ": " << datatest::ErrorCapture::Get().Lines().front();
        // The same rule Build enforces: a castable skill stays with its owner between casts.
        if (dynamic_cast<Skill::MainSkill*>(skill)) {
            EXPECT_FALSE(skill->finishDestory) << path;
        }
        ++loaded;
    }
    // Keeps the test from passing when the folder holds no templates.
    EXPECT_GE(loaded, 2);
}

// Every shipped template cast once on a small world: an owner (a fighter on the shipped hero model
// for the creatures' skills, a castle for the castle's, the towers', the swipe's and the offers')
// and a monster in front of it. Each cast ends, and every effect and sound it asks for exists.
class ShippedCastTest : public actiontest::ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        skilltest::RegisterTestActions();
        // The fighter model's components are made by class name.
        engine::RenderTypes::Register();
        engine::PhysicsTypes::Register();
        engine::AnimTypes::Register();
        engine::Resources::SetRoot(engine::Resources::DefaultRoot());
        datatest::ErrorCapture::Get().Clear();
        auto& h = Skill::ActionWorld::hooks();
        // Only the path is recorded; position, rotation and the other arguments are dropped.
        // Nothing is spawned or played by these hooks.
        h.effect = [this](std::string_view path, engine::Vector3, engine::Vector3, float, engine::Transform*, float) {
            effects.emplace_back(path);
        };
        h.sound = [this](std::string_view clip) { sounds.emplace_back(clip); };
    }
    // Collected over all casts of the test and looked up at the end, once for each request.
    std::vector<std::string> effects, sounds;
};

// Goes by the start of the file name, so a new castle-side template needs one of these prefixes or
// it will be cast by the hero.
bool CastleOwned(const std::string& name) {
    for (const char* p : {"castle_", "tower_", "offer_", "swipe"})
        if (name.starts_with(p)) return true;
    return false;
}

TEST_F(ShippedCastTest, EveryTemplateCastsOnceAndEnds) {
    using actiontest::Fighter;
    engine::GameObject* model = engine::Templates::Instantiate("Prefabs/Hero/Hero_01_S1", engine::Vector3::zero,
                                                               engine::Quaternion::identity);
    ASSERT_NE(model, nullptr);
    // The group number doubles as the layer. The collider may sit on a child object with a layer
    // of its own, so that one is set separately below.
    model->SetLayer(static_cast<int>(ObjectGroup::Hero));
    auto* hero = model->AddComponent<Fighter>();
    hero->group = ObjectGroup::Hero;
    hero->boxCollider = model->GetComponentInChildren<engine::BoxCollider>();
    ASSERT_TRUE(hero->boxCollider);
    hero->boxCollider.Get()->gameObject().SetLayer(static_cast<int>(ObjectGroup::Hero));
    hero->ani = model->GetComponentInChildren<engine::SkeletonAnimation>();
    ASSERT_TRUE(hero->ani);
    actiontest::Castle* castle = actiontest::MakeCastle({0, 0, 0});
    Fighter* monster = actiontest::MakeFighter("monster", ObjectGroup::Monster, {1, 0, 0});
    // 1 << 30 is 1073741824, which still fits a 32-bit int. Health is not restored between casts,
    // so it has to last for the whole run.
    monster->hp = 1 << 30;
    hero->hp = 1 << 30;
    castle->hp = 1 << 30;
    // Hits on anyone: the boss's fury and the castle repair land on their owner.
    auto hitsSoFar = [&] { return monster->hits.size() + hero->hits.size() + static_cast<std::size_t>((1 << 30) - castle->hp); };
    // Lets actions that ask the world for the castle find the one made above.
    Skill::ActionWorld::hooks().castle = [castle] { return castle; };

    std::filesystem::path folder = engine::Resources::root() / "skills";
    int cast = 0;
    Frames(1);  // a skill with its cooldown reset is ready once time has begun
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        const std::string name = file.path().stem().string();
        const std::string path = "Skills/" + name;
        // Adds the template path to any failure reported in this round, including the ASSERTs
        // without a message.
        SCOPED_TRACE(path);
        // One row of plain numbers serves all templates; only res changes with the file.
        const DezureduzE::SkillConfig* cfg = Row({{"id", 1}, {"atk", 10}, {"atkSpeed", 1.0f}, {"cd", 1.0f},
                                                   {"rangLength", 30.0f}, {"rangWidth", 6.0f}, {"speed", 5.0f},
                                                   {"num", 3}, {"res", path}});
        ASSERT_NE(cfg, nullptr);
        BaseObject* owner = CastleOwned(name) ? static_cast<BaseObject*>(castle) : hero;
        engine::GameObject* go = engine::Templates::Instantiate(path);
        ASSERT_NE(go, nullptr);
        auto* skill = go->GetComponent<Skill::Skill>();
        ASSERT_NE(skill, nullptr);
        // Taken before the cast starts, so hits dealt during Play or Use count as well.
        const std::size_t hitsBefore = hitsSoFar();
        // The battlefield's bounds, as the skill manager copies them from the scene.
        skill->sceneLimitX = {-20.0f, 40.0f};
        skill->sceneLimitY = {-10.0f, 20.0f};
        skill->sceneLimitZ = {-10.0f, 10.0f};
        if (auto* main = dynamic_cast<Skill::MainSkill*>(skill)) {
            // Init binds the config and owner, then the cooldown is reset so that Play can start
            // at once. The check after it catches a cast that was refused, which the wait loop
            // below would otherwise take for one that had ended.
            main->Init(cfg, owner);
            main->ResetCD();
            main->Play(monster);
            EXPECT_TRUE(main->IsPlaying());
        } else {
            // A sub-skill or a buff skill, as its creator hands it over.
            skill->Cfg = cfg;
            skill->Owner = owner;
            skill->Speed = cfg->speed();
            skill->SelectObject = monster;
            skill->SelectPos = monster->AttackedPos();
            skill->SetAtk(10);
            skill->Use();
        }
        // A skill with finishDestory set may be gone once it ends, so the raw pointer must not be
        // used after this point. The Ref then reads as none.
        engine::Ref<Skill::Skill> ref(skill);
        // Stops early when the skill ends or disappears, and after 300 frames at the latest.
        for (int i = 0; i < 300 && ref && ref->IsExecute(); ++i) Frames(1);
        // A skill that no longer exists counts as ended.
        EXPECT_FALSE(ref && ref->IsExecute()) << "still running after 10 s";
        // All but the swipe (its hits are the finger's) and the test samples deal damage.
        if (name != "swipe" && !name.starts_with("sample_")) {
            EXPECT_GT(hitsSoFar(), hitsBefore);
        }
        // A skill that keeps itself after the cast is removed here, so it does not stay in the
        // world while the next template is cast.
        if (ref && !ref->finishDestory) engine::Object::DestroyImmediate(&ref->gameObject());
        ++cast;
    }
    // A lower bound, so adding templates needs no change here, while removing some may require
    // lowering it.
    EXPECT_GE(cast, 148);
    // Checked after the loop, so a failure names the missing effect or sound but not the template
    // that asked for it.
    for (const auto& e : effects) EXPECT_TRUE(engine::Templates::Exists(e)) << "no effect " << e;
    for (const auto& s : sounds) EXPECT_NE(engine::AudioClip::Load(s), nullptr) << "no sound " << s;
    // The capture was last cleared in SetUp, so this covers the hero prefab and all the casts
    // together.
    EXPECT_TRUE(datatest::ErrorCapture::Get().Lines().empty()) << datatest::ErrorCapture::Get().Lines().front();
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
