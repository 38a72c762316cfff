#include "battle/MainScene.h"

Battlefield* MainScene::battlefield() const { return m_battlefield.Get(); }
LineManager* MainScene::lineManager() const { return m_lineManager.Get(); }
FightControl* MainScene::fightControl() const { return m_fightControl.Get(); }
OreyardCameraControl* MainScene::oreyardCameraControl() const { return m_oreyardCameraControl.Get(); }
engine::Camera* MainScene::oreyardCamera() const { return m_oreyardCamera.Get(); }
SwipeAttack* MainScene::skillHandle() const { return m_skillHandle.Get(); }
BattleDisplay* MainScene::hudManager() const { return m_HUDManager.Get(); }

#include "battle/Battlefield.h"
#include "battle/FightControl.h"
#include "mine/LineManager.h"
#include "mine/OreyardCameraControl.h"
#include "skills/CameraShake.h"

MainScene* MainScene::Active() { return s_active.Get(); }

void MainScene::Init(const std::string& name, engine::Scene scene) { GameScene::Init(name, scene); }
void MainScene::Begin() { GameScene::Begin(); }
void MainScene::OnVisible() {}
void MainScene::OnInvisible() {}
void MainScene::OnUpdate() {}
void MainScene::SetActive() { s_active = this; }
void MainScene::BattlefieldDead() {}
void MainScene::Revive(bool) {}
void MainScene::Freeze() {
    if (m_state != State::Normal) return;
    m_state = State::Freeze;
}
bool MainScene::ToLine(int) { return false; }
bool MainScene::ToLineNoWait(int) { return false; }
void MainScene::OnEnable() {}
void MainScene::OnDisable() {}
void MainScene::OnApplicationPause(bool) {}
void MainScene::OnCloned(const engine::CloneMap& map) { GameScene::OnCloned(map); }
void MainScene::OnLineUnlock(int) {}
void MainScene::OnRevive(MsgType, const MsgArgs&) {}
void MainScene::OnPlayerUpgrade(MsgType, const MsgArgs&) {}
void MainScene::OnBattlefieldDead(MsgType, const MsgArgs&) {}
void MainScene::OnDiamondChange(MsgType, const MsgArgs&) {}
engine::Routine MainScene::DeadRoutine() { co_return; }
void MainScene::StretchCrust() {}
void MainScene::SetCameraRange() {}
bool MainScene::LineTop(int, float&) const { return false; }

void MainScene2::Init(const std::string& name, engine::Scene scene) { MainScene::Init(name, scene); }
void MainScene2::Begin() { MainScene::Begin(); }
void MainScene2::OnUpdate() { MainScene::OnUpdate(); }
void MainScene2::BattlefieldDead() { MainScene::BattlefieldDead(); }
void MainScene2::Revive(bool ad) { MainScene::Revive(ad); }
void MainScene2::OnCloned(const engine::CloneMap& map) {
    MainScene::OnCloned(map);
    m_towerManager = map.Map(m_towerManager);
}
