/*
 * Runs the life of every engine object: ids, scene root lists, activation, frame callbacks and
 * destruction. Destroy marks and queues, SweepDestroyed later tears down, and teardown clears ids
 * at once but parks the memory in a graveyard until the outermost Dispatch ends. Behaviours sit in
 * one general list and three frame lists; removal nulls a slot so that running loops keep their
 * indices, and Compact closes the holes later. Callbacks can change nearly any of this state, so
 * the loops here work from Refs or slots and check again before each call.
 */
#include "engine/core/ObjectSystem.h"

#include <algorithm>
#include <bit>
#include <exception>

#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/base/Time.h"
#include "engine/core/ScratchVector.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Identity

ObjectId detail::ObjectTable::Add(Object* o) {
    // Slots are reused, and the generation tells the users of a slot apart. If slot 5 is freed at
    // generation 1, the next Add returns {5, 2}, and an old id {5, 1} no longer matches.
    uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back(ObjectSlot{});
    }
    slots[index].object = o;
    return {index, slots[index].generation};
}

void detail::ObjectTable::Remove(ObjectId id) {
    if (id.index == 0 || id.index >= slots.size()) return;
    ObjectSlot& s = slots[id.index];
    // A stale id must not free a slot that has since gone to another object.
    if (s.generation != id.generation) return;
    s.object = nullptr;
    // On overflow the count skips 0 and goes on from 1.
    if (++s.generation == 0) s.generation = 1;
    freeList.push_back(id.index);
}

void ObjectSystem::Register(Object* o) {
    o->id_ = detail::g_objects.Add(o);
    // Unlike the table index, this counter is not recycled, so two objects with the same slot
    // still differ in instance id.
    o->instanceId_ = nextInstanceId_++;
}

// Zeroing the object's own id makes a second call, and the later destructor, do nothing. After the
// table entry is gone, Refs to the object resolve to null although its memory may still exist.
void ObjectSystem::Unregister(Object* o) {
    if (o->id_.index == 0) return;
    detail::g_objects.Remove(o->id_);
    o->id_ = {};
    o->destroying_ = true;
}

const std::vector<GameObject*>& detail::AllGameObjects() { return ObjectSystem::All(); }

bool detail::IsInLoadedScene(const GameObject& go) { return ObjectSystem::InLoadedScene(go); }

bool ObjectSystem::InLoadedScene(const GameObject& go) {
    auto& scenes = Scenes();
    return go.sceneIndex_ < scenes.size() && scenes[go.sceneIndex_].loaded;
}

// ---------------------------------------------------------------------------------------------
// Callbacks

void ObjectSystem::ReportException(const Object* o, const char* callback, const char* what) {
    std::string who = o ? TypeRegistry::ClassName(*o) : std::string("?");
    std::string name = o ? o->name() : std::string();
    Debug::LogError("Exception in " + who + "." + callback + " on '" + name + "': " + what);
}

// Keeps an exception in one callback from ending the loop that called it. The report reads b after
// fn has run, so b's memory must outlast the callback even if fn destroys b; an open Dispatch
// provides that.
template <class Fn>
void ObjectSystem::Call(Behaviour* b, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        ReportException(b, what, e.what());
    } catch (...) {
        ReportException(b, what, "unknown exception");
    }
}

// Only the outermost guard frees: going from 2 to 1 keeps the graveyard, going from 1 to 0 empties
// it. Code under any Dispatch may therefore still read the flags of an object that was just torn
// down.
ObjectSystem::Dispatch::~Dispatch() {
    if (--dispatchDepth_ == 0) FlushGraveyard();
}

