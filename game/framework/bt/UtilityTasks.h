#pragma once
// The runtime's own utility tasks: variables, objects, logs. Game tasks live with their game code.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/bt/BehaviorTree.h"

namespace bt {

using SharedBool = Shared<bool>;
using SharedInt = Shared<std::int32_t>;
using SharedGameObject = Shared<engine::Ref<engine::GameObject>>;
using SharedTransform = Shared<engine::Ref<engine::Transform>>;

// targetVariable = targetValue; success.
class SetSharedBool : public Action {
public:
    SharedBool targetVariable;
    bool targetValue = false;

protected:
    void BindShared(Tree& t) override { targetVariable.Bind(t); }
    TaskStatus OnUpdate() override;
};

// Success when variable equals compareTo.
class CompareSharedBool : public Conditional {
public:
    SharedBool variable;
    bool compareTo = false;

protected:
    void BindShared(Tree& t) override { variable.Bind(t); }
    TaskStatus OnUpdate() override;
};

class CompareSharedInt : public Conditional {
public:
    SharedInt variable;
    std::int32_t compareTo = 0;

protected:
    void BindShared(Tree& t) override { variable.Bind(t); }
    TaskStatus OnUpdate() override;
};

// Shows or hides an object of the tree's owner; failure when it is gone.
class SetActive : public Action {
public:
    engine::Ref<engine::GameObject> target;
    bool active = true;

protected:
    TaskStatus OnUpdate() override;
};

// result = the transform at path under parent (slash-separated names); failure when parent is
// empty or there is no such child (quiet: trees poll for what is yet to come).
class FindChild : public Action {
public:
    SharedGameObject parent;
    std::string path;
    SharedTransform result;

protected:
    void BindShared(Tree& t) override {
        parent.Bind(t);
        result.Bind(t);
    }
    TaskStatus OnUpdate() override;
};

// result = the active scene object at path ("MainScene/Mine/..."); failure when there is none.
class FindObject : public Action {
public:
    std::string path;
    SharedTransform result;

protected:
    void BindShared(Tree& t) override { result.Bind(t); }
    TaskStatus OnUpdate() override;
};

// Success while target is shown (active in the hierarchy).
class IsActive : public Conditional {
public:
    SharedTransform target;

protected:
    void BindShared(Tree& t) override { target.Bind(t); }
    TaskStatus OnUpdate() override;
};

// Always success.
class Succeed : public Action {
protected:
    TaskStatus OnUpdate() override { return TaskStatus::Success; }
};

// Writes text to the log; success.
class LogText : public Action {
public:
    std::string text;

protected:
    TaskStatus OnUpdate() override;
};

void RegisterUtilityTasks();

}  // namespace bt
