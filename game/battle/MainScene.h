#pragma once
// A main scene: the mine and the battle of one scene. It owns the mine (LineManager), the wave
// driver (FightControl), the castle (Battlefield), the battle display, the swipe attack and the
// mine camera control, drives them once per frame, takes the scene in and out of view, handles
// the castle's fall up to the resurrection offer and applies the revive.
//
// The static Active names the main scene whose battle is current; both main scenes listen to
// the battle messages and only the active one acts.
//
// States: Stop (loaded, not begun) -> Normal (battle runs) -> Freeze (mine only, for good).
#include "battle/MainSceneParts.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/bus/MsgCenter.h"
#include "framework/scene/GameScene.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine
class Battlefield;
class FightControl;
class LineManager;
class OreyardCameraControl;
class CameraShake;

class MainScene : public GameScene {
public:
    enum class State { Stop = 0, Normal = 1, Freeze = 2 };

    MainScene() = default;
    MainScene(const MainScene&) = default;

    static MainScene* Active();

    State state() const { return m_state; }
    void SetState(State state) { m_state = state; }
    bool isMainScene() const override { return true; }

    Battlefield* battlefield() const;
    LineManager* lineManager() const;
    FightControl* fightControl() const;
    OreyardCameraControl* oreyardCameraControl() const;
    engine::Camera* oreyardCamera() const;
    SwipeAttack* skillHandle() const;
    BattleDisplay* hudManager() const;

    void Init(const std::string& name, engine::Scene scene) override;
    void Begin() override;
    void OnVisible() override;
    void OnInvisible() override;
    void OnUpdate() override;

    // Becomes Active; pauses the castle skills when the castle is dead, else resumes them.
    virtual void SetActive();
    // The castle's fall (only the active scene, once until the revive).
    virtual void BattlefieldDead();
    // ad: revived by a watched advert (no costs) or the free revive (its costs applied).
    virtual void Revive(bool ad);

    // Only a scene in the Normal state freezes; the state never leaves Freeze.
    void Freeze();
    // Scroll the mine camera to a line of this scene (glide / jump); false for another id.
    bool ToLine(int line_id);
    bool ToLineNoWait(int line_id);

    // Set where the scene is built.
    engine::Ref<engine::SpriteRenderer> crust;
    engine::Ref<engine::Camera> m_oreyardCamera;
    engine::Ref<engine::Transform> m_oreyardBoundary;
    engine::Ref<Battlefield> m_battlefield;
    engine::Ref<FightControl> m_fightControl;
    engine::Ref<LineManager> m_lineManager;
    engine::Ref<OreyardCameraControl> m_oreyardCameraControl;
    engine::Ref<BattleDisplay> m_HUDManager;
    engine::Ref<SwipeAttack> m_skillHandle;
    engine::Vector3 m_cameraPos;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnCloned(const engine::CloneMap& map) override;

    // The mine started its lineID-th line of this scene (1-based).
    void OnLineUnlock(int lineID);
    void OnRevive(MsgType type, const MsgArgs& args);
    void OnPlayerUpgrade(MsgType type, const MsgArgs& args);
    void OnBattlefieldDead(MsgType type, const MsgArgs& args);
    void OnDiamondChange(MsgType type, const MsgArgs& args);
    engine::Routine DeadRoutine();

    State m_state = State::Stop;
    engine::Ref<CameraShake> m_oreyardShake;
    // A fall is acted on once until the revive, even when heals lift the HP and a hit drops it
    // again in between.
    bool deadHandled_ = false;

private:
    // The heroes, the bond timers and (active scene) the castle's persistent buffs, then the file.
    void SaveScene();
    void StretchCrust();
    void SetCameraRange();
    // The top of a line of this scene; false when the id is not one of its lines.
    bool LineTop(int line_id, float& top) const;

    static inline engine::Ref<MainScene> s_active;
};

// The second main scene; the towers join it.
class MainScene2 : public MainScene {
public:
    MainScene2() = default;
    MainScene2(const MainScene2&) = default;

    TowerDriver* towerManager() const { return m_towerManager.Get(); }

    void Init(const std::string& name, engine::Scene scene) override;
    void Begin() override;
    void OnUpdate() override;
    void BattlefieldDead() override;
    void Revive(bool ad) override;

    engine::Ref<TowerDriver> m_towerManager;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};