void ObjectSystem::FlushGraveyard() {
    // Destructors may not run callbacks, but be safe against re-entry. Both lists keep their
    // capacity.
    while (!graveyard_.empty()) {
        // Entries are destroyed from burying_ while graveyard_ is empty, so whatever a destructor
        // adds is picked up by the next round.
        burying_.swap(graveyard_);
        burying_.clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Scenes

std::deque<SceneData>& ObjectSystem::Scenes() {
    // Slot 0 is reserved to mean no scene. A deque keeps references to its elements valid when a
    // scene is appended at the end.
    static std::deque<SceneData> scenes(1);
    return scenes;
}

SceneData* ObjectSystem::Data(Scene s) {
    auto& v = Scenes();
    if (s.index_ == 0 || s.index_ >= v.size()) return nullptr;
    SceneData& d = v[s.index_];
    // A handle whose slot was reused or retired has an old generation and gets null.
    return d.used && d.generation == s.generation_ ? &d : nullptr;
}

Scene ObjectSystem::HandleOf(uint32_t index) {
    auto& v = Scenes();
    if (index == 0 || index >= v.size() || !v[index].used) return {};
    return Scene(index, v[index].generation);
}

// Takes the lowest free slot or appends one. The new scene is not loaded yet; the caller sets that
// flag.
uint32_t ObjectSystem::NewScene(std::string name, int buildIndex, bool persistent) {
    auto& v = Scenes();
    uint32_t index = 0;
    for (uint32_t i = 1; i < v.size(); ++i)
        if (!v[i].used) {
            index = i;
            break;
        }
    if (index == 0) {
        index = static_cast<uint32_t>(v.size());
        v.emplace_back();
    }
    SceneData& d = v[index];
    // The generation survives the reset, since starting it over could make old handles to this
    // slot match again.
    uint32_t gen = d.generation;
    d = SceneData{};
    d.generation = gen;
    d.used = true;
    d.name = std::move(name);
    d.buildIndex = buildIndex;
    d.persistent = persistent;
    return index;
}

// Created the first time it is asked for, and found again by its flag rather than by its name.
uint32_t ObjectSystem::PersistentScene() {
    auto& v = Scenes();
    for (uint32_t i = 1; i < v.size(); ++i)
        if (v[i].used && v[i].persistent) return i;
    uint32_t i = NewScene("DontDestroyOnLoad", -1, true);
    Scenes()[i].loaded = true;
    return i;
}

// Picks the scene for new root objects. The build target wins and may still be loading, so its
// loaded flag isn't tested; the active scene has to be loaded.
uint32_t ObjectSystem::TargetScene() {
    auto& v = Scenes();
    if (buildTarget_ != 0 && buildTarget_ < v.size() && v[buildTarget_].used) return buildTarget_;
    if (activeScene_ != 0 && activeScene_ < v.size() && v[activeScene_].used && v[activeScene_].loaded)
        return activeScene_;
    // No scene yet: an empty one, as a fresh engine starts with.
    uint32_t i = NewScene("Untitled", -1, false);
    Scenes()[i].loaded = true;
    activeScene_ = i;
    return i;
}

void ObjectSystem::RemoveRoot(GameObject* go) {
    auto& v = Scenes();
    if (!go->rooted_) return;  // a child (a new child is parented without a search)
    go->rooted_ = false;
    if (go->sceneIndex_ >= v.size()) return;
    if (sweeping_ && go->IsDestroying()) {
        // A wave destroyed in one frame: one pass at the sweep's end keeps the sibling order
        // without a search and an erase per root. Readers skip destroying objects meanwhile.
        go->unrooted_ = true;
        v[go->sceneIndex_].rootHoles = true;
        return;
    }
    // The erase keeps the order of the remaining siblings.
    auto& roots = v[go->sceneIndex_].roots;
    auto it = std::find(roots.begin(), roots.end(), go);
    if (it != roots.end()) roots.erase(it);
}

// Only adds: the object must already be out of its former root list. An index that is negative or
// past the end appends, so with three roots, 1 makes it the second while -1 and 3 both put it
// last.
void ObjectSystem::AddRoot(GameObject* go, uint32_t sceneIndex, int siblingIndex) {
    SetSceneRecursive(go, sceneIndex);
    go->rooted_ = true;
    auto& roots = Scenes()[sceneIndex].roots;
    if (siblingIndex < 0 || siblingIndex >= static_cast<int>(roots.size()))
        roots.push_back(go);
    else
        roots.insert(roots.begin() + siblingIndex, go);
}

void ObjectSystem::SetSceneRecursive(GameObject* go, uint32_t sceneIndex) {
    go->sceneIndex_ = sceneIndex;
    for (Transform* c : go->transform_->children_) SetSceneRecursive(&c->gameObject(), sceneIndex);
}

void ObjectSystem::DestroySceneObjects(uint32_t sceneIndex) {
    Dispatch guard;
    auto& v = Scenes();
    if (sceneIndex >= v.size()) return;
    // Roots may change while callbacks run: take them one at a time.
    for (;;) {
        auto& roots = Scenes()[sceneIndex].roots;
        if (roots.empty()) break;
        if (roots.front()->unrooted_) {  // torn down by a sweep that is still running
            roots.erase(roots.begin());
            continue;
        }
        // Normally RemoveRoot takes the object out of the list, so the loop moves on. During a
        // sweep it only sets unrooted_, and the check above then erases the entry; without it the
        // same root would stay in front forever.
        TearDown(roots.front());
    }
}

// ---------------------------------------------------------------------------------------------
// Objects

GameObject* ObjectSystem::NewGameObject(std::string name, Transform* parent) {
    // Builds an object that is fully listed and placed before anyone sees it. The transform goes
    // in as component 0, which cloning relies on when it starts at index 1.
    Dispatch guard;
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    auto t = std::make_unique<Transform>();
    t->cloner_ = &GameObject::CloneAs<Transform>;
    t->gameObject_ = go;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    ++go->componentsVersion_;
    // all_ and owned_ run in parallel, so this one index finds both the pointer and its owner.
    // They must grow and shrink together.
    go->listIndex_ = static_cast<uint32_t>(all_.size());
    all_.push_back(go);
    owned_.push_back(std::move(owned));
    // With a parent that is being destroyed, the new object becomes a root of the target scene
    // instead.
    if (parent && !parent->IsDestroying()) {
        go->sceneIndex_ = parent->gameObject().sceneIndex_;
        go->transform_->SetParentInternal(parent, -1);
        go->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    } else {
        AddRoot(go, TargetScene());
    }
    return go;
}

// Hands the component to its object, lists it if it is a Behaviour, and wakes it if the object is
// active. Returns null for a null component, for an object being destroyed, and for a component
// that its own callbacks destroyed.
Component* ObjectSystem::Attach(GameObject* go, std::unique_ptr<Component> c) {
    if (!c) return nullptr;
    if (go->IsDestroying()) {
        Debug::LogError("AddComponent on '" + go->name() + "', which is being destroyed");
        return nullptr;
    }
    Dispatch guard;
    Component* raw = c.get();
    raw->gameObject_ = go;
    go->components_.push_back(std::move(c));
    ++go->componentsVersion_;
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        // The cast is stored so that later loops over components need no dynamic_cast.
        raw->behaviour_ = b;
        b->listIndex_ = static_cast<uint32_t>(behaviours_.size());
        behaviours_.push_back(b);
        for (int k = 0; k < 3; ++k) {
            b->frameSlots_[k] = static_cast<uint32_t>(frameLists_[k].size());
            frameLists_[k].push_back(b);
            // One mask word covers 64 slots: the 65th entry makes 1 * 64 < 65 true and adds a
            // second word. It has to exist before the slot's bit is set.
            if (frameOn_[k].size() * 64 < frameLists_[k].size()) frameOn_[k].push_back(0);
            SetFrameOn(k, b->frameSlots_[k], b->updatable_);
        }
        // On an inactive object nothing runs yet; RefreshActive wakes the behaviour when the
        // object becomes active.
        if (go->activeInHierarchy_) {
            if (batchDepth_ > 0)
                pendingAwake_.emplace_back(b);
            else
                ActivateBehaviour(b);
        }
    }
    return raw->IsDestroying() ? nullptr : raw;
}

// Only the end of the outermost batch wakes anything. The list is taken over first, so a batch
// opened by one of these callbacks fills and empties a list of its own.
void ObjectSystem::EndBatch() {
    if (--batchDepth_ > 0) return;
    Dispatch guard;
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto& ref : pending) {
        Behaviour* b = ref.Get();
        // An earlier Awake may have destroyed or deactivated this one. If it was only deactivated,
        // awoken_ is still false and it wakes on its next activation.
        if (!b || b->IsDestroying() || !b->gameObject().activeInHierarchy_) continue;
        ActivateBehaviour(b);
    }
}

