/*
 * Registers the animation components by class name, so that data templates can create them and set
 * the fields listed here.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Timeline.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderTypes.h"

namespace engine {

void AnimTypes::Register() {
    using SA = SkeletonAnimation;
    using Host = SkeletonHost<Drawable>;
    // AsMemberOf turns pointers to members of the Host base into members of SA, the type being
    // registered. The Field chain is evaluated first and its result goes to DrawableFields.
    RenderTypes::DrawableFields<SA>(TypeRegistry::Register<SA, Drawable>("SkeletonAnimation")
                                        .Field("skeletonDataPath", AsMemberOf<SA>(&Host::dataPath_))
                                        .Field("startingAnimation", AsMemberOf<SA>(&Host::startingAnimation_))
                                        .Field("loop", AsMemberOf<SA>(&Host::loop_))
                                        .Field("timeScale", AsMemberOf<SA>(&Host::timeScale_))
                                        .Field("skin", AsMemberOf<SA>(&Host::skin_))
                                        .Field("color", &SA::color_));
    // No fields are registered here for these three; the name is enough to create them.
    TypeRegistry::Register<Animation>("Animation");
    TypeRegistry::Register<Animator>("Animator");
    TypeRegistry::Register<PlayableDirector>("PlayableDirector");
}

} // namespace engine
