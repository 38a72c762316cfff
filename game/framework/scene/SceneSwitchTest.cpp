/*
 * Checks that the hierarchy walk lists a subtree depth first and ignores null.
 */
#include "framework/scene/SceneSwitch.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;
using DezureduzE::SceneSwitch;

using SceneSwitchTest = mktest::EngineTest;

TEST_F(SceneSwitchTest, GetAllGameObjectInChildWalksDepthFirst) {
    // root / a / b / target / b, root / c
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* b = GameObject::Create("b", &a->transform());
    GameObject* target = GameObject::Create("target", &b->transform());
    GameObject::Create("c", &root->transform());
    // Shares its name with an object higher up; the comparison is by transform address, so the two
    // stay distinct.
    GameObject* under = GameObject::Create("b", &target->transform());

    std::vector<Transform*> all;
    SceneSwitch::GetAllGameObjectInChild(all, &a->transform());
    EXPECT_EQ(all, (std::vector<Transform*>{&a->transform(), &b->transform(), &target->transform(), &under->transform()}));
    // The list still holds the first walk's four entries, so an unchanged size shows that null
    // neither appends nor clears.
    SceneSwitch::GetAllGameObjectInChild(all, nullptr);
    EXPECT_EQ(all.size(), 4u);
}
