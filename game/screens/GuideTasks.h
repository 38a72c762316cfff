/*
 * Declares the tasks with their settings as public fields, which RegisterTypes exposes by name.
 * Plain fields hold a value of the task's own, while shared ones are tied to a variable of the
 * tree in BindShared. One task can thus write a result that another reads, as FindMonter does for
 * UIFllowMonter. A new shared field has to be added to both BindShared and RegisterTypes.
 */
#pragma once
// The tutorial's own behaviour-tree tasks: conditions on the player's progress and actions that
// find, point at and listen to the interface. The shown main scene is MainScene::Active().
#include <string>
#include <vector>

#include "battle/Monster.h"
#include "engine/base/Vector2.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bt/UtilityTasks.h"
#include "player/GuideManager.h"

namespace GameGuide {

using bt::TaskStatus;
using SharedMonster = bt::Shared<engine::Ref<Monster>>;
using SharedCamera = bt::Shared<engine::Ref<engine::Camera>>;

// Members is a single macro argument: semicolons may separate several fields, but a comma outside
// parentheses would split it.
#define MK_CONDITION(Name, Members)                        \
    class Name : public bt::Conditional {                  \
    public:                                                \
        Members                                            \
    protected:                                             \
        TaskStatus OnUpdate() override;                    \
    };

// Conditions made this way hold plain values only, since the macro writes no BindShared.
// MonsterCondition below is written out because it has a shared field.
MK_CONDITION(CastleDeadCondition, )
MK_CONDITION(CastleLevelCondition, std::int32_t castleMinLevel = 0; std::int32_t castleMaxLevel = 0;)
MK_CONDITION(DiamondCondition, std::int32_t diamond = 0;)
MK_CONDITION(DollarCondition, std::int32_t dollar = 0;)
MK_CONDITION(GetSecondSceneStart, )
MK_CONDITION(GoldCondition, double gold = 0.0;)
MK_CONDITION(HasHeroCondition, std::int32_t num = 0;)
MK_CONDITION(HeroDebrisCondition, std::int32_t heroID = 0; std::int32_t num = 0;)
MK_CONDITION(HeroSynthesizeCondition, std::int32_t heroID = 0;)
MK_CONDITION(HighestUnlockLevelCondition, std::int32_t line = 0;)
MK_CONDITION(LevelCondition, std::int32_t playerMinLevel = 0; std::int32_t playerMaxLevel = 0;)
MK_CONDITION(PanelOpenCondition, std::vector<std::string> exclude; std::vector<std::string> showList;)
MK_CONDITION(ProduceCanUnlock, std::int32_t produceId = 0;)
MK_CONDITION(StoryCondition, bool isComplate = false;)
MK_CONDITION(ToTop, )
#undef MK_CONDITION

class MonsterCondition : public bt::Conditional {
public:
    // Inclusive upper limit: with 50, a monster at 50 HP already passes.
    std::int32_t hp = 0;
    SharedMonster monster;

protected:
    void BindShared(bt::Tree& t) override { monster.Bind(t); }
    TaskStatus OnUpdate() override;
};

class FindCamera : public bt::Action {
public:
    // Output, written by OnUpdate.
    SharedCamera camera;
    // Passed to GameObject::Find; the object found must also be active in the hierarchy.
    std::string path;

protected:
    void BindShared(bt::Tree& t) override { camera.Bind(t); }
    TaskStatus OnUpdate() override;
};

// What the two monster finders share: where the monster goes, and which one.
class MonsterFinder : public bt::Action {
public:
    SharedMonster monster;
    // Zero-based, and counts monsters only, not other creatures.
    std::int32_t index = 0;

protected:
    void BindShared(bt::Tree& t) override { monster.Bind(t); }
};

// Waits with Running until the monster at index exists; it does not fail.
class FindMonter : public MonsterFinder {
protected:
    TaskStatus OnUpdate() override;
};

class FindPanel : public bt::Action {
public:
    // Output: the panel's game object, set only when the panel is visible.
    bt::SharedGameObject panel;
    std::string panelName;

protected:
    void BindShared(bt::Tree& t) override { panel.Bind(t); }
    TaskStatus OnUpdate() override;
};

// index is not read: there is one story monster.
class FindStoryMonter : public MonsterFinder {
protected:
    TaskStatus OnUpdate() override;
};

// Converts between a game object and its transform, so that a result of one kind can feed a task
// that takes the other.
class GameObjectOrTranfrom : public bt::Action {
public:
    bt::SharedGameObject gameObject;
    bt::SharedTransform transform;
    // True fills transform from gameObject; false fills gameObject from transform.
    bool toTransfrom = false;

protected:
    void BindShared(bt::Tree& t) override {
        gameObject.Bind(t);
        transform.Bind(t);
    }
    TaskStatus OnUpdate() override;
};

// Running until the next tap on the button at btnNode. Failure (logged) when there is no button,
// when it is not shown, or when it goes away meanwhile: a guide never waits on what cannot be tapped.
class ListenButton : public bt::Action {
public:
    bt::SharedTransform btnNode;

protected:
    void BindShared(bt::Tree& t) override { btnNode.Bind(t); }
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    // Shared by the click callback and OnUpdate: the callback sets Success, and OnUpdate returns
    // it to the tree.
    TaskStatus taskStatus = TaskStatus::Inactive;
    // Held as a Ref because the button may be destroyed during the wait; OnUpdate then finds null
    // and fails.
    engine::Ref<engine::Button> listened_;
    // Handle from onClick.Add, valid only while listened_ is set.
    int clickId_ = 0;
};

class MonstersControl : public bt::Action {
public:
    // True pauses the fight and false resumes it. A tree that pauses needs a second task with
    // false to let the fight go on.
    bool pause = false;

protected:
    TaskStatus OnUpdate() override;
};

class ProduceMoveToTop : public bt::Action {
protected:
    TaskStatus OnUpdate() override;
};

// Place it where the guide counts as finished: a tree that ends before this step leaves its bit
// unsaved, and the guide is due again.
class RecordGuide : public bt::Action {
public:
    GuideType type = GuideType::None;

protected:
    TaskStatus OnUpdate() override;
};

class SetMaskPos : public bt::Action {
public:
    bt::SharedTransform follow;
    engine::Vector2 sizeDelta;
    // Measured in the local space of follow, not in screen units.
    engine::Vector2 offset;
    engine::Ref<engine::RectTransform> uiNode;

protected:
    void BindShared(bt::Tree& t) override { follow.Bind(t); }
    TaskStatus OnUpdate() override;
};

class SetSharedGuideType : public bt::Action {
public:
    GuideType targetValue = GuideType::None;
    // An integer variable, so the enum value is converted when it is written.
    bt::SharedInt targetVariable;

protected:
    void BindShared(bt::Tree& t) override { targetVariable.Bind(t); }
    TaskStatus OnUpdate() override;
};

class SetText : public bt::Action {
public:
    engine::Ref<engine::Text> text;
    std::string content;

protected:
    TaskStatus OnUpdate() override;
};

class SetUIPosBySenceNode : public bt::Action {
public:
    bt::SharedTransform follow;
    // Camera that sees the followed node, used to project its position.
    SharedCamera fllowCamera;
    // Optional: when null, the camera of uiNode's root canvas is used.
    SharedCamera uiCamera;
    engine::Vector2 sizeDelta;
    engine::Vector2 offset;
    engine::Ref<engine::RectTransform> uiNode;

protected:
    void BindShared(bt::Tree& t) override {
        follow.Bind(t);
        fllowCamera.Bind(t);
        uiCamera.Bind(t);
    }
    TaskStatus OnUpdate() override;
};

// Never succeeds: it runs while the monster lives and then fails, so the surrounding tree must
// expect Failure as its normal end.
class UIFllowMonter : public bt::Action {
public:
    SharedMonster monster;
    engine::Ref<engine::RectTransform> uiNode;
    SharedCamera uiCamera;

protected:
    void BindShared(bt::Tree& t) override {
        monster.Bind(t);
        uiCamera.Bind(t);
    }
    TaskStatus OnUpdate() override;
};

// Only logs its callbacks; neither shared field is read or bound.
class Test : public bt::Action {
public:
    bt::SharedTransform btnNode;
    bt::SharedTransform btn;

protected:
    void OnAwake() override;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnReset() override;
    void OnEnd() override;
};

// Registers the tasks above by class name (once).
void RegisterTypes();

}  // namespace GameGuide
