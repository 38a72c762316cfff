/*
 * Describes the renderer components and the camera to the type registry by pairing field names
 * with pointers to the members that hold them. Each registration yields a type description that
 * further Field calls extend; for the types based on Drawable it then passes through
 * DrawableFields, which appends the shared fields. The strings are what data templates refer to,
 * so a member can be renamed freely, while a changed string breaks the templates that use it.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

void RenderTypes::Register() {
    // The inner chain is evaluated first, so the type has its own fields before sortingLayerID,
    // sortingOrder and material are added to the same TypeInfo.
    DrawableFields<SpriteRenderer>(TypeRegistry::Register<SpriteRenderer, Drawable>("SpriteRenderer")
                                       .Field("sprite", &SpriteRenderer::sprite_)
                                       .Field("color", &SpriteRenderer::color_)
                                       .Field("flipX", &SpriteRenderer::flipX_)
                                       .Field("flipY", &SpriteRenderer::flipY_)
                                       .Field("size", &SpriteRenderer::size_)
                                       .Field("pivot", &SpriteRenderer::pivot_));
    // Registered without Drawable as its base, so this entry does not go through DrawableFields,
    // which accepts only types derived from Drawable.
    TypeRegistry::Register<TextMesh>("TextMesh")
        .Field("text", &TextMesh::text_)
        .Field("fontSize", &TextMesh::fontSize_)
        .Field("characterSize", &TextMesh::characterSize_)
        .Field("lineSpacing", &TextMesh::lineSpacing_)
        .Field("color", &TextMesh::color_)
        .Field("richText", &TextMesh::richText_);
    DrawableFields<MeshRenderer>(
        TypeRegistry::Register<MeshRenderer, Drawable>("MeshRenderer").Field("mesh", &MeshRenderer::mesh_));
    DrawableFields<LineRenderer>(TypeRegistry::Register<LineRenderer, Drawable>("LineRenderer")
                                     .Field("useWorldSpace", &LineRenderer::worldSpace_)
                                     .Field("loop", &LineRenderer::loop_)
                                     .Field("startWidth", &LineRenderer::startWidth_)
                                     .Field("endWidth", &LineRenderer::endWidth_)
                                     .Field("widthMultiplier", &LineRenderer::widthMultiplier_)
                                     .Field("startColor", &LineRenderer::startColor_)
                                     .Field("endColor", &LineRenderer::endColor_)
                                     .Field("texture", &LineRenderer::texture_));
    DrawableFields<ParticleSystem>(
        TypeRegistry::Register<ParticleSystem, Drawable>("ParticleSystem").Field("sprite", &ParticleSystem::sprite));
    // Field names need not match the members: nearClipPlane sets near_ and backgroundColor sets
    // background_.
    TypeRegistry::Register<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic_)
        .Field("orthographicSize", &Camera::orthographicSize_)
        .Field("fieldOfView", &Camera::fieldOfView_)
        .Field("nearClipPlane", &Camera::near_)
        .Field("farClipPlane", &Camera::far_)
        .Field("depth", &Camera::depth_)
        .Field("cullingMask", &Camera::cullingMask_)
        .Field("backgroundColor", &Camera::background_);
}

} // namespace engine
