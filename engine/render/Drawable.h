#pragma once
// Base of the world components that draw something (sprites, text meshes, particles, lines,
// skeletons): the enabled flag, the sorting layer and order, the material and the per-object
// property block. Sorting, bounds and grey are plain values: setting them every frame allocates
// nothing. Each one describes what it would draw through DrawInfo, which the
// render back-end turns into its draw items.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class Camera;

class Drawable : public Behaviour {
public:
    friend class RenderTypes;  // field registration for data templates
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }
    const std::string& sortingLayerName() const;
    // An unknown name selects "Default".
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Draw-order key: layer value first, then order.
    long sortKey() const;

    const std::string& materialName() const { return material_; }
    // Also selects the shared material of that name, when there is one.
    void SetMaterialName(std::string name);
    // The shared material (null: plain sprite drawing). Its colour tints the draw; an opaque one
    // draws at full alpha.
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { sharedMaterial_ = std::move(material); }
    // Drawn desaturated: the grey material, as on locked UI images.
    bool grey() const { return sharedMaterial_ && sharedMaterial_->grey(); }
    void SetGrey(bool on);

    // The block is copied in and out, as with the classic engines.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }
    // The colour the draw is tinted with: the component's colour times the block's "_Color"
    // when set; emission from "_EmissionColor" (clear when unset).
    Color tint(Color base) const;
    Color emission() const;
    // tint(base) lit by the emission (added, weighted by its alpha): the hit flash.
    Color Lit(Color base) const;

    // World bounds of what is drawn: the ones set, else those computed from what is drawn.
    Bounds bounds() const { return boundsSet_ ? bounds_ : ComputeBounds(); }
    void SetBounds(const Bounds& b) {
        bounds_ = b;
        boundsSet_ = true;
    }
    void ResetBounds() { boundsSet_ = false; }
    // Drawn this frame: enabled, object active.
    bool isVisible() const { return isActiveAndEnabled(); }
    // Whether the camera would draw it this frame: drawn, its layer in the camera's culling
    // mask and its bounds inside the camera's view. For work worth doing only on screen.
    bool IsVisibleFrom(const Camera& camera) const;
    // IsVisibleFrom any enabled camera.
    bool isSeenByAnyCamera() const;

    // The world-space items this component draws now (sorting already filled in).
    virtual void CollectDrawItems(std::vector<DrawItem>& out) const { (void)out; }
    // A quad item with this component's sorting, for subclasses.
    DrawItem MakeItem(DrawKind kind) const;

    // Enabled drawables on active objects, in the order they were enabled. Valid until one is
    // enabled or disabled (a disabled one leaves a null behind until the next call).
    static const std::vector<Drawable*>& all();

protected:
    // World bounds from what is drawn; a point at the object by default.
    virtual Bounds ComputeBounds() const;
    Drawable() = default;
    Drawable(const Drawable& o);
    ~Drawable() override;
    // Subclasses that override these call the base.
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    std::string material_;
    std::shared_ptr<Material> sharedMaterial_;
    MaterialPropertyBlock block_;
    Bounds bounds_;
    bool boundsSet_ = false;
    void Unlist();
    static void CompactList();
    bool listed_ = false;
    uint32_t listIndex_ = 0;
};

} // namespace engine