// Takes a behaviour through Awake, OnEnable and the queue for Start, skipping the steps already
// done. Awake runs even when the behaviour is disabled; the other two need it enabled.
void ObjectSystem::ActivateBehaviour(Behaviour* b) {
    if (b->IsDestroying()) return;
    if (!b->awoken_) {
        // Set before the call, so an activation from inside Awake doesn't run Awake again.
        b->awoken_ = true;
        Call(b, "Awake", [b] { b->Awake(); });
        if (b->IsDestroying()) return;
    }
    // Tested after Awake, which may have changed the enabled flag, deactivated the object or
    // already started the behaviour running.
    if (b->enabled_ && !b->running_ && b->gameObject().activeInHierarchy_) {
        b->running_ = true;
        // A behaviour that has had its Start resumes frame updates at once; a new one gets none
        // until RunStarts has called Start.
        SetUpdatable(b, b->started_);
        Call(b, "OnEnable", [b] { b->OnEnable(); });
        // OnEnable may have switched the behaviour off again or queued it through a nested
        // activation; startQueued_ prevents a second entry.
        if (!b->started_ && !b->startQueued_ && b->running_ && !b->IsDestroying()) {
            b->startQueued_ = true;
            startQueue_.emplace_back(b);
        }
    }
}

void ObjectSystem::DeactivateBehaviour(Behaviour* b) {
    // running_ pairs each OnDisable with an earlier OnEnable, and clearing it before the call
    // stops a nested deactivation from repeating it.
    if (!b->running_) return;
    b->running_ = false;
    SetUpdatable(b, false);
    Call(b, "OnDisable", [b] { b->OnDisable(); });
}

