/*
 * Applies the sorting order and the trimmed sorting layer name to the object's MeshRenderer once,
 * on Awake; an empty name sets no layer.
 */
#include "skills/MeshRenderLayer.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "framework/text/StringExtension.h"

void MeshRenderLayer::Awake() {
    auto* r = GetComponent<engine::MeshRenderer>();
    if (!r) return;
    r->SetSortingOrder(_orderInLayer);
    _sortingLayer = std::string(KoExtension::StringExtension::Trim(_sortingLayer));
    if (!_sortingLayer.empty()) r->SetSortingLayerName(_sortingLayer);
}
