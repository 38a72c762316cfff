#pragma once
// Timed input for headless runs (and for trying things in the window), one action a line:
//   at 2.5 tap Canvas/Layer_3/HomePanel/BtnShop     press and release on the centre of a UI object
//   at 3 tap 540 960                                 ... or on a point
//   at 3.5 hold Canvas/Panel/Btn 1.2                 press, keep it down 1.2 s, release
//   at 4 drag 540 1500 540 500 0.3                   press at (x1 y1), move to (x2 y2) over 0.3 s, release
//   at 5 back                                        the back key
//   at 6 key Return                                  a key (Escape Return Backspace Tab Space ...)
//   at 6 text hello world                            typed text
//   at 7 cmd gold 1000                               a line for the registered command handler
//   at 8 shot /tmp/tour/home.png                     a PNG of the next frame drawn
// Times are seconds of unscaled time since the start; points are in the 1080x1920 reference
// space with the origin at the top-left (as on a screenshot), scaled to the screen. A line starting
// with '#' is a comment. Pointer actions run one after another, each starting when due and after the previous
// one has finished. An object that is missing or not on a drawn canvas when its tap is due is
// logged and skipped.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/input/Input.h"

namespace engine {

class InputScript {
public:
    enum class Verb { Tap, Hold, Drag, Back, Key, Text, Cmd, Shot };
    struct Action {
        double at = 0;
        Verb verb = Verb::Tap;
        std::string target;       // object path (tap, hold), or command / text
        bool hasPoint = false;
        Vector2 p1, p2;           // reference space
        float duration = 0;
        KeyCode key = KeyCode::None;
        int line = 0;
    };

    // Parses a script; on a bad line returns nothing and sets error ("line N: ...").
    static std::optional<std::vector<Action>> Parse(std::string_view text, std::string& error);
    // A script is a few lines; a larger file is refused unread.
    static constexpr std::size_t kMaxFileBytes = 4u * 1024u * 1024u;

    // Loads and starts a script (replacing a running one); false (logged) when the path is not a
    // regular file, is over kMaxFileBytes, cannot be read or does not parse.
    static bool LoadFile(const std::string& path);
    static bool Load(std::string_view text);
    static void Start(std::vector<Action> actions);
    static void Stop();
    // All actions done.
    static bool finished();
    static int actionsRun();

    using CommandHandler = std::function<void(const std::string&)>;
    static void SetCommandHandler(CommandHandler handler);

    // Runs due actions (the BeginFrame hook calls this before Input applies its queue).
    static void Tick(double now);
    static Vector2 ReferenceToScreen(Vector2 reference);
};

}  // namespace engine
