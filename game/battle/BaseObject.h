#pragma once
// Base of everything in a battle that a skill can select and hit: the castle and every fighter.
// All damage and all healing reach an object through OnInjured (atk > 0 damage, < 0 heal).
#include "battle/ObjectGroup.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class BoxCollider;
class SkeletonAnimation;
}  // namespace engine
class GameScene;
class GameProperty;
class BuffControl;
class StateMachine;

class BaseObject : public engine::Behaviour {
public:
    // The companions live on the same scene object; none until Init.
    GameScene* gameScene() const;
    void SetGameScene(GameScene* scene);
    BuffControl* buffControl() const;
    GameProperty* gameProperty() const;
    StateMachine* stateMachine() const;
    engine::BoxCollider* Collider() const;

    // Set in the object's template; found among the object and its children when unset.
    engine::Ref<engine::BoxCollider> boxCollider;

    virtual int HP() const;
    virtual void SetHP(int value);
    // Folded through the buffs on every read; the setters store the base value.
    int MaxHP() const;
    void SetMaxHP(int value);
    int Defend() const;
    void SetDefend(int value);
    int Atk() const;
    void SetAtk(int value);
    float Speed() const;
    void SetSpeed(float value);

    virtual engine::SkeletonAnimation* Animation() const = 0;
    virtual ObjectGroup Group() const = 0;
    virtual engine::Vector3 AttackedPos() const = 0;
    virtual engine::Transform* AttackedNode() const = 0;
    virtual engine::Transform* Root() const = 0;
    virtual bool CanBeAttacked() const = 0;

    virtual void Init(GameScene* scene);
    virtual void Dispose();
    virtual engine::Vector3 GetNearestPos(engine::Vector3 pos) const;
    virtual void OnInjured(int atk, int flag) = 0;
    virtual void PlayHitAnimation() {}

protected:
    BaseObject() = default;
    BaseObject(const BaseObject&) = default;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<GameScene> gameScene_;
    engine::Ref<BuffControl> buffControl_;
    engine::Ref<GameProperty> gameProperty_;
    engine::Ref<StateMachine> stateMachine_;
};
