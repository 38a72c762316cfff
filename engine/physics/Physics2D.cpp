/*
 * Keeps the list of enabled 2D colliders, answers point and box queries on it and reports trigger
 * contacts. A hook in the FixedUpdate phase runs UpdateContacts, which compares the touching pairs
 * with those of the previous run and sends the differences through Dispatch and Tell. Remove ends
 * a collider's contacts at once instead of waiting for that run. Callbacks may change colliders
 * and contacts, so state is updated before they run, and objects are held through Ref and looked
 * up again.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace detail {
bool PolygonsOverlap2D(const std::vector<Vector2>& a, const std::vector<Vector2>& b);
}

namespace {

// UpdateContacts pairs colliders in list order, so the same two land in the same slots on each run
// and plain equality finds a known contact.
struct Contact {
    Collider2D* a;  // the earlier registered one
    Collider2D* b;
    bool operator==(const Contact&) const = default;
};

struct World2D {
    std::vector<Collider2D*> colliders;  // registration order
    std::vector<Contact> contacts;
    // Kept between updates so that the point lists can reuse their memory.
    std::vector<std::vector<Vector2>> shapes;
    uint64_t nextOrder = 1;
    bool hooked = false;
};

World2D& W() {
    static World2D* w = new World2D();  // outlives every collider, even at exit
    return *w;
}

enum class Kind { Enter, Exit };

void Tell(Collider2D& self, Collider2D& other, Kind kind) {
    if (kind == Kind::Enter) self.onTriggerEnter.Invoke(other);
    else self.onTriggerExit.Invoke(other);
    // The listeners are gathered first because a callback may add or remove components, which
    // would upset a loop over the object itself. One destroyed in the meantime comes back null and
    // is skipped.
    std::vector<Ref<Component>> listeners;
    GameObject& go = self.gameObject();
    for (int i = 0; i < go.componentCount(); ++i) {
        Component* c = go.GetComponentAt(i);
        if (!c->IsDestroying() && dynamic_cast<TriggerListener2D*>(c)) listeners.emplace_back(c);
    }
    for (auto& r : listeners) {
        Component* c = r.Get();
        if (!c) continue;
        auto* l = dynamic_cast<TriggerListener2D*>(c);
        // An exception is logged and stops here, so the remaining listeners still hear of the
        // contact.
        try {
            if (kind == Kind::Enter) l->OnTriggerEnter2D(other);
            else l->OnTriggerExit2D(other);
        } catch (const std::exception& e) {
            Debug::LogError("Exception in trigger callback of " + c->name() + ": " + e.what());
        } catch (...) {
            Debug::LogError("Exception in trigger callback of " + c->name());
        }
    }
}

void Dispatch(const std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>>& pairs, Kind kind) {
    for (const auto& pair : pairs) {
        const Ref<Collider2D>& ra = pair.first;
        const Ref<Collider2D>& rb = pair.second;
        // An earlier callback may have disabled or destroyed a side (which ended the contact).
        auto live = [&] {
            Collider2D *a = ra.Get(), *b = rb.Get();
            return a && b && (kind == Kind::Exit || (a->registered() && b->registered()));
        };
        // Checked before each side is told, as the first call may disable or destroy either
        // collider. An exit needs both to exist still, but not to be registered.
        if (live()) Tell(*ra.Get(), *rb.Get(), kind);
        if (live()) Tell(*rb.Get(), *ra.Get(), kind);
    }
}

}  // namespace

void Physics2D::Add(Collider2D& c) {
    World2D& w = W();
    if (c.registered_) return;
    // The first collider installs the hook; the flag keeps later ones from adding it again, which
    // would run the update several times per step.
    if (!w.hooked) {
        w.hooked = true;
        Application::AddHook(FramePhase::FixedUpdate, [] { Physics2D::UpdateContacts(); });
    }
    c.registered_ = true;
    c.order_ = w.nextOrder++;
    w.colliders.push_back(&c);
}

void Physics2D::Remove(Collider2D& c, bool fromDestructor) {
    World2D& w = W();
    if (!c.registered_) return;
    c.registered_ = false;
    // Erasing keeps the others in registration order, on which query results and contact pairs
    // depend.
    std::erase(w.colliders, &c);
    std::vector<Ref<Collider2D>> others;
    for (auto it = w.contacts.begin(); it != w.contacts.end();) {
        if (it->a == &c || it->b == &c) {
            // The partners are collected and their contacts erased before anyone is told, because
            // a callback may come back into Remove and change the contact list.
            others.emplace_back(it->a == &c ? it->b : it->a);
            it = w.contacts.erase(it);
        } else {
            ++it;
        }
    }
    if (fromDestructor) return;  // a half-destroyed collider is shown to nobody
    Ref<Collider2D> self(&c);
    // A collider on its way out is not told itself, but its partners still hear of the exit.
    bool tellSelf = !c.IsDestroying() && !c.gameObject().IsDestroying();
    for (auto& r : others) {
        if (Collider2D* other = r.Get(); other && self) Tell(*other, c, Kind::Exit);
        // Looked up again, since the call above may have destroyed either side.
        if (Collider2D* other = r.Get(); other && tellSelf && self) Tell(c, *other, Kind::Exit);
    }
}

void Physics2D::UpdateContacts() {
    World2D& w = W();
    size_t n = w.colliders.size();
    if (n < 2 && w.contacts.empty()) return;  // nothing can touch
    w.shapes.resize(n);
    // Outlines are computed once per collider here rather than once per pair below.
    for (size_t i = 0; i < n; ++i) w.colliders[i]->WorldPoints(w.shapes[i]);
    std::vector<Contact> now;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            Collider2D *a = w.colliders[i], *b = w.colliders[j];
            if (!a->isTrigger() && !b->isTrigger()) continue;
            if (detail::PolygonsOverlap2D(w.shapes[i], w.shapes[j])) now.push_back({a, b});
        }
    // If A-B touched before and A-C touches now, A-C is entered and A-B exited. A pair whose last
    // trigger flag was cleared is missing from now, so it exits too.
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> entered, exited;
    for (const Contact& c : now)
        if (std::find(w.contacts.begin(), w.contacts.end(), c) == w.contacts.end()) entered.emplace_back(c.a, c.b);
    for (const Contact& c : w.contacts)
        if (std::find(now.begin(), now.end(), c) == now.end()) exited.emplace_back(c.a, c.b);
    // Stored before the callbacks run, so that a collider disabled in one finds its current
    // contacts in Remove and ends them there.
    w.contacts = std::move(now);
    Dispatch(entered, Kind::Enter);
    Dispatch(exited, Kind::Exit);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    // Layer n matches bit n of the mask, so layer 2 needs the value 4. The earliest registered
    // match wins.
    for (Collider2D* c : W().colliders)
        if ((layerMask & (1 << c->gameObject().layer())) && c->OverlapPoint(point)) return c;
    return nullptr;
}

int Physics2D::OverlapBox(Vector2 center, Vector2 size, std::span<Collider2D*> results, int layerMask) {
    Vector2 h(size.x * 0.5f, size.y * 0.5f);
    if (h.x < 0) h.x = -h.x;
    if (h.y < 0) h.y = -h.y;
    std::vector<Vector2> box = {{center.x - h.x, center.y - h.y}, {center.x + h.x, center.y - h.y},
                                {center.x + h.x, center.y + h.y}, {center.x - h.x, center.y + h.y}};
    std::vector<Vector2> shape;
    int count = 0;
    for (Collider2D* c : W().colliders) {
        // Stops once the buffer is full, so an empty one gives 0.
        if (count >= static_cast<int>(results.size())) break;
        if (!(layerMask & (1 << c->gameObject().layer()))) continue;
        c->WorldPoints(shape);
        if (detail::PolygonsOverlap2D(box, shape)) results[count++] = c;
    }
    return count;
}

int Physics2D::colliderCount() { return static_cast<int>(W().colliders.size()); }

} // namespace engine
