#pragma once
// The one 3D collision world behind Physics: collider proxies with cached world bounds in a
// hashed uniform grid over x and z (y is not indexed: battle boxes are tall and the lane is flat).
// A proxy's bounds are refreshed lazily, before the next query, when its transform or shape
// changed. Colliders larger than a few dozen cells sit in a separate list tested by every query.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Ray.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
struct RaycastHit;
enum class QueryTriggerInteraction;

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Collider& c);
    // objectAlive false: from a destructor, when the transform may be gone already.
    void Remove(Collider& c, bool objectAlive = true);
    void MarkDirty(Collider& c);
    int count() const { return live_; }

    int OverlapBox(Vector3 center, Vector3 halfExtents, std::span<Collider*> results, int mask,
                   QueryTriggerInteraction triggers);
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int mask, QueryTriggerInteraction triggers);
    int RaycastAll(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int mask,
                   QueryTriggerInteraction triggers);

    float cellSize() const { return cellSize_; }
    void SetCellSize(float size);

private:
    struct Proxy {
        Collider* collider = nullptr;
        Vector3 min, max;
        uint64_t order = 0;
        int layerBit = 0;                // 1 << the object's layer, cached with the bounds
        int prevOnObject = -1, nextOnObject = -1;  // the object's proxies (head on its transform)
        int x0 = 0, x1 = -1, z0 = 0, z1 = -1;  // cell range; empty when not in the grid
        uint32_t stamp = 0;
        bool oversized = false;
        bool dirty = false;
        bool exact = false;  // bounds are the shape
        bool finite = true;  // bounds are numbers (a NaN position is nowhere)
    };
    struct Hit {
        uint64_t order;
        int proxy;
    };

    PhysicsWorld();
    static void OnTransformStale(Transform& t);
    void Flush();
    void Refresh(int index);
    void Insert(int index);
    void Erase(int index);
    void Unlink(int index, Transform* transform);
    int CellOf(float v) const;
    uint32_t Bucket(int x, int z) const;
    bool Accepts(const Proxy& p, int mask, QueryTriggerInteraction triggers) const;
    void CollectRay(const Ray& ray, float maxDistance, int mask, QueryTriggerInteraction triggers);

    float cellSize_ = 2.0f;
    std::vector<Proxy> proxies_;
    std::vector<int> free_;
    std::vector<std::vector<int>> buckets_;
    std::vector<int> oversized_;
    std::vector<int> pending_;
    std::vector<Hit> hits_;
    std::vector<RaycastHit> rayHits_;
    uint32_t stamp_ = 0;
    uint64_t nextOrder_ = 1;
    int live_ = 0;
};

} // namespace engine
