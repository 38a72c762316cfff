#pragma once
// Copies of packaged object templates by resource path, from one pool per path. A copy comes
// back inactive; the caller places, parents and activates it, and gives it back with Recycle.
// Spawn requests can also be queued and are worked off within a time budget per frame.
// Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/pool/GameObjectPool.h"
#include "framework/core/MonoSingleton.h"

class ResourcesBuilder : public DezureduzE::MonoSingleton<ResourcesBuilder> {
public:
    using RequestCallback = std::function<void(engine::GameObject* spawned, const std::vector<std::any>& args)>;

    struct RequestInfo {
        RequestCallback callback;
        std::string path;
        std::vector<std::any> args;
        std::uint32_t id = 0;
    };

    ResourcesBuilder() = default;
    // Owns its pools: never copied.
    ResourcesBuilder(const ResourcesBuilder&) = delete;
    ResourcesBuilder& operator=(const ResourcesBuilder&) = delete;

    // Seconds of queued spawns per frame.
    float time = 0.1f;
    // Effects and pop-ups come in bursts: a pool with this many copies out grows by half when it
    // runs dry (see PoolBase::growByHalfFrom).
    static constexpr std::size_t kGrowByHalfFrom = 4;

    // A copy of the template at path (inactive), or null when there is none.
    engine::GameObject* GetGameObject(std::string_view path);
    // Gives a copy back (parked inactive under the path's holder); anything else is destroyed.
    void Recycle(engine::GameObject* obj);
    // Ends a copy for good.
    void Destroy(engine::GameObject* obj);
    // The pool of a path, made on first use; null (logged) when the path has no template.
    GameObjectPool* CreatePool(std::string_view path, int count = 0);

    // Queues a spawn for a later frame; the ids start at 1.
    std::uint32_t GetRequest(std::string path, RequestCallback callback, std::vector<std::any> args = {});
    void CanceRequest(std::uint32_t id);
    // Works off queued requests; runs once per frame.
    void ExecuteRequest();

    std::size_t QueuedRequests() const { return requestCall.size(); }
    engine::GameObject* Holder(std::string_view path) const;

protected:
    void Update() override { ExecuteRequest(); }

private:
    struct PathPool {
        std::unique_ptr<GameObjectPool> pool;
        engine::Ref<engine::GameObject> holder;
    };
    GameObjectPool* FindPool(std::string_view path);
    // The pool of a copy that is handed out now, else null.
    GameObjectPool* HandedOut(engine::GameObject* obj);

    std::list<RequestInfo> requestCall;
    std::unordered_map<std::uint32_t, std::list<RequestInfo>::iterator> seek;
    std::map<std::string, PathPool, std::less<>> pools;
    // The pool of each copy ever handed out; whether it is out now is its pool's to say.
    std::unordered_map<engine::ObjectId, GameObjectPool*> recorder;
    std::uint32_t unique = 0;
    engine::Ref<engine::GameObject> stash_;  // inactive: templates are built here without waking
};
