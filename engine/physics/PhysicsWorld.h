#pragma once
// The one 3D collision world behind Physics: collider proxies with cached world bounds (and
// layer), kept per layer in an array sorted by the low x of their bounds. A box query visits the
// layers of its mask, finds its first candidate in each by binary search and scans contiguous
// entries from there: battle lanes are long on x and searches name the other side's layer, so the
// candidates of a search are few and adjacent in memory. A proxy's bounds are refreshed
// lazily, before the next query, when its transform, shape or layer changed; one moved entry is
// slid back into order, several are put back by an insertion sort (they move little in a frame).
// Boxes wider than kMaxSweepWidth, and boxes at non-finite places, sit in a separate list tested
// by every query (they would widen every search window).
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Ray.h"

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

    static constexpr float kMaxSweepWidth = 64.0f;

private:
    struct Proxy {
        Collider* collider = nullptr;
        Vector3 min, max;
        uint64_t order = 0;
        int layerBit = 0;                          // 1 << the object's layer, cached with the bounds
        int prevOnObject = -1, nextOnObject = -1;  // the object's proxies (head on its transform)
        int lane = -1, slot = -1;                  // entry in lanes_[lane], -1 when not there
        bool oversized = false;                    // in oversized_
        bool dirty = false;
        bool exact = false;  // bounds are the shape
        bool finite = true;  // bounds are numbers (a NaN position is nowhere)
    };
    // What a query reads, packed: one cache line holds two entries.
    struct Entry {
        float minX, maxX, minY, maxY, minZ, maxZ;
        int layerBit;  // 0 for a removed entry (no mask selects it) until the array is compacted
        int proxy;
    };
    struct Hit {
        uint64_t order;
        int proxy;
    };

    PhysicsWorld();
    static void OnTransformStale(Transform& t);
    void Flush();
    void Refresh(int index);
    void Place(int index);
    void Unplace(int index);
    void Unlink(int index, Transform* transform);
    struct Lane;
    void Slide(Lane& lane, size_t slot);
    void Reorder(Lane& lane);
    bool Accepts(const Proxy& p, int mask, QueryTriggerInteraction triggers) const;
    void CollectRay(const Ray& ray, float maxDistance, int mask, QueryTriggerInteraction triggers);

    std::vector<Proxy> proxies_;
    std::vector<int> free_;
    struct Lane {
        std::vector<Entry> entries;  // by minX
        int changed = 0;             // entries changed since the last reorder
        int lastChanged = -1;        // the proxy of the latest one
        int appended = 0;            // of them, new entries (at the end of the array)
        bool holes = false;
        float maxWidth = 0.0f;  // widest x extent in entries (an upper bound)
    };
    std::array<Lane, 32> lanes_;  // one per layer
    uint32_t unsorted_ = 0;       // lanes to reorder before the next query
    std::vector<int> oversized_;
    std::vector<int> pending_;
    std::vector<Hit> hits_;
    std::vector<int> candidates_;
    std::vector<RaycastHit> rayHits_;
    uint64_t nextOrder_ = 1;
    int live_ = 0;
};

} // namespace engine
