/*
 * Moves a scene from registered (Init) to running (Begin) to stopped (Dispose), with the pause
 * flag deciding whether a frame's Update reaches OnUpdate.
 */
#include "framework/scene/GameScene.h"

#include "engine/core/GameObject.h"

void GameScene::Init(const std::string& name, engine::Scene scene) {
    sceneName_ = name;
    scene_ = scene;
    m_alive = false;
    m_pause = true;
    engine::Transform* node = transform().Find("Creatures");
    // Only a direct child counts; a "Creatures" node deeper down is ignored and a new one made.
    if (node && node->parent() != &transform()) node = nullptr;
    if (!node) {
        engine::GameObject* go = engine::GameObject::Create("Creatures", &transform());
        go->transform().SetPosition(engine::Vector3::zero);
        node = &go->transform();
    }
    m_creatureNode = node;
    // Read once, so moving the ground later does not change GroundHeight.
    groundHeight_ = m_ground ? m_ground->position().y : 0.0f;
}

void GameScene::Begin() {
    m_alive = true;
    m_pause = false;
}

void GameScene::Dispose() {
    m_alive = false;
    m_pause = true;
}

void GameScene::Update() {
    if (!m_pause) OnUpdate();
}