// Parents come before their children in the result, and RefreshActive depends on that order.
void ObjectSystem::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform_->children_) CollectSubtree(&c->gameObject(), out);
}

void ObjectSystem::SetActive(GameObject* go, bool value) {
    if (go->activeSelf_ == value) return;
    go->activeSelf_ = value;
    RefreshActive(go);
}

// Recomputes activeInHierarchy_ for the subtree, then notifies the behaviours on objects whose
// state changed. If the top object's own state comes out the same, nothing below it can change
// either.
void ObjectSystem::RefreshActive(GameObject* go) {
    if (go->IsDestroying()) return;
    Dispatch guard;
    Transform* p = go->transform_->parent_;
    bool now = go->activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    if (now == go->activeInHierarchy_) return;
    detail::ScratchVector<GameObject*> sub;
    detail::ScratchVector<Ref<Behaviour>> refs;
    CollectSubtree(go, *sub);
    for (GameObject* g : *sub) {
        Transform* gp = g->transform_->parent_;
        // The parent's flag is already updated because it came earlier in the list. When the top
        // goes inactive, a child with activeSelf_ true turns false too, while a child that was
        // switched off itself doesn't change and its behaviours are not notified.
        bool a = g->activeSelf_ && (g == go ? now : (gp && gp->gameObject().activeInHierarchy_));
        if (a != g->activeInHierarchy_) {
            g->activeInHierarchy_ = a;
            for (auto& c : g->components_)
                if (Behaviour* b = c->behaviour_) refs->emplace_back(b);
        }
    }
    // Callbacks start only after all flags are written, so each one sees the finished hierarchy.
    // The Refs cover behaviours destroyed by an earlier callback.
    for (auto& r : *refs) {
        Behaviour* b = r.Get();
        if (!b || b->IsDestroying()) continue;
        if (now) {
            if (!b->gameObject().activeInHierarchy_) continue;
            // Within a batch only the first Awake is put off; a behaviour that is already awake is
            // enabled at once.
            if (batchDepth_ > 0 && !b->awoken_)
                pendingAwake_.emplace_back(b);
            else
                ActivateBehaviour(b);
        } else {
            // Deactivating the object ends its routines. Switching off only the behaviour, as
            // SetEnabled does, doesn't stop them here.
            RoutineScheduler::StopAll(b);
            DeactivateBehaviour(b);
        }
    }
}

