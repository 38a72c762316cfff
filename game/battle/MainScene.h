#pragma once
// A main scene: the mine and the battle of one scene. The static Active names the main scene
// whose battle is current.
#include "framework/scene/GameScene.h"

class MainScene : public GameScene {
public:
    enum class State { Stop = 0, Normal = 1, Freeze = 2 };

    static MainScene* Active();
    State state() const { return m_state; }
    void SetState(State state) { m_state = state; }
    bool isMainScene() const override { return true; }

    // Only a scene in the Normal state freezes; the state never leaves Freeze.
    void Freeze();
    // Becomes Active.
    virtual void SetActive();

    MainScene() = default;
    MainScene(const MainScene&) = default;

protected:
    State m_state = State::Stop;

private:
    static inline engine::Ref<MainScene> s_active;
};

// The second main scene; the towers join it.
class MainScene2 : public MainScene {
public:
    MainScene2() = default;
    MainScene2(const MainScene2&) = default;
};
