/*
 * Builds task hierarchies from JSON and runs them one tick a frame. TreeLoader::Build registers
 * the classes and lets Reader walk the data recursively; the caller hands the result to a
 * component through SetRoot. Restart writes the declared variables, binds and resets the tasks and
 * sets Running, after which Update ticks the root until it answers. Parents drive their children
 * through Tick and Abort, which keep start and end hooks paired. Global variables sit in one board
 * that the trees and the typed reads share.
 */
#include "framework/bt/BehaviorTree.h"

#include <unordered_set>

#include "engine/base/Time.h"
#include "engine/core/RefField.h"
#include "framework/bt/UtilityTasks.h"
#include "framework/log/Log.h"

namespace bt {

// The transparent hash lets this search by string_view without building a std::string. Unlike Slot
// it adds no entry, and the pointer it gives survives later insertions, because unordered_map does
// not move its elements when it grows.
const std::any* Variables::Find(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

std::any* Variables::Find(std::string_view name) {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

Variables& Globals() {
    // Made on the first call, so it is ready even for code that runs during static initialisation.
    static Variables globals;
    return globals;
}

const std::any* GetGlobal(std::string_view name) { return Globals().Find(name); }

void SetGlobal(const std::string& name, std::any value) { Globals().Set(name, std::move(value)); }

namespace {

// One log line per global that was read before the data defined it.
void ReportMissing(std::string_view name) {
    // GlobalBool and GlobalInt share this set, so a name read through both still gives one line.
    // It lasts as long as the process.
    static std::unordered_set<std::string> reported;
    if (reported.emplace(name).second) Log::Waring("行为树全局变量未定义：" + std::string(name));
}

}  // namespace

bool GlobalBool(std::string_view name, bool fallback) {
    const std::any* v = GetGlobal(name);
    // any_cast wants the exact type: a global holding an int32 reads as missing here. So does a
    // slot that a Shared field created by binding but nothing has written yet, since its any is
    // empty.
    const bool* b = v ? std::any_cast<bool>(v) : nullptr;
    if (!b) {
        ReportMissing(name);
        return fallback;
    }
    return *b;
}

std::int32_t GlobalInt(std::string_view name, std::int32_t fallback) {
    const std::any* v = GetGlobal(name);
    const std::int32_t* i = v ? std::any_cast<std::int32_t>(v) : nullptr;
    if (!i) {
        ReportMissing(name);
        return fallback;
    }
    return *i;
}

std::any VariableFromJson(const nlohmann::json& v) {
    if (v.is_boolean()) return v.get<bool>();
    // Must come before the is_number test, which is also true for integers. 3 becomes an int32 and
    // 3.0 a float, so a declaration of 3.0 is not readable through a Shared int. Values beyond 32
    // bits wrap: 4294967301 becomes 5.
    if (v.is_number_integer()) return static_cast<std::int32_t>(v.get<std::int64_t>());
    if (v.is_number()) return v.get<float>();
    if (v.is_string()) return v.get<std::string>();
    // Arrays, objects and null end up as an empty any, which reads as unset.
    return {};
}

// --- Task ---------------------------------------------------------------------------------------

TaskStatus Task::Tick() {
    if (!running_) {
        // awake_ is not cleared by Reset or Abort, so OnAwake runs once in the task's life, while
        // OnStart runs at each new start.
        if (!awake_) {
            awake_ = true;
            OnAwake();
        }
        running_ = true;
        OnStart();
    }
    // status_ is stored before OnEnd runs, so the hook can tell an answer (Success or Failure)
    // from an abort (Inactive).
    status_ = OnUpdate();
    if (status_ != TaskStatus::Running) {
        running_ = false;
        OnEnd();
    }
    return status_;
}

void Task::Abort() {
    // Lets parents call Abort on children without checking them: an idle or finished task gets no
    // second OnEnd.
    if (!running_) return;
    running_ = false;
    status_ = TaskStatus::Inactive;
    OnEnd();
}

void Task::Bind(Tree& tree) {
    tree_ = &tree;
    BindShared(tree);
}

void ParentTask::Abort() {
    // Children end before their parent, so the parent's OnEnd finds no child still running.
    for (auto& c : children)
        if (c) c->Abort();
    Task::Abort();
}

void ParentTask::Reset() {
    Task::Reset();
    for (auto& c : children)
        if (c) c->Reset();
}

void ParentTask::Bind(Tree& tree) {
    Task::Bind(tree);
    for (auto& c : children)
        if (c) c->Bind(tree);
}

TaskStatus Sequence::OnUpdate() {
    // Goes on to the next child within the same tick, so several instant children finish in one
    // frame. current_ stays on a Running child, which is the one ticked next frame; OnStart puts
    // it back to 0. With no children the answer is Success.
    while (current_ < children.size()) {
        const TaskStatus s = children[current_]->Tick();
        if (s == TaskStatus::Running) return s;
        if (s == TaskStatus::Failure) return s;
        ++current_;
    }
    return TaskStatus::Success;
}

TaskStatus Selector::OnUpdate() {
    // The mirror of Sequence: a failed child hands over to the next in the same tick, and an empty
    // list answers Failure.
    while (current_ < children.size()) {
        const TaskStatus s = children[current_]->Tick();
        if (s == TaskStatus::Running) return s;
        if (s == TaskStatus::Success) return s;
        ++current_;
    }
    return TaskStatus::Failure;
}

// Running here means "no answer yet". The list gets one entry per child at each start, which
// OnUpdate needs before it indexes by child.
void Parallel::OnStart() { done_.assign(children.size(), TaskStatus::Running); }

TaskStatus Parallel::OnUpdate() {
    bool all = true;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A child that has answered is left alone, since another Tick would start it again. With
        // [Success, Running] only the second child is ticked, and the parent succeeds once that
        // one does.
        if (done_[i] != TaskStatus::Running) continue;
        done_[i] = children[i]->Tick();
        if (done_[i] == TaskStatus::Failure) {
            // Ends the siblings that are still running; for those already finished, or not yet
            // started, Abort does nothing to the task itself.
            for (auto& c : children) c->Abort();
            return TaskStatus::Failure;
        }
        if (done_[i] == TaskStatus::Success && succeedOnFirst) {
            for (auto& c : children) c->Abort();
            return TaskStatus::Success;
        }
        if (done_[i] == TaskStatus::Running) all = false;
    }
    return all ? TaskStatus::Success : TaskStatus::Running;
}

TaskStatus Inverter::OnUpdate() {
    if (children.empty()) return TaskStatus::Failure;
    switch (children.front()->Tick()) {
        case TaskStatus::Success: return TaskStatus::Failure;
        case TaskStatus::Failure: return TaskStatus::Success;
        // Running passes through unchanged, so the same child is ticked on next frame.
        default: return TaskStatus::Running;
    }
}

TaskStatus UntilSuccess::OnUpdate() {
    if (children.empty()) return TaskStatus::Failure;
    // Failure and Running both come out as Running. A failed child has already ended, so the next
    // tick starts it afresh, OnStart included.
    return children.front()->Tick() == TaskStatus::Success ? TaskStatus::Success : TaskStatus::Running;
}

TaskStatus Wait::OnUpdate() {
    // The starting tick counts too. With seconds 0.1 and frames of 0.04 the rest goes 0.06, 0.02,
    // -0.02, and the third tick succeeds.
    left_ -= engine::Time::deltaTime();
    return left_ > 0.0f ? TaskStatus::Running : TaskStatus::Success;
}

// --- BehaviorTree --------------------------------------------------------------------------------

std::any& Tree::Resolve(const std::string& name) {
    constexpr std::string_view kGlobal = "global/";
    // "global/guideRunning" drops its first seven characters and lands in the slot "guideRunning"
    // of the global board. Slot creates missing names, so binding may come before anyone sets the
    // variable.
    if (name.starts_with(kGlobal)) return Globals().Slot(name.substr(kGlobal.size()));
    return owner_.variables_.Slot(name);
}

BehaviorTree::BehaviorTree(const BehaviorTree& o)
    : engine::Behaviour(o), initialVariables(o.initialVariables), treeName(o.treeName), onFinished(o.onFinished) {
    // Task objects are not copied: a copy carries no tree until one is set.
}

void BehaviorTree::SetRoot(std::unique_ptr<Task> root) {
    // The old root must be stopped before it is replaced, or its running tasks would be destroyed
    // without their OnEnd.
    StopTree();
    root_ = std::move(root);
    // On an inactive object the start is left to OnEnable. A null root is allowed: Restart then
    // leaves the tree Inactive.
    if (isActiveAndEnabled()) Restart();
}

void BehaviorTree::StopTree() {
    if (root_) root_->Abort();
    status_ = TaskStatus::Inactive;
}

void BehaviorTree::Restart() {
    StopTree();
    if (!root_) return;
    // Overwrites just the declared names; other variables keep their values from before the
    // restart.
    for (auto it = initialVariables.begin(); it != initialVariables.end(); ++it)
        variables_.Set(it.key(), VariableFromJson(it.value()));
    Tree tree(*this);
    root_->Bind(tree);
    // Comes after Bind so that OnReset hooks can already use the shared fields. Nothing is ticked
    // here; the first tick comes with Update.
    root_->Reset();
    status_ = TaskStatus::Running;
}

void BehaviorTree::Update() {
    if (status_ != TaskStatus::Running || !root_) return;
    const TaskStatus s = root_->Tick();
    if (s == TaskStatus::Running) return;
    // Set before the callback, so a callback that calls Restart leaves the tree Running and
    // nothing afterwards overwrites that.
    status_ = s;
    if (onFinished) onFinished(*this, s);
}

// --- TreeLoader ----------------------------------------------------------------------------------

namespace {

struct Reader {
    std::string_view where;
    std::vector<std::string>& errors;
    // Adds to the list and lets the walk go on, so one build can report several faults.
    void Fail(const std::string& path, const std::string& text) {
        errors.push_back(std::string(where) + ": " + (path.empty() ? "root" : path) + ": " + text);
    }

    void Field(const engine::TypeInfo* resolved, void* object, const std::string& cls, const std::string& here,
               const std::string& key, const nlohmann::json& value) {
        void* owner = object;
        const engine::FieldInfo* f = resolved ? resolved->FindFieldInChain(key, owner) : nullptr;
        if (!f) {
            Fail(here + "." + key, "'" + cls + "' has no such field");
            return;
        }
        if (!f->set(owner, value)) Fail(here + "." + key, "value does not fit (got " + value.dump() + ")");
    }

    std::unique_ptr<Task> Node(const nlohmann::json& data, const std::string& path) {
        if (!data.is_object()) {
            Fail(path, "a node must be an object with a \"type\"");
            return nullptr;
        }
        auto type = data.find("type");
        if (type == data.end() || !type->is_string()) {
            Fail(path, "a node needs its class name in \"type\"");
            return nullptr;
        }
        const std::string& cls = type->get_ref<const std::string&>();
        const engine::TypeInfo* info = engine::TypeRegistry::Find(cls);
        if (!info || !info->IsA(std::type_index(typeid(Task))) || !info->canCreate()) {
            Fail(path, "'" + cls + "' is no task class");
            return nullptr;
        }
        std::unique_ptr<Task> task = engine::TypeRegistry::Create<Task>(cls);
        if (!task) {
            Fail(path, "'" + cls + "' could not be made");
            return nullptr;
        }
        // Path for messages, with the class name as the data spells it. The second child of a
        // Sequence has path "Sequence[1]"; if it is a SetActive, here is "Sequence[1]/SetActive"
        // and a bad target is reported at "Sequence[1]/SetActive.target".
        const std::string here = path.empty() ? cls : path + "/" + cls;
        auto [resolved, object] = engine::TypeRegistry::Resolve(*task);
        const std::size_t before = errors.size();
        for (auto it = data.begin(); it != data.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") continue;
            // A "name" that is not text falls through and is treated as an ordinary field.
            if (key == "name" && it.value().is_string()) {
                task->name = it.value().get<std::string>();
                continue;
            }
            if (key == "children") {
                auto* parent = dynamic_cast<ParentTask*>(task.get());
                if (!parent) {
                    Fail(here, "'" + cls + "' takes no children");
                    continue;
                }
                if (!it.value().is_array()) {
                    Fail(here, "\"children\" must be an array");
                    continue;
                }
                // The index is the position in the data, so paths stay right even when an earlier
                // child failed and was left out.
                for (std::size_t i = 0; i < it.value().size(); ++i)
                    if (auto child = Node(it.value()[i], here + "[" + std::to_string(i) + "]"))
                        parent->children.push_back(std::move(child));
                continue;
            }
            if (key == "fields") {
                // The long form, for a field whose name is a key of the node itself ("type").
                if (!it.value().is_object()) {
                    Fail(here, "\"fields\" must be an object");
                    continue;
                }
                for (auto f = it.value().begin(); f != it.value().end(); ++f) Field(resolved, object, cls, here, f.key(), f.value());
                continue;
            }
            Field(resolved, object, cls, here, key, it.value());
        }
        // Stays quiet when this node or its children already reported something: a Sequence whose
        // one child has an unknown class gets that message alone.
        if (auto* parent = dynamic_cast<ParentTask*>(task.get()); parent && parent->children.empty() && errors.size() == before)
            Fail(here, "'" + cls + "' needs children");
        return task;
    }
};

}  // namespace

std::unique_ptr<Task> TreeLoader::Build(const nlohmann::json& data, engine::Transform& root, std::string_view where,
                                        std::vector<std::string>& errors) {
    RegisterTypes();
    engine::ObjectTreeResolver resolver(root);
    // Must be open while Node sets the fields, since reference fields look up their objects at
    // that moment. It closes when Build returns.
    engine::ReferenceResolver::Scope scope(resolver);
    Reader r{where, errors};
    // The caller's list may already hold entries, so success means that it did not grow. A tree
    // with any fault is dropped whole, because Node can return a parent that lacks some children.
    const std::size_t before = errors.size();
    std::unique_ptr<Task> task = r.Node(data, "");
    if (errors.size() != before) return nullptr;
    return task;
}

void TreeLoader::RegisterTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    using engine::TypeRegistry;
    // Only the fields listed with Field can be set from data; any other key is reported as
    // unknown. Children need no entry, as Node handles them itself.
    TypeRegistry::Register<Sequence, Task>("bt.Sequence");
    TypeRegistry::Register<Selector, Task>("bt.Selector");
    TypeRegistry::Register<Parallel, Task>("bt.Parallel").Field("succeedOnFirst", &Parallel::succeedOnFirst);
    TypeRegistry::Register<Inverter, Task>("bt.Inverter");
    TypeRegistry::Register<UntilSuccess, Task>("bt.UntilSuccess");
    TypeRegistry::Register<Wait, Task>("bt.Wait").Field("seconds", &Wait::seconds);
    RegisterUtilityTasks();
}

}  // namespace bt