void ObjectSystem::SetEnabled(Behaviour* b, bool value) {
    if (b->enabled_ == value) return;
    b->enabled_ = value;
    // Before Awake or on an inactive object only the flag is stored; ActivateBehaviour reads it
    // later.
    if (b->IsDestroying() || !b->awoken_ || !b->gameObject().activeInHierarchy_) return;
    Dispatch guard;
    if (value)
        ActivateBehaviour(b);
    else
        DeactivateBehaviour(b);
}

// ---------------------------------------------------------------------------------------------
// Destruction

void ObjectSystem::MarkDestroying(GameObject* go) {
    // Flags the whole subtree before any teardown callback runs, so code in one callback already
    // sees its relatives as destroying. Frame updates stop here as well.
    go->destroying_ = true;
    for (auto& c : go->components_) {
        c->destroying_ = true;
        if (Behaviour* b = c->behaviour_) SetUpdatable(b, false);
    }
    for (Transform* t : go->transform_->children_) MarkDestroying(&t->gameObject());
}

void ObjectSystem::Destroy(Object* o, float delay) {
    if (!o || o->IsDestroying()) return;
    if (delay > 0.0f) {
        // A delayed object isn't marked and keeps running until its time comes. Storing the id
        // rather than a pointer makes the entry harmless if the object dies sooner.
        destroyQueue_.push_back({o->id(), Time::timeAsDouble() + delay});
        return;
    }
    if (auto* t = dynamic_cast<Transform*>(o)) {
        (void)t;
        Debug::LogError("Destroying a Transform is not allowed; destroy its GameObject ('" + o->name() + "')");
        return;
    }
    // From now on no callback but OnDisable/OnDestroy reaches it; the sweep at the end of the
    // frame tears it down.
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        MarkDestroying(go);
    } else {
        o->destroying_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(o)) SetUpdatable(b, false);
    }
    // A negative due time means the next sweep takes it, whatever the clock says.
    destroyQueue_.push_back({o->id(), -1.0});
}

void ObjectSystem::DestroyImmediate(Object* o) {
    // An id index of 0 means the object was already torn down.
    if (!o || o->id().index == 0) return;
    Dispatch guard;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        TearDown(go);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Destroying a Transform is not allowed; destroy its GameObject ('" + o->name() + "')");
            return;
        }
        TearDownComponent(c);
    }
}

// Ends a single component: routines, OnDisable, OnDestroy if it was ever awake, then the lists and
// the id. The memory moves to the graveyard because callers further up the stack may still be
// using the component.
void ObjectSystem::TearDownComponent(Component* c) {
    GameObject* go = c->gameObject_;
    Ref<Component> ref(c);
    c->destroying_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        SetUpdatable(b, false);
        RoutineScheduler::StopAll(b);
        DeactivateBehaviour(b);
        if (b->awoken_) Call(b, "OnDestroy", [b] { b->OnDestroy(); });
        // OnDisable or OnDestroy may have started new routines.
        RoutineScheduler::StopAll(b);
        Unlist(b);
    }
    // The Ref is null if a callback destroyed this same component, in which case the nested call
    // did all the rest.
    if (!ref) return;  // torn down by its own callbacks
    Unregister(c);
    auto& comps = go->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == c) {
            graveyard_.push_back(std::move(*it));
            comps.erase(it);
            ++go->componentsVersion_;
            break;
        }
}

