#pragma once
// Pointer, touches and keys as the game reads them, one consistent state per frame.
//
// Back-ends (the SDL window, scripted input) queue raw events at any time; the BeginFrame hook
// applies them, so everything read during a frame sees the same state. A press and a release of
// the same button or finger queued for one frame are split over two frames, so a quick click is
// never lost. The mouse's left button is also reported as the first touch (finger 0), which is
// what the UI and the game's touch code read; Escape is the back key.
#include <string>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class KeyCode { None, Escape, Return, Backspace, Delete, Tab, Space, LeftArrow, RightArrow, UpArrow, DownArrow,
                     Home, End, F1, BackQuote, Count };

class Input {
public:
    // Pointer in screen pixels (origin bottom-left).
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Presses of the left button in a row (2 = double click) for the press of this frame or the last one.
    static int clickCount();
    static bool mouseDoubleClick() { return GetMouseButtonDown(0) && clickCount() >= 2; }
    static Vector2 mouseScrollDelta();

    static int touchCount();
    // Out of range gives a default touch (logged).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // When off, only the first touch is reported (and routed by the UI).
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool backKeyDown() { return GetKeyDown(KeyCode::Escape); }
    // Text typed this frame (UTF-8).
    static const std::string& inputString();
    static bool anyKeyDown();

    // Queued by back-ends and scripts; applied at the start of the next frame.
    static void QueueMouseMove(Vector2 position);
    static void QueueMouseButton(int button, bool down);
    static void QueueScroll(Vector2 delta);
    static void QueueKey(KeyCode key, bool down);
    static void QueueText(std::string utf8);
    // A real touch screen: begin, move, end or cancel of a finger.
    static void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);

    // Applies the queued events (the BeginFrame hook calls this). `now` in seconds (double clicks).
    static void ApplyQueued(double now);
    // Installs the BeginFrame hook once (idempotent).
    static void InstallHook();
    // Forgets all state and queued events.
    static void Reset();

    static constexpr double kDoubleClickSeconds = 0.35;
    static constexpr float kDoubleClickPixels = 12.0f;
};

}  // namespace engine
