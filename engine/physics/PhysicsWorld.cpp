#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {
constexpr uint32_t kBuckets = 4096;  // power of two
constexpr int kMaxCellsPerProxy = 64;
constexpr int kMaxCellsPerQuery = 1024;
constexpr float kMaxCellCoord = 1.0e6f;  // beyond this a box goes to the oversized list
}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders may outlive static destruction at exit.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld() : buckets_(kBuckets) { Transform::SetWatchHook(&PhysicsWorld::OnTransformStale); }

void PhysicsWorld::OnTransformStale(Transform& t) {
    PhysicsWorld& w = Get();
    for (int i = t.watchSlot(); i >= 0; i = w.proxies_[i].nextOnObject) {
        Proxy& p = w.proxies_[i];
        if (!p.dirty) {
            p.dirty = true;
            w.pending_.push_back(i);
        }
    }
}

int PhysicsWorld::CellOf(float v) const { return static_cast<int>(std::floor(v / cellSize_)); }

uint32_t PhysicsWorld::Bucket(int x, int z) const {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u;
    return h & (kBuckets - 1);
}

void PhysicsWorld::Add(Collider& c) {
    if (c.proxy_ >= 0) return;
    int index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<int>(proxies_.size());
        proxies_.emplace_back();
    }
    Proxy& p = proxies_[index];
    p = Proxy{};
    p.collider = &c;
    p.order = nextOrder_++;
    c.proxy_ = index;
    c.order_ = p.order;
    ++live_;
    Transform& t = c.transform();
    p.nextOnObject = t.watchSlot();
    if (p.nextOnObject >= 0) proxies_[p.nextOnObject].prevOnObject = index;
    t.SetWatchSlot(index);
    t.AddWatcher();
    Refresh(index);
}

void PhysicsWorld::Unlink(int index, Transform* transform) {
    Proxy& p = proxies_[index];
    if (p.prevOnObject >= 0)
        proxies_[p.prevOnObject].nextOnObject = p.nextOnObject;
    else if (transform)
        transform->SetWatchSlot(p.nextOnObject);
    if (p.nextOnObject >= 0) proxies_[p.nextOnObject].prevOnObject = p.prevOnObject;
    p.prevOnObject = p.nextOnObject = -1;
}

void PhysicsWorld::Remove(Collider& c, bool objectAlive) {
    if (c.proxy_ < 0) return;
    int index = c.proxy_;
    Erase(index);
    // From a destructor the transform may be gone, and with it every proxy of the object: only a
    // live transform needs its head kept.
    Unlink(index, objectAlive ? &c.transform() : nullptr);
    if (objectAlive) c.transform().RemoveWatcher();
    // A pending entry may stay behind: Flush skips slots that are not dirty or hold nothing.
    proxies_[index] = Proxy{};
    free_.push_back(index);
    c.proxy_ = -1;
    --live_;
}

void PhysicsWorld::MarkDirty(Collider& c) {
    if (c.proxy_ < 0) return;
    Proxy& p = proxies_[c.proxy_];
    if (!p.dirty) {
        p.dirty = true;
        pending_.push_back(c.proxy_);
    }
}

void PhysicsWorld::SetCellSize(float size) {
    if (!(size > 0.0f) || !std::isfinite(size)) {
        Debug::LogError("Physics grid cell size must be a positive number");
        return;
    }
    cellSize_ = size;
    for (auto& b : buckets_) b.clear();
    oversized_.clear();
    for (int i = 0; i < static_cast<int>(proxies_.size()); ++i) {
        Proxy& p = proxies_[i];
        if (!p.collider) continue;
        p.x1 = p.z1 = -1;
        p.x0 = p.z0 = 0;
        p.oversized = false;
        Insert(i);
    }
}

void PhysicsWorld::Flush() {
    // Refresh may not add to pending_ (it reads matrices, which only clears stale flags).
    for (size_t k = 0; k < pending_.size(); ++k) {
        int i = pending_[k];
        if (proxies_[i].collider && proxies_[i].dirty) Refresh(i);
    }
    pending_.clear();
}

