#pragma once
// Templates of the side-mode panels (hook mining game, digging game, their results, the prize
// wheel, the pass chest) under the panel manager's template prefix, built in code in the
// 1080x1920 reference space.
#include <string_view>

namespace engine {
class Transform;
}  // namespace engine
class GameHotBall;
class HotBall;

namespace ModesPanels {

void Register(std::string_view uiPath = "UI");

// The two bonus balls, flying over the whole screen of their parent (the home screen mounts them
// over the mine).
struct HotBalls {
    HotBall* diamond = nullptr;
    GameHotBall* mining = nullptr;
};
HotBalls AddHotBalls(engine::Transform* parent);

}  // namespace ModesPanels
