#pragma once
// The drawing surface in pixels (the window's size, or the headless surface's). Pointer positions
// are in these pixels, origin at the bottom-left corner.
namespace engine {

class Screen {
public:
    static int width();
    static int height();
    // Set by the back-end (window resize) or by headless runs; values below 1 are refused.
    static void SetSize(int width, int height);
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
};

}  // namespace engine