void PhysicsWorld::Refresh(int index) {
    Proxy& p = proxies_[index];
    p.dirty = false;
    Bounds b = p.collider->bounds();
    p.min = b.min();
    p.max = b.max();
    p.exact = p.collider->boundsAreExact();
    p.layerBit = 1 << p.collider->gameObject().layer();
    p.finite = std::isfinite(p.min.x) && std::isfinite(p.min.y) && std::isfinite(p.min.z) && std::isfinite(p.max.x) &&
               std::isfinite(p.max.y) && std::isfinite(p.max.z);
    bool finite = std::isfinite(p.min.x) && std::isfinite(p.max.x) && std::isfinite(p.min.z) && std::isfinite(p.max.z);
    bool far = !finite || std::fabs(p.min.x) > kMaxCellCoord || std::fabs(p.max.x) > kMaxCellCoord ||
               std::fabs(p.min.z) > kMaxCellCoord || std::fabs(p.max.z) > kMaxCellCoord;
    int x0 = 0, x1 = -1, z0 = 0, z1 = -1;
    bool oversized = far;
    if (!far) {
        x0 = CellOf(p.min.x);
        x1 = CellOf(p.max.x);
        z0 = CellOf(p.min.z);
        z1 = CellOf(p.max.z);
        oversized = static_cast<long>(x1 - x0 + 1) * (z1 - z0 + 1) > kMaxCellsPerProxy;
    }
    bool inGrid = !p.oversized && p.x1 >= p.x0;
    if (p.oversized && oversized) return;
    if (inGrid && !oversized && x0 == p.x0 && x1 == p.x1 && z0 == p.z0 && z1 == p.z1) return;  // same cells
    Erase(index);
    p.oversized = oversized;
    p.x0 = x0;
    p.x1 = x1;
    p.z0 = z0;
    p.z1 = z1;
    Insert(index);
}

void PhysicsWorld::Insert(int index) {
    Proxy& p = proxies_[index];
    if (p.oversized) {
        oversized_.push_back(index);
        return;
    }
    for (int x = p.x0; x <= p.x1; ++x)
        for (int z = p.z0; z <= p.z1; ++z) {
            auto& b = buckets_[Bucket(x, z)];
            // Two cells of one box can share a bucket; keep one entry.
            if (std::find(b.begin(), b.end(), index) == b.end()) b.push_back(index);
        }
}

void PhysicsWorld::Erase(int index) {
    Proxy& p = proxies_[index];
    if (p.oversized) {
        std::erase(oversized_, index);
        p.oversized = false;
        return;
    }
    for (int x = p.x0; x <= p.x1; ++x)
        for (int z = p.z0; z <= p.z1; ++z) {
            auto& b = buckets_[Bucket(x, z)];
            auto it = std::find(b.begin(), b.end(), index);
            if (it != b.end()) {
                *it = b.back();
                b.pop_back();
            }
        }
    p.x0 = p.z0 = 0;
    p.x1 = p.z1 = -1;
}

bool PhysicsWorld::Accepts(const Proxy& p, int mask, QueryTriggerInteraction triggers) const {
    if (!(mask & p.layerBit)) return false;
    if (triggers == QueryTriggerInteraction::Ignore && p.collider->isTrigger()) return false;
    return true;
}

namespace {
// Hits are few per query: an insertion sort puts them in registration order without the
// overhead of a general sort.
template <class Hit>
void SortByOrder(std::vector<Hit>& hits) {
    for (size_t i = 1; i < hits.size(); ++i) {
        Hit h = hits[i];
        size_t j = i;
        for (; j > 0 && hits[j - 1].order > h.order; --j) hits[j] = hits[j - 1];
        hits[j] = h;
    }
}
}  // namespace

namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

int PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, std::span<Collider*> results, int mask,
                             QueryTriggerInteraction triggers) {
    if (!Finite(center) || !Finite(halfExtents)) return 0;  // a NaN box would touch everything
    Flush();
    Vector3 he(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z));
    Vector3 qmin = center - he, qmax = center + he;
    hits_.clear();
    auto test = [&](int i) {
        Proxy& p = proxies_[i];
        if (p.stamp == stamp_) return;
        p.stamp = stamp_;
        if (!p.finite) return;  // a box at NaN is nowhere
        if (p.min.x > qmax.x || p.max.x < qmin.x || p.min.y > qmax.y || p.max.y < qmin.y || p.min.z > qmax.z ||
            p.max.z < qmin.z)
            return;
        if (!Accepts(p, mask, triggers)) return;
        if (!p.exact && !p.collider->OverlapsBox(qmin, qmax)) return;
        hits_.push_back({p.order, i});
    };
    ++stamp_;
    if (stamp_ == 0) {  // wrapped: old stamps could collide
        for (auto& p : proxies_) p.stamp = 0;
        stamp_ = 1;
    }
    bool finite = std::isfinite(qmin.x) && std::isfinite(qmax.x) && std::isfinite(qmin.z) && std::isfinite(qmax.z);
    long cells = 0;
    int x0 = 0, x1 = -1, z0 = 0, z1 = -1;
    if (finite && std::fabs(qmin.x) < kMaxCellCoord && std::fabs(qmax.x) < kMaxCellCoord &&
        std::fabs(qmin.z) < kMaxCellCoord && std::fabs(qmax.z) < kMaxCellCoord) {
        x0 = CellOf(qmin.x);
        x1 = CellOf(qmax.x);
        z0 = CellOf(qmin.z);
        z1 = CellOf(qmax.z);
        cells = static_cast<long>(x1 - x0 + 1) * (z1 - z0 + 1);
    }
    if (cells <= 0 || cells > kMaxCellsPerQuery) {
        for (int i = 0; i < static_cast<int>(proxies_.size()); ++i)
            if (proxies_[i].collider) test(i);
    } else {
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z)
                for (int i : buckets_[Bucket(x, z)]) test(i);
        for (int i : oversized_) test(i);
    }
    SortByOrder(hits_);
    int n = static_cast<int>(std::min(hits_.size(), results.size()));
    for (int k = 0; k < n; ++k) results[k] = proxies_[hits_[k].proxy].collider;
    return n;
}

void PhysicsWorld::CollectRay(const Ray& ray, float maxDistance, int mask, QueryTriggerInteraction triggers) {
    Flush();
    rayHits_.clear();
    hits_.clear();
    if (!(maxDistance >= 0.0f) || !Finite(ray.origin) || !Finite(ray.direction) || ray.direction.sqrMagnitude() == 0.0f)
        return;
    // Rays are few per frame (taps, swipes): a scan with a bounds pre-test is cheap enough.
    for (int i = 0; i < static_cast<int>(proxies_.size()); ++i) {
        Proxy& p = proxies_[i];
        if (!p.collider || !p.finite || !Accepts(p, mask, triggers)) continue;
        Bounds b;
        b.SetMinMax(p.min, p.max);
        float enter;
        if (!b.IntersectRay(ray, enter) || enter > maxDistance) continue;
        RaycastHit hit;
        if (!p.collider->Raycast(ray, hit, maxDistance)) continue;
        hits_.push_back({p.order, static_cast<int>(rayHits_.size())});
        rayHits_.push_back(hit);
    }
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int mask,
                           QueryTriggerInteraction triggers) {
    CollectRay(ray, maxDistance, mask, triggers);
    const RaycastHit* best = nullptr;
    uint64_t bestOrder = 0;
    for (const Hit& h : hits_) {
        const RaycastHit& r = rayHits_[h.proxy];
        if (!best || r.distance < best->distance || (r.distance == best->distance && h.order < bestOrder)) {
            best = &r;
            bestOrder = h.order;
        }
    }
    if (!best) return false;
    hit = *best;
    return true;
}

int PhysicsWorld::RaycastAll(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int mask,
                             QueryTriggerInteraction triggers) {
    CollectRay(ray, maxDistance, mask, triggers);
    // Scan order is slot order; sort into registration order.
    std::sort(hits_.begin(), hits_.end(), [](const Hit& a, const Hit& b) { return a.order < b.order; });
    int n = static_cast<int>(std::min(hits_.size(), results.size()));
    for (int k = 0; k < n; ++k) results[k] = rayHits_[hits_[k].proxy];
    return n;
}

} // namespace engine