// Tears down an object and everything below it. All behaviours get OnDisable before the first
// OnDestroy, so no OnDestroy meets a relative from the collected list that is still running.
void ObjectSystem::TearDown(GameObject* go) {
    if (go->id().index == 0) return;
    Dispatch guard;
    Ref<GameObject> self(go);
    detail::ScratchVector<GameObject*> sub;
    detail::ScratchVector<Ref<Behaviour>> refs;
    CollectSubtree(go, *sub);
    MarkDestroying(go);

    // Collected as Refs up front, because the callbacks may change component lists or destroy
    // other members of the subtree.
    for (GameObject* g : *sub)
        for (auto& c : g->components_)
            if (Behaviour* b = c->behaviour_) refs->emplace_back(b);
    for (auto& r : *refs)
        if (Behaviour* b = r.Get()) {
            RoutineScheduler::StopAll(b);
            DeactivateBehaviour(b);
        }
    for (auto& r : *refs)
        if (Behaviour* b = r.Get())
            if (b->awoken_) {
                b->awoken_ = false;  // OnDestroy once
                Call(b, "OnDestroy", [b] { b->OnDestroy(); });
            }
    // The Ref goes null once a nested TearDown has finished with this object; going on would
    // detach and list it twice.
    if (!self) return;  // a callback tore it down already

    // Callbacks may have added children or components; take the final tree.
    sub->clear();
    CollectSubtree(go, *sub);
    Transform* t = go->transform_;
    // Only the top object has to leave a list that survives, its parent's children or its scene's
    // roots. parent_ is cleared before OnChildrenChanged, so the old parent sees the link gone
    // from both sides.
    if (t->parent_) {
        auto& siblings = t->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
        Transform* oldParent = t->parent_;
        t->parent_ = nullptr;
        if (!oldParent->IsDestroying()) oldParent->OnChildrenChanged();
    } else {
        RemoveRoot(go);
    }
    for (GameObject* g : *sub) {
        for (auto& c : g->components_) {
            if (Behaviour* b = c->behaviour_) {
                RoutineScheduler::StopAll(b);
                b->running_ = false;
                SetUpdatable(b, false);
                Unlist(b);
            }
            Unregister(c.get());
        }
        // Links within the subtree are dropped too; the list collected above still reaches every
        // child.
        g->transform_->parent_ = nullptr;
        g->transform_->children_.clear();
        Unregister(g);
        // Nulls the pointer and moves the owner out, leaving matching holes in both lists. The
        // components stay inside the object and are freed along with it.
        if (g->listIndex_ < all_.size() && all_[g->listIndex_] == g) {
            all_[g->listIndex_] = nullptr;
            graveyard_.push_back(std::move(owned_[g->listIndex_]));
            needsCompact_ = true;
        }
    }
}

// Tears down everything destroyed since the last sweep, plus the timed entries that are due.
void ObjectSystem::SweepDestroyed() {
    if (destroyQueue_.empty()) {
        // DestroyImmediate can leave holes in the lists without queueing anything.
        Compact();
        return;
    }
    // Must outlive the clean-up of the root lists below, which reads unrooted_ on objects that are
    // already torn down.
    Dispatch guard;
    double now = Time::timeAsDouble();
    // Timed destroys that came due join the sweep; the rest wait. A sweep that runs inside
    // another (from a callback) takes its own lists.
    detail::ScratchVector<ObjectId> due;
    destroyKeep_.clear();
    for (auto& d : destroyQueue_) {
        // At time 10, entries due at -1 and 9.5 go now and one due at 12 is kept.
        if (d.due < 0.0 || d.due <= now)
            due->push_back(d.id);
        else
            destroyKeep_.push_back(d);
    }
    // Done before the first teardown, so a Destroy called from a callback lands in the live queue
    // and waits for a later sweep.
    destroyQueue_.swap(destroyKeep_);
    bool outer = !sweeping_;
    sweeping_ = true;
    // Resolving drops entries whose object is already gone, such as a child torn down with its
    // parent or an object queued twice.
    for (ObjectId id : *due)
        if (Object* o = detail::g_objects.Resolve(id)) {
            if (auto* go = dynamic_cast<GameObject*>(o))
                TearDown(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                if (!dynamic_cast<Transform*>(c)) TearDownComponent(c);
        }
    // Only the outermost sweep removes the marked roots; a nested one leaves the marks for it,
    // since more roots may still follow.
    if (outer) {
        sweeping_ = false;
        for (SceneData& s : Scenes())
            if (s.rootHoles) {
                s.rootHoles = false;
                std::erase_if(s.roots, [](GameObject* g) { return g->unrooted_; });
            }
    }
    Compact();
}

// The slot is compared with b first, because RunFrameList may already have dropped it from a list
// and the stored index could then belong to another behaviour.
void ObjectSystem::Unlist(Behaviour* b) {
    if (b->listIndex_ < behaviours_.size() && behaviours_[b->listIndex_] == b) {
        behaviours_[b->listIndex_] = nullptr;
        needsCompact_ = true;
    }
    for (int k = 0; k < 3; ++k) {
        auto& list = frameLists_[k];
        if (b->frameSlots_[k] < list.size() && list[b->frameSlots_[k]] == b) {
            list[b->frameSlots_[k]] = nullptr;
            SetFrameOn(k, b->frameSlots_[k], false);
            needsCompact_ = true;
        }
    }
}

// Closes the holes in all lists while keeping their order, and rewrites each stored index. [A,
// null, C] becomes [A, C], and C's index goes from 2 to 1.
void ObjectSystem::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    size_t w = 0;
    for (size_t r = 0; r < behaviours_.size(); ++r)
        if (Behaviour* b = behaviours_[r]) {
            b->listIndex_ = static_cast<uint32_t>(w);
            behaviours_[w++] = b;
        }
    behaviours_.resize(w);
    for (int k = 0; k < 3; ++k) {
        auto& list = frameLists_[k];
        w = 0;
        for (size_t r = 0; r < list.size(); ++r)
            if (Behaviour* b = list[r]) {
                b->frameSlots_[k] = static_cast<uint32_t>(w);
                SetFrameOn(k, static_cast<uint32_t>(w), FrameOn(k, r));  // w <= r: nothing unread is overwritten
                list[w++] = b;
            }
        list.resize(w);
        frameOn_[k].resize((w + 63) / 64);
        // Clears bits left over from entries that moved down. With 70 entries there are two words,
        // and the second keeps its low 6 bits.
        if (w % 64) frameOn_[k].back() &= (uint64_t{1} << (w % 64)) - 1;
    }
    w = 0;
    for (size_t r = 0; r < all_.size(); ++r)
        if (GameObject* g = all_[r]) {
            g->listIndex_ = static_cast<uint32_t>(w);
            all_[w] = g;
            // The target is an emptied slot or, when w == r, the same one; moving a unique_ptr
            // onto itself leaves it intact.
            owned_[w] = std::move(owned_[r]);
            ++w;
        }
    all_.resize(w);
    owned_.resize(w);
}

