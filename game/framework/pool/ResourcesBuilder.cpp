/*
 * Keeps one pool of inactive copies per resource path and a record from each copy's id to its
 * pool, so an object can be given back without naming its path. CreatePool loads the template on
 * first use and serves both direct and queued requests. Recycle and Destroy look the object up in
 * the record. Queued requests run in order in ExecuteRequest until its time budget is spent.
 */
#include "framework/pool/ResourcesBuilder.h"

#include "engine/base/Debug.h"
#include "engine/io/Templates.h"
#include "framework/core/Util.h"

GameObjectPool* ResourcesBuilder::FindPool(std::string_view path) {
    auto it = pools.find(path);
    return it == pools.end() ? nullptr : it->second.pool.get();
}

engine::GameObject* ResourcesBuilder::Holder(std::string_view path) const {
    auto it = pools.find(path);
    return it == pools.end() ? nullptr : it->second.holder.Get();
}

GameObjectPool* ResourcesBuilder::CreatePool(std::string_view path, int count) {
    // An existing pool is returned as it is, and count is then ignored.
    if (GameObjectPool* existing = FindPool(path)) return existing;
    if (!engine::Templates::Exists(path)) {
        engine::Debug::LogError(std::string(path) + " 资源不存在!");
        return nullptr;
    }
    if (!stash_) {
        engine::GameObject* stash = engine::GameObject::Create("Templates", &transform());
        stash->SetActive(false);
        stash_ = stash;
    }
    // Built under the inactive stash, so the template itself never wakes; then it is kept
    // inactive for the whole run, out of any scene that may unload.
    engine::GameObject* tpl = engine::Templates::Instantiate(path, &stash_->transform());
    if (!tpl) {
        engine::Debug::LogError(std::string(path) + " 资源不存在!");
        return nullptr;
    }
    tpl->SetActive(false);
    tpl->transform().SetParent(nullptr, false);
    engine::Object::DontDestroyOnLoad(tpl);

    engine::GameObject* holder = engine::GameObject::Create(std::string(path), &transform());
    PathPool& entry = pools[std::string(path)];
    entry.pool = std::make_unique<GameObjectPool>();
    entry.holder = holder;
    GameObjectPool* pool = entry.pool.get();
    engine::Ref<engine::GameObject> holderRef(holder);
    pool->Recycled = [holderRef](engine::GameObject* copy) {
        // The holder is held by a weak reference; if it is gone, the copy is only deactivated.
        // Spares pass through here as well.
        if (engine::GameObject* h = holderRef.Get()) copy->transform().SetParent(&h->transform(), false);
        copy->SetActive(false);
    };
    pool->growByHalfFrom = kGrowByHalfFrom;
    // Recorded when made, so that handing out a spare copy allocates nothing.
    pool->Builded = [this, pool](engine::GameObject* copy) { recorder.emplace(copy->id(), pool); };
    // Must come after the callbacks are set: copies built in this call would otherwise go
    // unrecorded, and Recycle would destroy them instead of pooling them.
    pool->CreatePool(tpl, count);
    return pool;
}

engine::GameObject* ResourcesBuilder::GetGameObject(std::string_view path) {
    GameObjectPool* pool = CreatePool(path);
    if (!pool) return nullptr;
    return pool->Spawn();  // every copy was recorded when it was made
}

// Gives null both for objects without a record and for copies now parked in their pool; callers
// destroy the object in either case.
GameObjectPool* ResourcesBuilder::HandedOut(engine::GameObject* obj) {
    auto it = recorder.find(obj->id());
    if (it == recorder.end()) return nullptr;
    if (!it->second->IsUsed(obj)) return nullptr;
    return it->second;
}

void ResourcesBuilder::Recycle(engine::GameObject* obj) {
    if (!obj) return;
    GameObjectPool* pool = HandedOut(obj);
    if (!pool) {
        engine::Object::Destroy(obj);
        return;
    }
    pool->Recycle(obj);
}

void ResourcesBuilder::Destroy(engine::GameObject* obj) {
    if (!obj) return;
    auto it = recorder.find(obj->id());
    GameObjectPool* pool = HandedOut(obj);
    if (!pool) {
        engine::Object::Destroy(obj);
        return;
    }
    // The iterator is still valid, since HandedOut only reads the record, and a non-null pool
    // means the entry was found.
    recorder.erase(it);
    pool->Destroy(obj);
}

std::uint32_t ResourcesBuilder::GetRequest(std::string path, RequestCallback callback, std::vector<std::any> args) {
    ++unique;
    requestCall.push_back(RequestInfo{std::move(callback), std::move(path), std::move(args), unique});
    // List iterators survive changes to other elements, so a request can be cancelled from the
    // middle without a search.
    seek[unique] = std::prev(requestCall.end());
    return unique;
}

void ResourcesBuilder::CanceRequest(std::uint32_t id) {
    auto it = seek.find(id);
    if (it == seek.end()) return;
    requestCall.erase(it->second);
    seek.erase(it);
}

void ResourcesBuilder::ExecuteRequest() {
    const float start = Util::GetCurrentTime();
    while (!requestCall.empty() && Util::GetCurrentTime() - start < time) {
        // Taken off the queue before its callback runs, so the callback may add or cancel requests
        // without disturbing this one.
        RequestInfo info = std::move(requestCall.front());
        requestCall.pop_front();
        seek.erase(info.id);
        engine::GameObject* copy = nullptr;
        if (GameObjectPool* pool = CreatePool(info.path)) copy = pool->Spawn();
        // Called with null when the path has no template, so the requester learns of the failure.
        if (info.callback) info.callback(copy, info.args);
    }
}
