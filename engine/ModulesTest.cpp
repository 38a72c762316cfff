// The modules joined to a program: world components of every module built from a data template
// by class and field names.
#include <gtest/gtest.h>

#include <array>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "engine/Modules.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

class ModulesTest : public mktest::EngineTest {};

TEST_F(ModulesTest, TemplatesSetTheFieldsOfWorldComponents) {
    InstallModules();
    // Templates are built after the second call, so the checks below also cover types that were
    // registered twice.
    InstallModules();  // twice is harmless
    GameObject* go = Templates::BuildFromJson(nlohmann::json::parse(R"({
        "name": "Orc", "layer": 11, "position": [4, 0, 0],
        "components": [
          {"type": "BoxCollider", "fields": {"center": [0, 1, 0], "size": [1, 2, 1]}},
          {"type": "SpriteRenderer", "fields": {"sprite": "Battle/Orc", "sortingOrder": 3, "color": [1, 0, 0, 1]}},
          {"type": "SkeletonAnimation", "fields": {"startingAnimation": "idle", "loop": true, "timeScale": 2}}]})"));
    ASSERT_NE(go, nullptr);
    auto* box = go->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), Vector3(1, 2, 1));
    std::array<Collider*, 4> buf{};
    // The object stands at x = 4 and the box is 2 high around y = 1, so it reaches from y = 0 to 2
    // and holds the probe at 1.9. Without the "center" field it would end at y = 1 and be missed.
    // The mask 1 << 11 matches the template's layer 11.
    ASSERT_EQ(Physics::OverlapBox({4, 1.9f, 0}, {0.1f, 0.1f, 0.1f}, buf, 1 << 11), 1);
    auto* sprite = go->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite(), "Battle/Orc");
    EXPECT_EQ(sprite->sortingOrder(), 3);
    // The four numbers are read as red, green, blue and alpha.
    EXPECT_EQ(sprite->color(), Color::red);
    auto* skel = go->GetComponent<SkeletonAnimation>();
    ASSERT_NE(skel, nullptr);
    EXPECT_TRUE(skel->loop());
    // The template gives the integer 2, which has to arrive in a float field.
    EXPECT_FLOAT_EQ(skel->timeScale(), 2.0f);
    // Each module's own creatable types.
    for (const char* name : {"ParticleSystem", "Camera", "PolygonCollider2D", "AudioSource", "Animator", "PlayableDirector"}) {
        const TypeInfo* info = TypeRegistry::Find(name);
        // An assertion rather than an expectation, because the next check dereferences info.
        ASSERT_NE(info, nullptr) << name;
        EXPECT_TRUE(info->canCreate()) << name;
    }
}

}  // namespace
