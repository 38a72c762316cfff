#pragma once
// Templates of the intro story, the tutorial's guide panel and the new-feature pop-up under the
// panel manager's prefix, and the story object "Animation/P_Plot_01".
#include <memory>
#include <string_view>

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

namespace StoryPanels {
void Register(std::string_view uiPath = "UI");
// Adds the clip of "animation/<name>" to anim under that name; false (logged) when it is missing.
bool AddClip(engine::Animation& anim, std::string_view name);
}  // namespace StoryPanels
