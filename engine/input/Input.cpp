/*
 * Turns raw mouse, wheel, key, text and touch events into one snapshot per frame, which the
 * getters read. The Queue methods only append to a queue in one shared state object; ApplyQueued
 * drains it in order, sets the held states and one-frame edges, and rebuilds the touch list.
 * Draining stops at an event that must wait for the next frame, and everything behind it waits
 * too, so order is kept. InstallHook makes this run at each frame start; without it, events pile
 * up until ApplyQueued is called directly. No lock guards the state, so queueing and reading
 * belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <variant>

#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/core/Application.h"

namespace engine {

namespace {

constexpr int kButtons = 3;
// Count comes last in the enum, so it equals the array size needed. Slot 0 belongs to None and
// stays false.
constexpr int kKeys = static_cast<int>(KeyCode::Count);

struct MouseMove { Vector2 pos; };
struct MouseButton { int button; bool down; };
struct Scroll { Vector2 delta; };
struct Key { KeyCode key; bool down; };
struct Text { std::string text; };
struct TouchEvent { int finger; TouchPhase phase; Vector2 pos; };
using RawEvent = std::variant<MouseMove, MouseButton, Scroll, Key, Text, TouchEvent>;

// A finger stays listed through the frame that reports its end. lastPos is where it stood at the
// start of the frame, so several moves in one frame add up to one delta.
struct RealTouch {
    int finger;
    Vector2 pos;
    Vector2 lastPos;
    TouchPhase phase;
    bool changedThisFrame;
};

// Held values persist until the opposite event; down, up, scroll and text last for one
// ApplyQueued.
struct InputState {
    std::vector<RawEvent> queue;
    Vector2 mouse;
    Vector2 lastMouse;
    std::array<bool, kButtons> held{}, down{}, up{};
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    Vector2 scroll;
    std::string text;
    int clicks = 0;
    // Far enough in the past that the first press cannot count as a double click.
    double lastClickTime = -1e9;
    Vector2 lastClickPos;
    bool mouseTouchActive = false;  // the left button is being reported as finger 0
    std::vector<RealTouch> real;
    // Holds the full list even with multi-touch off; the readers cut it to one entry.
    std::vector<Touch> touches;
    bool multiTouch = true;
    // 0 means not installed.
    int hook = 0;
};

InputState& S() {
    static InputState s;
    return s;
}

// Returns 0 for None and for values outside the enum, and callers treat 0 as "no key". Escape
// gives 1, while Count gives 0.
int KeyIndex(KeyCode k) {
    int i = static_cast<int>(k);
    return i > 0 && i < kKeys ? i : 0;
}

}  // namespace

Vector3 Input::mousePosition() { return {S().mouse.x, S().mouse.y, 0.0f}; }
// The range test comes before the cast, as -1 would turn into a huge index.
bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && S().held[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && S().down[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && S().up[static_cast<size_t>(b)]; }
int Input::clickCount() { return S().clicks; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

int Input::touchCount() {
    const auto& t = S().touches;
    return S().multiTouch ? static_cast<int>(t.size()) : std::min<int>(1, static_cast<int>(t.size()));
}

Touch Input::GetTouch(int index) {
    // Checks against the clamped count, so index 1 is out of range with multi-touch off even if a
    // second finger is down.
    if (index < 0 || index >= touchCount()) {
        Debug::LogError("Input::GetTouch: index " + std::to_string(index) + " out of range");
        return {};
    }
    return S().touches[static_cast<size_t>(index)];
}

// With multi-touch off and several touches, this returns a static one-element copy, refreshed only
// by calling again. Otherwise it is the live list, which the next ApplyQueued rebuilds, so don't
// keep iterators across frames.
const std::vector<Touch>& Input::touches() {
    static std::vector<Touch> first;
    if (S().multiTouch || S().touches.size() <= 1) return S().touches;
    first.assign(S().touches.begin(), S().touches.begin() + 1);
    return first;
}

bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

bool Input::GetKey(KeyCode k) { return KeyIndex(k) && S().keyHeld[static_cast<size_t>(KeyIndex(k))]; }
bool Input::GetKeyDown(KeyCode k) { return KeyIndex(k) && S().keyDown[static_cast<size_t>(KeyIndex(k))]; }
bool Input::GetKeyUp(KeyCode k) { return KeyIndex(k) && S().keyUp[static_cast<size_t>(KeyIndex(k))]; }
const std::string& Input::inputString() { return S().text; }
// Mouse buttons count as keys here; real touches do not.
bool Input::anyKeyDown() {
    InputState& s = S();
    return std::any_of(s.keyDown.begin(), s.keyDown.end(), [](bool b) { return b; }) ||
           std::any_of(s.down.begin(), s.down.end(), [](bool b) { return b; });
}

void Input::QueueMouseMove(Vector2 p) { S().queue.emplace_back(MouseMove{p}); }
// Dropping bad buttons here lets ApplyQueued index its arrays unchecked.
void Input::QueueMouseButton(int button, bool down) {
    if (button < 0 || button >= kButtons) return;
    S().queue.emplace_back(MouseButton{button, down});
}
void Input::QueueScroll(Vector2 d) { S().queue.emplace_back(Scroll{d}); }
void Input::QueueKey(KeyCode key, bool down) {
    if (!KeyIndex(key)) return;
    S().queue.emplace_back(Key{key, down});
}
void Input::QueueText(std::string utf8) { S().queue.emplace_back(Text{std::move(utf8)}); }
void Input::QueueTouch(int finger, TouchPhase phase, Vector2 pos) { S().queue.emplace_back(TouchEvent{finger, phase, pos}); }

void Input::ApplyQueued(double now) {
    InputState& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.scroll = {};
    s.text.clear();
    // Taken before any move is applied, so the mouse delta covers the whole frame.
    s.lastMouse = s.mouse;
    // Real touches that ended last frame go away; the others start the frame stationary.
    std::erase_if(s.real, [](const RealTouch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (RealTouch& t : s.real) {
        t.lastPos = t.pos;
        t.changedThisFrame = false;
        t.phase = TouchPhase::Stationary;
    }

    // Each button and key may change once per call. Press, release, press queued together
    // therefore take three frames.
    std::array<bool, kButtons> buttonTouched{};
    std::array<bool, kKeys> keyTouched{};
    size_t applied = 0;
    for (; applied < s.queue.size(); ++applied) {
        RawEvent& e = s.queue[applied];
        bool stop = false;
        if (auto* m = std::get_if<MouseMove>(&e)) {
            s.mouse = m->pos;
        } else if (auto* b = std::get_if<MouseButton>(&e)) {
            auto i = static_cast<size_t>(b->button);
            // Tested before the one-change limit, so a repeated press is consumed and does not
            // hold up the queue.
            if (b->down == s.held[i]) continue;       // no change
            if (buttonTouched[i]) { stop = true; }    // the opposite edge waits for the next frame
            else {
                buttonTouched[i] = true;
                s.held[i] = b->down;
                (b->down ? s.down : s.up)[i] = true;
                if (b->down && i == 0) {
                    // Uses the mouse position as of this point in the queue, so moves queued after
                    // the press don't affect the distance.
                    bool near = (s.mouse - s.lastClickPos).magnitude() <= kDoubleClickPixels;
                    // Each press is measured from the one before: presses at 1.0, 1.3 and 1.6 s on
                    // one spot count 1, 2, 3, and one at 2.5 s starts again at 1.
                    s.clicks = (now - s.lastClickTime <= kDoubleClickSeconds && near) ? s.clicks + 1 : 1;
                    s.lastClickTime = now;
                    s.lastClickPos = s.mouse;
                }
            }
        } else if (auto* sc = std::get_if<Scroll>(&e)) {
            s.scroll += sc->delta;
        } else if (auto* k = std::get_if<Key>(&e)) {
            auto i = static_cast<size_t>(KeyIndex(k->key));
            if (k->down == s.keyHeld[i]) continue;  // a repeat, or a release of a key not held
            if (keyTouched[i]) { stop = true; }
            else {
                keyTouched[i] = true;
                s.keyHeld[i] = k->down;
                (k->down ? s.keyDown : s.keyUp)[i] = true;
            }
        } else if (auto* t = std::get_if<Text>(&e)) {
            s.text += t->text;
        } else if (auto* te = std::get_if<TouchEvent>(&e)) {
            // Phases other than Began for a finger not in the list are consumed without effect.
            auto it = std::find_if(s.real.begin(), s.real.end(), [&](const RealTouch& r) { return r.finger == te->finger; });
            if (te->phase == TouchPhase::Began) {
                if (it != s.real.end()) { stop = true; }
                else s.real.push_back({te->finger, te->pos, te->pos, TouchPhase::Began, true});
            } else if (it != s.real.end()) {
                // A tap that begins and ends within one frame has its end held back, so readers
                // see Began for a full frame first.
                if (it->changedThisFrame && it->phase == TouchPhase::Began &&
                    (te->phase == TouchPhase::Ended || te->phase == TouchPhase::Canceled)) {
                    stop = true;
                } else {
                    it->pos = te->pos;
                    // A finger that began this frame keeps Began when it moves; only its position
                    // advances, and its delta is reported as zero.
                    if (te->phase != TouchPhase::Stationary && it->phase != TouchPhase::Began) it->phase = te->phase;
                    if (te->phase == TouchPhase::Ended || te->phase == TouchPhase::Canceled) it->phase = te->phase;
                    it->changedThisFrame = true;
                }
            }
        }
        // Leaves before the counter advances, so the waiting event becomes the front of the queue
        // next time.
        if (stop) break;
    }
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(applied));

    // The touch list: the mouse as finger 0 while the left button takes part, then real touches.
    s.touches.clear();
    // The up test keeps the touch for the release frame, when held is already false, so that Ended
    // gets reported.
    if (s.down[0] || s.held[0] || s.up[0]) {
        Touch t;
        t.fingerId = 0;
        t.position = s.mouse;
        t.deltaPosition = s.down[0] ? Vector2{} : s.mouse - s.lastMouse;
        t.tapCount = s.clicks;
        if (s.down[0]) t.phase = TouchPhase::Began;
        else if (s.up[0]) t.phase = TouchPhase::Ended;
        else t.phase = t.deltaPosition.sqrMagnitude() > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
        s.touches.push_back(t);
    }
    for (const RealTouch& r : s.real) {
        Touch t;
        t.fingerId = r.finger;
        t.position = r.pos;
        t.deltaPosition = r.phase == TouchPhase::Began ? Vector2{} : r.pos - r.lastPos;
        t.phase = r.phase;
        // A Stationary event may still carry a new position; the delta then decides and the touch
        // is reported as Moved.
        if (t.phase == TouchPhase::Stationary && t.deltaPosition.sqrMagnitude() > 0.0f) t.phase = TouchPhase::Moved;
        s.touches.push_back(t);
    }
}

void Input::InstallHook() {
    InputState& s = S();
    if (s.hook) return;
    s.hook = Application::AddHook(FramePhase::BeginFrame,
                                  [] { ApplyQueued(Time::realtimeSinceStartupAsDouble()); }, 0);
}

// Keeps the hook id and the multi-touch setting. If the id were lost, InstallHook would add a
// second hook, and the second ApplyQueued of a frame would clear the edges set by the first.
void Input::Reset() {
    InputState& s = S();
    int hook = s.hook;
    bool multi = s.multiTouch;
    s = InputState{};
    s.hook = hook;
    s.multiTouch = multi;
}

}  // namespace engine
