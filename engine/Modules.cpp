/*
 * Installs the input, UI and drawing hooks, then registers the component types of physics, audio,
 * rendering and animation, so that templates can name them.
 */
#include "engine/Modules.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void InstallModules() {
    Input::InstallHook();
    UiSystem::Install();
    Renderer::Install();
    PhysicsTypes::Register();
    AudioTypes::Register();
    RenderTypes::Register();
    AnimTypes::Register();
}

} // namespace engine
