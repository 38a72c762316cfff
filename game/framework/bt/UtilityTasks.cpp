/*
 * Small leaf tasks that act on variables, scene objects and the log, each answering Success or
 * Failure in the tick that starts it. Waiting for something is left to a parent such as
 * UntilSuccess, which ticks them again. Their Shared fields are bound when the tree starts, so
 * OnUpdate works directly on the variable's slot.
 */
#include "framework/bt/UtilityTasks.h"

#include "engine/core/RefField.h"
#include "framework/log/Log.h"

namespace bt {

TaskStatus SetSharedBool::OnUpdate() {
    targetVariable.Set(targetValue);
    return TaskStatus::Success;
}

TaskStatus CompareSharedBool::OnUpdate() {
    // A variable nobody has set reads as false, so comparing it with false succeeds.
    return variable.Get() == compareTo ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus CompareSharedInt::OnUpdate() {
    // An unset variable, or one holding another type such as a float, reads as 0.
    return variable.Get() == compareTo ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus SetActive::OnUpdate() {
    engine::GameObject* go = target.Get();
    if (!go) return TaskStatus::Failure;
    go->SetActive(active);
    return TaskStatus::Success;
}

TaskStatus FindChild::OnUpdate() {
    // The first Get copies the reference out of the variable, the second yields the object, or
    // null when there is none.
    engine::GameObject* p = parent.Get().Get();
    engine::Transform* child = p ? p->transform().Find(path) : nullptr;
    if (!child) {
        // Empties the result so that later tasks do not pick up a child found in an earlier run.
        result.Set({});
        return TaskStatus::Failure;
    }
    result.Set(engine::Ref<engine::Transform>(child));
    return TaskStatus::Success;
}

TaskStatus FindObject::OnUpdate() {
    engine::GameObject* go = engine::GameObject::Find(path);
    // An inactive object counts as not found. Unlike FindChild, a failure leaves result as it was.
    if (!go || !go->activeInHierarchy()) return TaskStatus::Failure;
    result.Set(engine::Ref<engine::Transform>(&go->transform()));
    return TaskStatus::Success;
}

TaskStatus IsActive::OnUpdate() {
    engine::Transform* t = target.Get().Get();
    // An empty target gives the same Failure as a hidden object.
    return t && t->gameObject().activeInHierarchy() ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus LogText::OnUpdate() {
    Log::Info(text);
    return TaskStatus::Success;
}

void RegisterUtilityTasks() {
    using engine::TypeRegistry;
    // The quoted field names are the keys used in the tree data, so renaming one makes existing
    // data fail to load.
    TypeRegistry::Register<SetSharedBool, Task>("bt.SetSharedBool")
        .Field("targetVariable", &SetSharedBool::targetVariable)
        .Field("targetValue", &SetSharedBool::targetValue);
    TypeRegistry::Register<CompareSharedBool, Task>("bt.CompareSharedBool")
        .Field("variable", &CompareSharedBool::variable)
        .Field("compareTo", &CompareSharedBool::compareTo);
    TypeRegistry::Register<CompareSharedInt, Task>("bt.CompareSharedInt")
        .Field("variable", &CompareSharedInt::variable)
        .Field("compareTo", &CompareSharedInt::compareTo);
    TypeRegistry::Register<SetActive, Task>("bt.SetActive").Field("target", &SetActive::target).Field("active", &SetActive::active);
    TypeRegistry::Register<FindChild, Task>("bt.FindChild")
        .Field("parent", &FindChild::parent)
        .Field("path", &FindChild::path)
        .Field("result", &FindChild::result);
    TypeRegistry::Register<FindObject, Task>("bt.FindObject").Field("path", &FindObject::path).Field("result", &FindObject::result);
    TypeRegistry::Register<IsActive, Task>("bt.IsActive").Field("target", &IsActive::target);
    TypeRegistry::Register<Succeed, Task>("bt.Succeed");
    TypeRegistry::Register<LogText, Task>("bt.LogText").Field("text", &LogText::text);
}

}  // namespace bt
