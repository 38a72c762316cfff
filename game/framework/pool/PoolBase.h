#pragma once
// The shared contract of the pools of engine objects (UObjectPool, ComponentPool,
// GameObjectPool): copies of one template are handed out first-in first-out and given back
// instead of being destroyed. The pools never activate or deactivate what they hand out.
// Main thread only.
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/pool/RingQueue.h"

namespace DezureduzE::detail {

template <class T>
class PoolBase {
    static_assert(std::is_same_v<T, engine::GameObject> || std::is_base_of_v<engine::Component, T>,
                  "a pool holds scene objects or components");

public:
    using Callback = std::function<void(T*)>;

    Callback Spawned;   // each copy handed out
    Callback Recycled;  // each copy given back
    Callback Builded;   // each new copy, right after it is made

    // Off (0) unless set: once a pool runs dry with at least this many copies out, it builds
    // half as many again as free copies (each given the Recycled treatment) beside the one it
    // hands out. For pools of what a battle spawns in bursts (effects, sub-skills): their peaks
    // come again and again, a little higher each time, and growing one copy per new peak would
    // allocate in the middle of frames for the whole battle.
    std::size_t growByHalfFrom = 0;

    T* Template() const { return template_.Get(); }
    std::size_t FreeCount() const { return freePool.size(); }
    std::size_t UsedCount() const { return usedCount_; }
    bool IsUsed(T* obj) const {
        if (!obj) return false;
        auto it = usedPool.find(obj->id());
        return it != usedPool.end() && it->second;
    }

    T* Spawn() {
        T* copy = nullptr;
        while (!freePool.empty() && !copy) {
            copy = freePool.front().Get();  // null when destroyed by other code meanwhile
            if (!copy) usedPool.erase(freePool.front().id());
            freePool.pop_front();
        }
        const bool built = !copy;
        if (built) {
            copy = BuildGameObject();
            if (!copy) return nullptr;
            freePool.pop_back();
        }
        usedPool.insert_or_assign(copy->id(), true);
        ++usedCount_;
        if (built && growByHalfFrom > 0 && usedCount_ >= growByHalfFrom) BuildSpares(usedCount_ / 2);
        if (Spawned) Spawned(copy);
        return copy;
    }

    bool Recycle(T* obj) {
        auto it = obj ? usedPool.find(obj->id()) : usedPool.end();
        if (it == usedPool.end() || !it->second) {
            engine::Debug::LogError((obj ? obj->name() : std::string("null")) + " not belong to pool!");
            return false;
        }
        it->second = false;
        --usedCount_;
        freePool.emplace_back(obj);
        if (Recycled) Recycled(obj);
        return true;
    }

    // The free copies, and with force the handed-out ones too. The template stays.
    void Destroy(bool force = false) {
        for (auto it = usedPool.begin(); it != usedPool.end();) {
            if (it->second && !force) {
                ++it;
                continue;
            }
            if (it->second) --usedCount_;
            DestroyObject(engine::Ref<T>::FromId(it->first).Get());
            it = usedPool.erase(it);
        }
        for (std::size_t i = 0; i < freePool.size(); ++i) DestroyObject(freePool[i].Get());
        freePool.clear();
    }
    // One handed-out copy (the flag changes nothing).
    void Destroy(T* obj, bool force = false) {
        (void)force;
        if (!obj) return;
        if (auto it = usedPool.find(obj->id()); it != usedPool.end() && it->second) {
            usedPool.erase(it);
            --usedCount_;
        }
        DestroyObject(obj);
    }
    // The scene object of one copy; no bookkeeping.
    static void DestroyObject(T* obj) {
        if (!obj) return;
        if constexpr (std::is_same_v<T, engine::GameObject>)
            engine::Object::Destroy(obj);
        else
            engine::Object::Destroy(&obj->gameObject());
    }

    // One new free copy, beside the template (or under the pool's parent).
    T* BuildGameObject() {
        T* tpl = template_.Get();
        if (!tpl) {
            engine::Debug::LogError("pool has no template");
            return nullptr;
        }
        engine::Transform* parent = parent_.Get();
        if (!parent) parent = TransformOf(*tpl).parent();
        T* copy = engine::Object::Instantiate(*tpl, parent);
        if (!copy) return nullptr;
        freePool.emplace_back(copy);
        if (Builded) Builded(copy);
        return copy;
    }

protected:
    void Create(T* tpl, int count, engine::Transform* parent) {
        if (!tpl) return;
        if (template_) {
            engine::Debug::LogError(tpl->name() + " has already been created!");
            return;
        }
        template_ = tpl;
        parent_ = parent;
        for (int i = 0; i < count; ++i) BuildGameObject();
    }

private:
    static engine::Transform& TransformOf(T& t) { return t.transform(); }

    void BuildSpares(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            T* spare = BuildGameObject();
            if (!spare) return;
            usedPool.insert_or_assign(spare->id(), false);  // so that handing it out allocates nothing
            if (Recycled) Recycled(spare);
        }
    }

    RingQueue<engine::Ref<T>> freePool;  // no allocation once warm, unlike a deque
    // Every copy made, true while handed out. Entries stay when a copy comes back, so a warm
    // spawn and recycle allocate nothing.
    std::unordered_map<engine::ObjectId, bool> usedPool;
    std::size_t usedCount_ = 0;
    engine::Ref<T> template_;
    engine::Ref<engine::Transform> parent_;
};

}  // namespace DezureduzE::detail
