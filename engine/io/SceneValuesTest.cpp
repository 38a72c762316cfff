// Scenes read their designer values from the asset root.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "TestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"

using namespace engine;

namespace {

// The builders registered below write their results into locals of the test, and the expectations
// read them once LoadScene has returned.
class SceneValuesTest : public mktest::EngineTest {};

TEST_F(SceneValuesTest, BuilderReadsDesignerValuesFromTheAssetRoot) {
    mktest::TempDir dir;
    std::filesystem::create_directories(dir.path() / "scenes");
    std::ofstream(dir.path() / "scenes" / "Tuned.json") << R"({"camera": {"size": 9.5}, "slots": [[1, 2], [3, 4]]})";
    std::ofstream(dir.path() / "scenes" / "Broken.json") << "{ not json";
    // The asset root is shared by the whole process, so each test saves it and puts it back before
    // its temporary folder goes.
    auto oldRoot = Resources::root();
    Resources::SetRoot(dir.path());
    float size = 0.0f;
    size_t slots = 0;
    SceneManager::Register("Tuned", [&](Scene s) {
        size = s.values()["camera"]["size"].get<float>();
        slots = s.values()["slots"].size();
    });
    // Both flags start false, so they turn true only if the builder ran and saw empty values.
    bool brokenEmpty = false, plainEmpty = false;
    SceneManager::Register("Broken", [&](Scene s) { brokenEmpty = s.values().empty(); });
    // No Plain.json is written: a scene without a file also gets empty values, but adds no error,
    // which the count of one below relies on.
    SceneManager::Register("Plain", [&](Scene s) { plainEmpty = s.values().empty(); });
    SceneManager::LoadScene("Tuned");
    SceneManager::LoadScene("Broken");
    SceneManager::LoadScene("Plain");
    Resources::SetRoot(oldRoot);
    EXPECT_FLOAT_EQ(size, 9.5f);
    EXPECT_EQ(slots, 2u);
    EXPECT_TRUE(brokenEmpty);
    EXPECT_TRUE(plainEmpty);
    ASSERT_EQ(errors.size(), 1u);  // the broken file, with its path
    EXPECT_NE(errors[0].find("scenes/Broken"), std::string::npos);
}

TEST_F(SceneValuesTest, DeeplyNestedValuesAreRefusedAndTheSceneStillLoads) {
    mktest::TempDir dir;
    std::filesystem::create_directories(dir.path() / "scenes");
    // The depth sits under an ordinary "camera" key, so the top level of the file looks normal and
    // only its inside is refused.
    std::ofstream(dir.path() / "scenes" / "Deep.json") << "{\"camera\": " + mktest::DeepJson() + "}";
    auto oldRoot = Resources::root();
    Resources::SetRoot(dir.path());
    bool built = false, empty = false;
    SceneManager::Register("Deep", [&](Scene s) {
        built = true;
        empty = s.values().empty();
    });
    SceneManager::LoadScene("Deep");
    Resources::SetRoot(oldRoot);
    EXPECT_TRUE(built);
    EXPECT_TRUE(empty);
    // ASSERT stops the test here when the list is empty; the next lines index errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("scenes/Deep"), std::string::npos);
    EXPECT_NE(errors[0].find("nested deeper than"), std::string::npos);
}

}  // namespace
