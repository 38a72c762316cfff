#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {
constexpr float kMaxCoord = 1.0e6f;  // beyond this a box goes to the oversized list
}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders may outlive static destruction at exit.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld() { Transform::SetWatchHook(&PhysicsWorld::OnTransformStale); }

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
    Unplace(index);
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

void PhysicsWorld::Flush() {
    // Refresh may not add to pending_ (it reads matrices, which only clears stale flags).
    for (size_t k = 0; k < pending_.size(); ++k) {
        int i = pending_[k];
        if (proxies_[i].collider && proxies_[i].dirty) Refresh(i);
    }
    pending_.clear();
    for (uint32_t bits = unsorted_; bits; bits &= bits - 1) Reorder(lanes_[static_cast<size_t>(std::countr_zero(bits))]);
    unsorted_ = 0;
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
    Place(index);
}

// Puts a refreshed proxy where queries find it: its layer's sorted entry, or the oversized list.
void PhysicsWorld::Place(int index) {
    Proxy& p = proxies_[index];
    bool over = !p.finite || p.max.x - p.min.x > kMaxSweepWidth || std::fabs(p.min.x) > kMaxCoord ||
                std::fabs(p.max.x) > kMaxCoord;
    int layer = std::countr_zero(static_cast<uint32_t>(p.layerBit));
    if (p.slot >= 0 && (over || p.lane != layer)) Unplace(index);
    if (over) {
        if (!p.oversized) {
            p.oversized = true;
            oversized_.push_back(index);
        }
        return;
    }
    if (p.oversized) {
        p.oversized = false;
        std::erase(oversized_, index);
    }
    Lane& lane = lanes_[static_cast<size_t>(layer)];
    Entry e{p.min.x, p.max.x, p.min.y, p.max.y, p.min.z, p.max.z, p.layerBit, index};
    lane.maxWidth = std::max(lane.maxWidth, p.max.x - p.min.x);
    if (p.slot < 0) {
        p.lane = layer;
        p.slot = static_cast<int>(lane.entries.size());
        lane.entries.push_back(e);
        ++lane.appended;
    } else {
        lane.entries[static_cast<size_t>(p.slot)] = e;
    }
    ++lane.changed;
    lane.lastChanged = index;
    unsorted_ |= 1u << layer;
}

// Takes a proxy out of the queries. A sorted entry turns into a hole (no mask selects it) that
// keeps its lane in order until the next reorder closes it.
void PhysicsWorld::Unplace(int index) {
    Proxy& p = proxies_[index];
    if (p.slot >= 0) {
        Lane& lane = lanes_[static_cast<size_t>(p.lane)];
        Entry& e = lane.entries[static_cast<size_t>(p.slot)];
        e.layerBit = 0;
        e.proxy = -1;
        lane.holes = true;
        unsorted_ |= 1u << p.lane;
        p.slot = p.lane = -1;
    }
    if (p.oversized) {
        p.oversized = false;
        std::erase(oversized_, index);
    }
}

// Moves the entry at a slot left or right until its neighbours are in order.
void PhysicsWorld::Slide(Lane& lane, size_t s) {
    auto& v = lane.entries;
    auto swapWith = [&](size_t t) {
        std::swap(v[s], v[t]);
        if (v[s].proxy >= 0) proxies_[v[s].proxy].slot = static_cast<int>(s);
        if (v[t].proxy >= 0) proxies_[v[t].proxy].slot = static_cast<int>(t);
        s = t;
    };
    while (s > 0 && v[s - 1].minX > v[s].minX) swapWith(s - 1);
    while (s + 1 < v.size() && v[s + 1].minX < v[s].minX) swapWith(s + 1);
}

void PhysicsWorld::Reorder(Lane& lane) {
    auto& v = lane.entries;
    if (!lane.holes && lane.changed == 1) {
        // One move (the battle: a creature steps, then searches): everything else is in order.
        lane.changed = lane.appended = 0;
        Slide(lane, static_cast<size_t>(proxies_[lane.lastChanged].slot));
        return;
    }
    bool batch = lane.appended > 32;  // a wave came in: its entries are in no order
    lane.changed = lane.appended = 0;
    if (lane.holes) {
        std::erase_if(v, [](const Entry& e) { return e.proxy < 0; });
        lane.holes = false;
    }
    // Otherwise mostly in order already (every creature stepped a little): an insertion sort is
    // linear then.
    if (batch)
        std::sort(v.begin(), v.end(), [](const Entry& a, const Entry& b) { return a.minX < b.minX; });
    else
        for (size_t i = 1; i < v.size(); ++i) {
            Entry e = v[i];
            size_t j = i;
            for (; j > 0 && v[j - 1].minX > e.minX; --j) v[j] = v[j - 1];
            v[j] = e;
        }
    lane.maxWidth = 0.0f;
    for (size_t i = 0; i < v.size(); ++i) {
        proxies_[v[i].proxy].slot = static_cast<int>(i);
        lane.maxWidth = std::max(lane.maxWidth, v[i].maxX - v[i].minX);
    }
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
    auto accept = [&](int i) {
        const Proxy& p = proxies_[i];
        if (triggers == QueryTriggerInteraction::Ignore && p.collider->isTrigger()) return;
        if (!p.exact && !p.collider->OverlapsBox(qmin, qmax)) return;
        hits_.push_back({p.order, i});
    };
    // Without branches: which candidates pass is random, so the tests are combined and every
    // candidate is written, the count advancing only for those that pass.
    size_t found = 0;
    for (uint32_t bits = static_cast<uint32_t>(mask); bits; bits &= bits - 1) {
        const Lane& lane = lanes_[static_cast<size_t>(std::countr_zero(bits))];
        const auto& v = lane.entries;
        if (v.empty()) continue;
        if (candidates_.size() < found + v.size()) candidates_.resize(found + v.size());
        int* out = candidates_.data();  // a local: the stores below cannot alias the vector
        // Entries that can reach the query start at most the lane's widest box before it on x.
        // The first of them by a binary search without branches (where it stops is random).
        const float from = qmin.x - lane.maxWidth;
        const Entry* first = v.data();
        for (size_t len = v.size(); len > 1;) {
            const size_t half = len / 2;
            first = first[half - 1].minX < from ? first + half : first;
            len -= half;
        }
        if (first->minX < from) ++first;
        for (const Entry *it = first, *end = v.data() + v.size(); it != end && it->minX <= qmax.x; ++it) {
            const Entry& e = *it;
            bool pass = (e.layerBit != 0) & (e.maxX >= qmin.x) & (e.minY <= qmax.y) & (e.maxY >= qmin.y) &
                        (e.minZ <= qmax.z) & (e.maxZ >= qmin.z);
            out[found] = e.proxy;
            found += pass;
        }
    }
    for (size_t k = 0; k < found; ++k) accept(candidates_[k]);
    for (int i : oversized_) {
        const Proxy& p = proxies_[i];
        if (!p.finite || !(mask & p.layerBit)) continue;  // a box at NaN is nowhere
        if (p.min.x > qmax.x || p.max.x < qmin.x || p.min.y > qmax.y || p.max.y < qmin.y || p.min.z > qmax.z ||
            p.max.z < qmin.z)
            continue;
        accept(i);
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
