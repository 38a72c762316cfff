#pragma once
// Base of the component that every scene loaded beside the first one carries on a root object
// (the main scenes, the dungeon scenes). The scene manager registers it, begins it and moves it
// in and out of view; while not paused it runs its scene's per-frame work in OnUpdate.
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

class GameScene : public engine::Behaviour {
public:
    const std::string& sceneName() const { return sceneName_; }
    engine::Scene scene() const { return scene_; }
    float GroundHeight() const { return groundHeight_; }

    bool isPause() const { return m_pause; }
    bool isAlive() const { return m_alive; }
    engine::Transform* creatureNode() const { return m_creatureNode.Get(); }
    engine::Vector2 sceneRangeX() const { return m_sceneRangeX; }
    engine::Vector2 sceneRangeY() const { return m_sceneRangeY; }
    engine::Vector2 sceneRangeZ() const { return m_sceneRangeZ; }
    const engine::Rect& fightRect() const { return m_fightRect; }

    // Main scenes answer true (the scene manager pauses them together; dungeons are left alone).
    virtual bool isMainScene() const { return false; }

    // Right after the scene has loaded: registered, not alive, paused.
    virtual void Init(const std::string& name, engine::Scene scene);
    virtual void Begin();
    virtual void Dispose();
    virtual void OnVisible() {}
    virtual void OnInvisible() {}
    virtual void OnUpdate() {}
    void Pause(bool pause) { m_pause = pause; }

    // Set where the scene is built.
    engine::Vector2 m_sceneRangeX{-3.2f, 4.0f};
    engine::Vector2 m_sceneRangeY{-107.5f, -102.4f};
    engine::Vector2 m_sceneRangeZ{99.0f, 103.3f};
    engine::Rect m_fightRect;
    engine::Ref<engine::Transform> m_ground;

protected:
    GameScene() = default;
    GameScene(const GameScene&) = default;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override {
        m_ground = map.Map(m_ground);
        m_creatureNode = map.Map(m_creatureNode);
    }

    engine::Ref<engine::Transform> m_creatureNode;
    bool m_alive = false;
    // Paused until registered: a scene's work must not run in the frame it appears, before Init.
    bool m_pause = true;

private:
    std::string sceneName_;
    engine::Scene scene_;
    float groundHeight_ = 0.0f;
};
