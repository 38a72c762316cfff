#include "engine/render/Drawable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"

namespace engine {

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

Bounds Drawable::bounds() const { return Bounds(transform().position(), Vector3::zero); }

} // namespace engine
