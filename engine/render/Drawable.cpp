/*
 * Keeps the list of enabled drawables and works out the sorting, colour and visibility they share.
 * Enabling appends a drawable to one process-wide list, while disabling or destroying it nulls its
 * slot; the slot index kept in the object makes that possible without a search. Reading the list
 * through all() first closes the holes, which renumbers the remaining drawables. Colours pass
 * through the material, then the property block, then the emission.
 */
#include "engine/render/Drawable.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {

namespace {
// Enable order breaks draw ties, so removal leaves a hole (O(1)) and the holes are closed in one
// pass the next time the list is read.
struct DrawableList {
    std::vector<Drawable*> items;
    size_t holes = 0;
};
DrawableList& List() {
    static auto* list = new DrawableList();  // outlives every drawable, even at exit
    return *list;
}
}  // namespace

// The list membership and slot index are left at their defaults: a copy is not in the list until
// its own OnEnable adds it.
Drawable::Drawable(const Drawable& o)
    : Behaviour(o), sortingLayerID_(o.sortingLayerID_), sortingOrder_(o.sortingOrder_), material_(o.material_),
      sharedMaterial_(o.sharedMaterial_), block_(o.block_), bounds_(o.bounds_), boundsSet_(o.boundsSet_) {}

Drawable::~Drawable() { Unlist(); }

void Drawable::OnEnable() {
    // A material named by a data template is looked up once it is live.
    if (!sharedMaterial_ && !material_.empty()) sharedMaterial_ = Material::Find(material_);
    // A repeated enable must not add a second entry, since listIndex_ can point at one slot only.
    if (listed_) return;
    listed_ = true;
    DrawableList& l = List();
    // Headless runs never read the list: close the holes here too before they outnumber it.
    if (l.holes > 64 && l.holes * 2 > l.items.size()) CompactList();
    // Taken after any compaction, because that shrinks the list and would make an earlier size
    // wrong.
    listIndex_ = static_cast<uint32_t>(l.items.size());
    l.items.push_back(this);
}

void Drawable::OnDisable() { Unlist(); }

void Drawable::Unlist() {
    if (!listed_) return;
    listed_ = false;
    DrawableList& l = List();
    if (listIndex_ < l.items.size() && l.items[listIndex_] == this) {
        l.items[listIndex_] = nullptr;
        ++l.holes;
    }
}

const std::vector<Drawable*>& Drawable::all() {
    DrawableList& l = List();
    if (l.holes) CompactList();
    return l.items;
}

void Drawable::CompactList() {
    DrawableList& l = List();
    l.holes = 0;
    size_t w = 0;
    // Compacts in place: w never overtakes the reading position, so no unread entry is
    // overwritten. {A, null, B} becomes {A, B}, and B's index changes from 2 to 1.
    for (Drawable* d : l.items)
        if (d) {
            d->listIndex_ = static_cast<uint32_t>(w);
            l.items[w++] = d;
        }
    l.items.resize(w);
}

DrawItem Drawable::MakeItem(DrawKind kind) const {
    DrawItem item;
    item.kind = kind;
    item.sortingLayer = SortingLayer::GetLayerValueFromID(sortingLayerID_);
    item.sortingOrder = sortingOrder_;
    item.grey = grey();
    return item;
}

void Drawable::SetMaterialName(std::string name) {
    material_ = std::move(name);
    sharedMaterial_ = Material::Find(material_);
}

void Drawable::SetGrey(bool on) {
    if (on == grey()) return;
    // The name in material_ stays untouched while grey is on, which is how turning it off finds
    // the named material again.
    sharedMaterial_ = on ? Material::Grey() : Material::Find(material_);
}

const std::string& Drawable::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }

void Drawable::SetSortingLayerName(std::string_view name) { sortingLayerID_ = SortingLayer::NameToID(name); }

long Drawable::sortKey() const {
    // Layer value 2 with order -5 gives 1999995. The layer decides as long as orders differ by
    // less than a million.
    return static_cast<long>(SortingLayer::GetLayerValueFromID(sortingLayerID_)) * 1000000L + sortingOrder_;
}

Color Drawable::tint(Color base) const {
    if (sharedMaterial_) {
        base = base * sharedMaterial_->color();
        // Alpha is forced before the block is applied, so a block alpha of 0.5 still gives 0.5 on
        // an opaque material.
        if (!sharedMaterial_->transparent()) base.a = 1.0f;
    }
    if (block_.isEmpty()) return base;
    auto it = block_.values().find("_Color");
    if (it == block_.values().end()) return base;
    const Color* c = std::get_if<Color>(&it->second);
    // A "_Color" entry that holds another type counts as clear black, so the result is fully
    // transparent.
    return base * (c ? *c : Color(0, 0, 0, 0));
}

Color Drawable::emission() const {
    return block_.HasProperty("_EmissionColor") ? block_.GetColor("_EmissionColor") : Color::clear;
}

Color Drawable::Lit(Color base) const {
    Color c = tint(base);
    // Most renderers have no block: no look-ups, the same sums with a clear emission.
    const Color e = block_.isEmpty() ? Color::clear : emission();
    // Red 0.8 with emission red 1 at alpha 0.5 sums to 1.3 and is clamped to 1. The emission's
    // alpha is a weight here and leaves c.a as tint made it.
    c.r = Mathf::Clamp01(c.r + e.r * e.a);
    c.g = Mathf::Clamp01(c.g + e.g * e.a);
    c.b = Mathf::Clamp01(c.b + e.b * e.a);
    return c;
}

Bounds Drawable::ComputeBounds() const { return Bounds(transform().position(), Vector3::zero); }

bool Drawable::IsVisibleFrom(const Camera& camera) const {
    if (!isVisible() || !camera.isActiveAndEnabled()) return false;
    if (!(camera.cullingMask() & LayerMask::Bit(gameObject().layer()))) return false;
    // Tested last, since bounds() may have to compute them while the checks above are plain flag
    // and mask tests.
    return camera.Sees(bounds());
}

bool Drawable::isSeenByAnyCamera() const {
    for (const Camera* c : Camera::allCameras())
        if (IsVisibleFrom(*c)) return true;
    return false;
}

} // namespace engine