// Empties every scene and resets the system. The queues are cleared after the teardowns, so
// whatever their callbacks queued is dropped as well.
void ObjectSystem::DestroyAll() {
    Dispatch guard;
    auto& v = Scenes();
    for (uint32_t i = 1; i < v.size(); ++i)
        if (v[i].used) DestroySceneObjects(i);
    // Objects outside every scene (should not exist) go too.
    for (GameObject* g : std::vector<GameObject*>(all_))
        if (g && g->id().index != 0 && !g->transform_->parent_) TearDown(g);
    destroyQueue_.clear();
    endOfFrame_.clear();
    startQueue_.clear();
    pendingAwake_.clear();
    Compact();
    for (auto& s : Scenes()) {
        // Makes existing handles to the scene stale.
        if (s.used) ++s.generation;
        s.used = s.loaded = false;
        s.roots.clear();
    }
    activeScene_ = buildTarget_ = 0;
}

// ---------------------------------------------------------------------------------------------
// Frame phases

void ObjectSystem::RunStarts() {
    if (startQueue_.empty()) return;
    // Taking the queue over means that behaviours enabled during a Start wait for the next
    // RunStarts.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        // Cleared even when Start is skipped below, so a behaviour disabled in the meantime can be
        // queued again when it is re-enabled.
        b->startQueued_ = false;
        if (b->started_ || !b->running_ || b->IsDestroying()) continue;
        b->started_ = true;
        Call(b, "Start", [b] { b->Start(); });
        // Frame updates begin only after Start, and only if Start left the behaviour running.
        if (b->running_ && !b->IsDestroying()) SetUpdatable(b, true);
    }
}

