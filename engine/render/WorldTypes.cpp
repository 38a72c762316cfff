/*
 * Fills the TypeRegistry with the world component types, pairing each field name used in data with
 * a pointer to the member it sets. Register runs straight through the types; the Field calls chain
 * on the TypeInfo of the type being registered, and renderers then pass theirs to drawableFields
 * for the members they share through Drawable. The strings are the contract with the data: a
 * member can be renamed freely, but a changed string no longer matches the templates that use it.
 */
#include "engine/render/WorldTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {
// A base class's member seen as the registered class's (the field setter casts to T).
template <class T, class B, class M>
M T::*As(M B::*member) {
    // A pointer to an inherited member has the base class's type even when it is written through
    // the derived class, so the caller names T while B and M are deduced. The conversion goes from
    // base to derived, so T must really derive from B or this does not compile.
    return static_cast<M T::*>(member);
}
}  // namespace

void WorldTypes::Register() {
    // (A lambda here shares this function's access to the classes' fields.)
    auto drawableFields = []<class T>(TypeInfo& info, T*) {
        // The T* argument only lets the compiler deduce T. Callers pass a typed null pointer, and
        // nothing reads it.
        info.Field("sortingLayerID", As<T>(&Drawable::sortingLayerID_))
            .Field("sortingOrder", As<T>(&Drawable::sortingOrder_))
            .Field("material", As<T>(&Drawable::material_));
    };
    // isTrigger_ is declared in Collider and needs As, while center_ and size_ are BoxCollider's
    // own and are given directly. The 2D colliders below follow the same pattern.
    TypeRegistry::Register<BoxCollider, Collider>("BoxCollider")
        .Field("center", &BoxCollider::center_)
        .Field("size", &BoxCollider::size_)
        .Field("isTrigger", As<BoxCollider>(&Collider::isTrigger_));
    TypeRegistry::Register<BoxCollider2D, Collider2D>("BoxCollider2D")
        .Field("size", &BoxCollider2D::size_)
        .Field("offset", As<BoxCollider2D>(&Collider2D::offset_))
        .Field("isTrigger", As<BoxCollider2D>(&Collider2D::isTrigger_));
    TypeRegistry::Register<PolygonCollider2D, Collider2D>("PolygonCollider2D")
        .Field("offset", As<PolygonCollider2D>(&Collider2D::offset_))
        .Field("isTrigger", As<PolygonCollider2D>(&Collider2D::isTrigger_));

    auto& sprite = TypeRegistry::Register<SpriteRenderer, Drawable>("SpriteRenderer")
                       .Field("sprite", &SpriteRenderer::sprite_)
                       .Field("color", &SpriteRenderer::color_)
                       .Field("flipX", &SpriteRenderer::flipX_)
                       .Field("flipY", &SpriteRenderer::flipY_)
                       .Field("size", &SpriteRenderer::size_)
                       .Field("pivot", &SpriteRenderer::pivot_);
    drawableFields(sprite, static_cast<SpriteRenderer*>(nullptr));
    // These are pointers to the members, not setters, so a negative fontSize from data skips the
    // clamp in SetFontSize. lineHeight still copes, since it takes 13 for anything not above zero.
    TypeRegistry::Register<TextMesh>("TextMesh")
        .Field("text", &TextMesh::text_)
        .Field("fontSize", &TextMesh::fontSize_)
        .Field("characterSize", &TextMesh::characterSize_)
        .Field("lineSpacing", &TextMesh::lineSpacing_)
        .Field("color", &TextMesh::color_)
        .Field("richText", &TextMesh::richText_);
    drawableFields(TypeRegistry::Register<MeshRenderer, Drawable>("MeshRenderer").Field("mesh", &MeshRenderer::mesh_),
                   static_cast<MeshRenderer*>(nullptr));
    // The names in data need not match the members: useWorldSpace sets worldSpace_, as
    // nearClipPlane sets near_ on the camera further down.
    auto& line = TypeRegistry::Register<LineRenderer, Drawable>("LineRenderer")
                     .Field("useWorldSpace", &LineRenderer::worldSpace_)
                     .Field("loop", &LineRenderer::loop_)
                     .Field("startWidth", &LineRenderer::startWidth_)
                     .Field("endWidth", &LineRenderer::endWidth_)
                     .Field("widthMultiplier", &LineRenderer::widthMultiplier_)
                     .Field("startColor", &LineRenderer::startColor_)
                     .Field("endColor", &LineRenderer::endColor_)
                     .Field("texture", &LineRenderer::texture_);
    drawableFields(line, static_cast<LineRenderer*>(nullptr));
    drawableFields(TypeRegistry::Register<ParticleSystem, Drawable>("ParticleSystem").Field("sprite", &ParticleSystem::sprite),
                   static_cast<ParticleSystem*>(nullptr));

    using SA = SkeletonAnimation;
    using Host = SkeletonHost<Drawable>;
    // The playback settings live in the SkeletonHost<Drawable> base, so they go through As with
    // SkeletonAnimation as the target; color_ is given directly.
    auto& skel = TypeRegistry::Register<SA, Drawable>("SkeletonAnimation")
                     .Field("skeletonDataPath", As<SA>(&Host::dataPath_))
                     .Field("startingAnimation", As<SA>(&Host::startingAnimation_))
                     .Field("loop", As<SA>(&Host::loop_))
                     .Field("timeScale", As<SA>(&Host::timeScale_))
                     .Field("skin", As<SA>(&Host::skin_))
                     .Field("color", &SA::color_);
    drawableFields(skel, static_cast<SA*>(nullptr));

    TypeRegistry::Register<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic_)
        .Field("orthographicSize", &Camera::orthographicSize_)
        .Field("fieldOfView", &Camera::fieldOfView_)
        .Field("nearClipPlane", &Camera::near_)
        .Field("farClipPlane", &Camera::far_)
        .Field("depth", &Camera::depth_)
        .Field("cullingMask", &Camera::cullingMask_)
        .Field("backgroundColor", &Camera::background_);
    TypeRegistry::Register<AudioSource>("AudioSource")
        .Field("volume", &AudioSource::volume_)
        .Field("pitch", &AudioSource::pitch_)
        .Field("loop", &AudioSource::loop_)
        .Field("mute", &AudioSource::mute_)
        .Field("playOnAwake", &AudioSource::playOnAwake_);
    // The last three types get no fields here: data can name them, but this registration offers
    // nothing on them to set.
    TypeRegistry::Register<Animation>("Animation");
    TypeRegistry::Register<Animator>("Animator");
    TypeRegistry::Register<PlayableDirector>("PlayableDirector");
}

} // namespace engine
