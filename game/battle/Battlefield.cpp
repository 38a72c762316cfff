#include "battle/Battlefield.h"

MainScene* Battlefield::mainScene() const { return mainScene_.Get(); }
engine::SpriteRenderer* Battlefield::CasterRenderer() const { return casterRenderer_.Get(); }
engine::GameObject* Battlefield::castle() const { return castle_.Get(); }

#include "battle/MainScene.h"
#include "engine/render/SpriteRenderer.h"

float Battlefield::HpRatio() const { return MaxHP() > 0 ? static_cast<float>(HP()) / static_cast<float>(MaxHP()) : 0.0f; }
engine::Vector3 Battlefield::AttackedPos() const { return transform().position(); }
engine::Transform* Battlefield::Root() const { return &transform(); }
engine::Vector3 Battlefield::GetNearestPos(engine::Vector3 pos) const { return pos; }
void Battlefield::OnInjured(int, int) {}
void Battlefield::PlayHitAnimation() {}
void Battlefield::Init(MainScene* scene) {
    BaseObject::Init(scene);
    mainScene_ = scene;
}
void Battlefield::Begin() {}
void Battlefield::Freeze() {}
void Battlefield::Revive() {}
void Battlefield::Heal(float) {}
engine::Vector3 Battlefield::GetHeroPos(int) const { return transform().position(); }
engine::Vector3 Battlefield::GetAttackedPos(engine::Vector3 wPos) const { return wPos; }
int Battlefield::HeroSlotCount() const { return 0; }
void Battlefield::UpgradeCastle() {}
void Battlefield::ChangeDeadCastle() {}
void Battlefield::CreateCastle(const DezureduzE::BattlefieldCfg&) {}
void Battlefield::InitHeros() {}
void Battlefield::CreateHero(int, int) {}
void Battlefield::UnloadHero(int) {}
void Battlefield::UnloadAndKillAllHeros() {}
void Battlefield::OnEnable() {}
void Battlefield::OnDisable() {}
void Battlefield::OnCloned(const engine::CloneMap& map) { BaseObject::OnCloned(map); }
void Battlefield::OnDead() {}
void Battlefield::OnUpgrde(MsgType, const MsgArgs&) {}
void Battlefield::OnLoadHero(MsgType, const MsgArgs&) {}
void Battlefield::OnUnloadHero(MsgType, const MsgArgs&) {}
void Battlefield::RecycleModel() {}
void Battlefield::SaveHP() {}
void Battlefield::SendHpChange() {}
