#include "engine/render/Drawable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Drawable*>& List() {
    static auto* list = new std::vector<Drawable*>();  // outlives every drawable, even at exit
    return *list;
}
}  // namespace

Drawable::Drawable(const Drawable& o)
    : Behaviour(o), sortingLayerID_(o.sortingLayerID_), sortingOrder_(o.sortingOrder_), material_(o.material_),
      block_(o.block_) {}

Drawable::~Drawable() {
    if (listed_) std::erase(List(), this);
}

void Drawable::OnEnable() {
    if (listed_) return;
    listed_ = true;
    List().push_back(this);
}

void Drawable::OnDisable() {
    if (!listed_) return;
    listed_ = false;
    std::erase(List(), this);
}

const std::vector<Drawable*>& Drawable::all() { return List(); }

DrawItem Drawable::MakeItem(DrawKind kind) const {
    DrawItem item;
    item.kind = kind;
    item.sortingLayer = SortingLayer::GetLayerValueFromID(sortingLayerID_);
    item.sortingOrder = sortingOrder_;
    return item;
}

std::string Drawable::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }

void Drawable::SetSortingLayerName(std::string_view name) { sortingLayerID_ = SortingLayer::NameToID(name); }

long Drawable::sortKey() const {
    return static_cast<long>(SortingLayer::GetLayerValueFromID(sortingLayerID_)) * 1000000L + sortingOrder_;
}

Color Drawable::tint(Color base) const {
    if (block_.HasProperty("_Color")) return base * block_.GetColor("_Color");
    return base;
}

Color Drawable::emission() const {
    return block_.HasProperty("_EmissionColor") ? block_.GetColor("_EmissionColor") : Color::clear;
}

Color Drawable::Lit(Color base) const {
    Color c = tint(base);
    Color e = emission();
    c.r = Mathf::Clamp01(c.r + e.r * e.a);
    c.g = Mathf::Clamp01(c.g + e.g * e.a);
    c.b = Mathf::Clamp01(c.b + e.b * e.a);
    return c;
}

Bounds Drawable::bounds() const { return Bounds(transform().position(), Vector3::zero); }

} // namespace engine