// Visits the set bits of the list's mask in slot order. For the word 1010 in binary it calls slot
// 1, reloads the bits above it and calls slot 3. A behaviour switched on during the pass is
// therefore still called if its slot lies ahead, and waits for the next pass if it lies behind.
template <class Fn>
void ObjectSystem::RunFrameList(int list, uint8_t flag, const char* what, Fn&& fn) {
    auto& v = frameLists_[list];
    const size_t n = v.size();  // added during the pass: from the next frame
    const size_t words = (n + 63) / 64;
    // Limits the last word to the n slots counted at the start: for n = 70 it keeps the low 6 bits
    // of the second word, and for a multiple of 64 all of them.
    const uint64_t lastMask = n % 64 ? (uint64_t{1} << (n % 64)) - 1 : ~uint64_t{0};
    for (size_t wi = 0; wi < words; ++wi) {
        const uint64_t inRange = wi + 1 == words ? lastMask : ~uint64_t{0};
        uint64_t word = frameOn_[list][wi] & inRange;
        while (word) {
            const int bit = std::countr_zero(word);
            const size_t i = wi * 64 + static_cast<size_t>(bit);
            Behaviour* b = v[i];
            Call(b, what, [&] { fn(b); });
            // The slot is compared again because the call may have unlisted b. Dropping it from
            // this list leaves its place in the other two alone.
            if ((b->notOverridden_ & flag) && v[i] == b) {  // the empty default ran: not needed here
                v[i] = nullptr;
                SetFrameOn(list, static_cast<uint32_t>(i), false);
                needsCompact_ = true;
            }
            // The call may have switched others of this word on or off: read it again.
            word = bit == 63 ? 0 : frameOn_[list][wi] & inRange & (~uint64_t{0} << (bit + 1));
        }
    }
}

// Stores the wish in updatable_, which Attach also applies to new slots, and sets the bit only in
// lists that still hold b.
void ObjectSystem::SetUpdatable(Behaviour* b, bool on) {
    b->updatable_ = on;
    for (int k = 0; k < 3; ++k) {
        const uint32_t slot = b->frameSlots_[k];
        if (slot < frameLists_[k].size() && frameLists_[k][slot] == b) SetFrameOn(k, slot, on);
    }
}

void ObjectSystem::RunFixedUpdate() {
    // The list number has to match the bit index used elsewhere: 0 for FixedUpdate, 1 for Update,
    // 2 for LateUpdate.
    RunFrameList(0, Behaviour::kFixedUpdate, "FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); });
}

void ObjectSystem::RunUpdate() {
    RunFrameList(1, Behaviour::kUpdate, "Update", [](Behaviour* b) { b->Update(); });
}

void ObjectSystem::RunLateUpdate() {
    RunFrameList(2, Behaviour::kLateUpdate, "LateUpdate", [](Behaviour* b) { b->LateUpdate(); });
}

// The callback is tied to its owner and is skipped if the owner is gone or being destroyed when
// the frame ends.
void ObjectSystem::AddEndOfFrameCallback(Behaviour* b, std::function<void()> fn) {
    endOfFrame_.push_back({Ref<Behaviour>(b), std::move(fn)});
}

void ObjectSystem::RunEndOfFrameCallbacks() {
    if (endOfFrame_.empty()) return;
    // Callbacks added while these run go into the emptied list and wait for the next call.
    auto list = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& e : list) {
        Behaviour* b = e.owner.Get();
        if (!b || b->IsDestroying()) continue;
        Call(b, "end-of-frame callback", e.fn);
    }
}

void ObjectSystem::BroadcastPause(bool paused) {
    Dispatch guard;
    // A snapshot, since callbacks may add or remove behaviours. Null holes in the list become null
    // Refs and are passed over.
    std::vector<Ref<Behaviour>> refs(behaviours_.begin(), behaviours_.end());
    for (auto& r : refs)
        if (Behaviour* b = r.Get())
            if (b->running_ && !b->IsDestroying()) Call(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
}

void ObjectSystem::BroadcastFocus(bool focused) {
    Dispatch guard;
    std::vector<Ref<Behaviour>> refs(behaviours_.begin(), behaviours_.end());
    for (auto& r : refs)
        if (Behaviour* b = r.Get())
            if (b->running_ && !b->IsDestroying()) Call(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
}

void ObjectSystem::BroadcastQuit() {
    Dispatch guard;
    // The running_ test after this means that disabled behaviours and those on inactive objects
    // are not told about the quit.
    std::vector<Ref<Behaviour>> refs(behaviours_.begin(), behaviours_.end());
    for (auto& r : refs)
        if (Behaviour* b = r.Get())
            if (b->running_ && !b->IsDestroying()) Call(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
}

} // namespace engine
