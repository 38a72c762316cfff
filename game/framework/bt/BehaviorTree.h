#pragma once
// A small behaviour-tree runtime. A tree is a task hierarchy run by a BehaviorTree component:
// it starts when the component's object becomes active and is ticked once a frame until its root
// answers success or failure. Tasks answer Running, Success or Failure; a task is told when it
// starts (first tick after being idle), each tick, when it ends (it answered success or failure,
// or the tree was stopped under it) and when it is reset (before its tree starts again).
//
// Variables: every tree has its own named variables, and all trees share the global ones. Task
// fields of type Shared<T> name a variable ("monster": "storyMonster"; a leading "global/" picks
// a global) or hold a plain value; the name is looked up once when the tree starts, so a tick
// neither searches nor allocates.
//
// Trees are data (content/guides/*.json) read by TreeLoader: node classes by registered class
// name, fields by name. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeRegistry.h"

namespace bt {

enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

// Named values. Entries are never removed, so a bound slot stays valid for the board's life.
class Variables {
public:
    // The slot of a name, created empty when it is not there.
    std::any& Slot(const std::string& name) { return values_[name]; }
    const std::any* Find(std::string_view name) const;
    std::any* Find(std::string_view name);
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    void Set(const std::string& name, std::any value) { values_[name] = std::move(value); }
    void Clear() { values_.clear(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::any, Hash, std::equal_to<>> values_;
};

// The variables every tree sees.
Variables& Globals();
// Untyped access to a global by name; a missing one reads as empty (the caller's default).
const std::any* GetGlobal(std::string_view name);
void SetGlobal(const std::string& name, std::any value);
// Typed reads of a global: a missing or mistyped one reads fallback and logs once per name.
bool GlobalBool(std::string_view name, bool fallback = false);
std::int32_t GlobalInt(std::string_view name, std::int32_t fallback = 0);

class Tree;

class Task {
public:
    virtual ~Task() = default;

    // Runs the start hook when idle, ticks, and the end hook when it answers success or failure.
    TaskStatus Tick();
    // Ends a running task (and its running children) without an answer.
    virtual void Abort();
    // Called on every task before its tree (re)starts.
    virtual void Reset() { OnReset(); }
    // Binds the shared fields and the children to the tree.
    virtual void Bind(Tree& tree);

    TaskStatus status() const { return status_; }
    bool IsRunning() const { return running_; }
    Tree* tree() const { return tree_; }

    // Optional label in the data, for logs.
    std::string name;

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    virtual void OnEnd() {}
    virtual void OnReset() {}
    // Shared fields resolve their names here (Shared<T>::Bind).
    virtual void BindShared(Tree& tree) { (void)tree; }

    Tree* tree_ = nullptr;

private:
    TaskStatus status_ = TaskStatus::Inactive;
    bool running_ = false;
    bool awake_ = false;
};

// Answers success or failure when evaluated.
class Conditional : public Task {};
// Answers running, success or failure.
class Action : public Task {};

class ParentTask : public Task {
public:
    std::vector<std::unique_ptr<Task>> children;
    void Abort() override;
    void Reset() override;
    void Bind(Tree& tree) override;
};

// Children in order until one fails (failure) or all succeed (success).
class Sequence : public ParentTask {
protected:
    void OnStart() override { current_ = 0; }
    TaskStatus OnUpdate() override;

private:
    std::size_t current_ = 0;
};

// Children in order until one succeeds (success) or all fail (failure).
class Selector : public ParentTask {
protected:
    void OnStart() override { current_ = 0; }
    TaskStatus OnUpdate() override;

private:
    std::size_t current_ = 0;
};

// Ticks every child each frame: failure as soon as one fails, success once all have succeeded
// (or, with succeedOnFirst, as soon as one has; the others are ended).
class Parallel : public ParentTask {
public:
    bool succeedOnFirst = false;

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    std::vector<TaskStatus> done_;
};

// Success for failure and the other way round (first child only).
class Inverter : public ParentTask {
protected:
    TaskStatus OnUpdate() override;
};

// Runs its first child again (next frame) until it succeeds; running meanwhile.
class UntilSuccess : public ParentTask {
protected:
    TaskStatus OnUpdate() override;
};

// Running for `seconds` of game time, then success.
class Wait : public Action {
public:
    float seconds = 1.0f;

protected:
    void OnStart() override { left_ = seconds; }
    TaskStatus OnUpdate() override;

private:
    float left_ = 0.0f;
};

// The component that carries and runs one tree.
class BehaviorTree : public engine::Behaviour {
public:
    BehaviorTree() = default;
    BehaviorTree(const BehaviorTree& o);

    void SetRoot(std::unique_ptr<Task> root);
    Task* root() const { return root_.get(); }
    Variables& variables() { return variables_; }
    // Declared variables of the data, set again before every start.
    nlohmann::json initialVariables = nlohmann::json::object();
    // Label for logs (the guide's name).
    std::string treeName;

    // Success or failure once the root answered; Running while it runs; Inactive when stopped.
    TaskStatus ExecutionStatus() const { return status_; }
    // Told once when the root answers success or failure.
    std::function<void(BehaviorTree&, TaskStatus)> onFinished;

    // Stops the tree: running tasks end, nothing more is ticked until the object is enabled again.
    void StopTree();
    // Starts the tree over from its root.
    void Restart();

protected:
    void OnEnable() override { Restart(); }
    void OnDisable() override { StopTree(); }
    void Update() override;

private:
    friend class Tree;
    std::unique_ptr<Task> root_;
    Variables variables_;
    TaskStatus status_ = TaskStatus::Inactive;
};

// What a task sees of its tree while bound.
class Tree {
public:
    explicit Tree(BehaviorTree& owner) : owner_(owner) {}
    BehaviorTree& owner() const { return owner_; }
    // The slot of a variable name: "global/x" is the global x, anything else the tree's own.
    std::any& Resolve(const std::string& name);

private:
    BehaviorTree& owner_;
};

// A field that names a variable or holds its own value.
template <class T>
struct Shared {
    std::string name;  // empty: the own value
    T value{};

    void Bind(Tree& tree) { slot_ = name.empty() ? nullptr : &tree.Resolve(name); }
    T Get() const {
        if (!slot_) return value;
        if (const T* v = std::any_cast<T>(slot_)) return *v;
        return T{};
    }
    void Set(const T& v) {
        if (!slot_) {
            value = v;
            return;
        }
        if (T* cur = std::any_cast<T>(slot_))
            *cur = v;
        else
            *slot_ = v;
    }
    bool IsBound() const { return slot_ != nullptr; }

private:
    std::any* slot_ = nullptr;
};

// Builds trees from data: {"type": "Sequence", "children": [{"type": "Wait", "seconds": 1}]}. A
// field named like a node key goes into "fields": {"type": "RecordGuide", "fields": {"type": 8}}.
class TreeLoader {
public:
    // Null when any node fails (unknown class, not a task, unknown field, bad value); every fault is
    // appended to errors as "<where>: <node path>: <text>". Reference fields resolve under root.
    static std::unique_ptr<Task> Build(const nlohmann::json& data, engine::Transform& root, std::string_view where,
                                       std::vector<std::string>& errors);
    // Registers the runtime's own task classes (once).
    static void RegisterTypes();
};

// Turns a JSON variable declaration into a value: bool, integer, number or text; null stays empty.
std::any VariableFromJson(const nlohmann::json& v);

}  // namespace bt

namespace engine::detail {

template <class T>
struct FieldCodec<bt::Shared<T>> {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = FieldKind::Custom;
    static bool Set(bt::Shared<T>& m, const nlohmann::json& v) {
        if (v.is_string()) {
            m.name = v.get<std::string>();
            return true;
        }
        if constexpr (FieldCodec<T>::supported) {
            m.name.clear();
            return FieldCodec<T>::Set(m.value, v);
        } else {
            return v.is_null();
        }
    }
    static nlohmann::json Get(const bt::Shared<T>& m) { return m.name; }
};

}  // namespace engine::detail
