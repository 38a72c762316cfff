/*
 * Registers a code-built hero template for a model path that has none yet, so that spawning by
 * that path finds one. The models share skeleton data and node layout and differ in their sprite.
 */
#include "battle/HeroModel.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace {

void BuildHero(engine::GameObject& root, const std::string& path) {
    auto* body = engine::GameObject::Create("body", &root.transform());
    auto* box = body->AddComponent<engine::BoxCollider>();
    // Height 1.6 around a centre of 0.8 puts the box from 0 to 1.6, matching the sprite, whose
    // pivot lies at its bottom edge.
    box->SetSize({0.8f, 1.6f, 0.6f});
    box->SetCenter({0.0f, 0.8f, 0.0f});
    auto* skel = body->AddComponent<engine::SkeletonAnimation>();
    skel->SetSkeletonDataPath("hero");
    auto* sprite = body->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(path);
    sprite->SetSize({1.0f, 1.6f});
    sprite->SetPivot({0.5f, 0.0f});
    auto* hit = engine::GameObject::Create("hit", &root.transform());
    hit->transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
    auto* r = engine::GameObject::Create("root", &root.transform());
    engine::GameObject::Create("shoot", &r->transform())->transform().SetLocalPosition({0.3f, 1.0f, 0.0f});
    engine::GameObject::Create("hud", &r->transform())->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
}

}  // namespace

// An existing template is left alone, and the builder keeps its own copy of the path because it
// can run after this call.
void EnsureHeroModel(const std::string& path) {
    if (path.empty() || engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [path](engine::GameObject& root) { BuildHero(root, path); });
}
