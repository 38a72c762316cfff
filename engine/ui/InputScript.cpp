/*
 * Parses timed text lines into actions sorted by time, then plays them back as queued mouse, key
 * and text input, screenshot requests and handler calls. Parsing must succeed before Start
 * replaces the action list, and Start also hooks Tick to the beginning of the frame. On each tick
 * a running pointer or key action gets one Step and nothing else happens; otherwise Tick works
 * through the due actions until one of them needs several frames. All of it shares the single
 * ScriptState returned by S().
 */
#include "engine/ui/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/base/Time.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// A pointer or key action spread over several ticks. Its points are fixed in screen pixels when it
// starts, so a target that moves afterwards is not followed.
struct Running {
    InputScript::Action action;
    int frame = 0;           // frames since it started
    double started = 0;
    Vector2 from, to;        // screen pixels
    // Used by Drag alone: set once the pointer has reached the end point, not when the button goes
    // down.
    bool pressed = false;
};

struct ScriptState {
    std::vector<InputScript::Action> actions;
    size_t next = 0;
    std::optional<Running> running;
    InputScript::CommandHandler handler;
    // Zero until Start adds the frame hook. Stop leaves it set, so a later Start does not add a
    // second one.
    int hook = 0;
    int run = 0;
};

ScriptState& S() {
    static ScriptState s;
    return s;
}

// The whole word must be a finite number: "1.5s" and "inf" both fail. On failure out may already
// have been written, so callers must go by the result.
bool ParseFloat(std::string_view t, float& out) {
    auto r = std::from_chars(t.data(), t.data() + t.size(), out);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(out);
}

bool ParseDouble(std::string_view t, double& out) {
    auto r = std::from_chars(t.data(), t.data() + t.size(), out);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(out);
}

// The words are views into s and must not outlive its characters.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> w;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        if (j > i) w.push_back(s.substr(i, j - i));
        i = j;
    }
    return w;
}

// Text after the first n words (kept as written).
std::string_view Rest(std::string_view line, int n) {
    // Spacing inside the remainder survives: with n = 3, "at 7 cmd gold  1000 " gives "gold  1000"
    // with both inner spaces, which joining Words would lose.
    size_t i = 0;
    for (int k = 0; k < n; ++k) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    }
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::string_view r = line.substr(i);
    while (!r.empty() && (r.back() == ' ' || r.back() == '\t' || r.back() == '\r')) r.remove_suffix(1);
    return r;
}

// Names match exactly, including case; k is left alone when nothing matches.
bool ParseKey(std::string_view name, KeyCode& k) {
    static const std::pair<const char*, KeyCode> keys[] = {
        {"Escape", KeyCode::Escape}, {"Return", KeyCode::Return}, {"Backspace", KeyCode::Backspace},
        {"Delete", KeyCode::Delete}, {"Tab", KeyCode::Tab}, {"Space", KeyCode::Space},
        {"LeftArrow", KeyCode::LeftArrow}, {"RightArrow", KeyCode::RightArrow}, {"UpArrow", KeyCode::UpArrow},
        {"DownArrow", KeyCode::DownArrow}, {"Home", KeyCode::Home}, {"End", KeyCode::End}, {"F1", KeyCode::F1},
        {"BackQuote", KeyCode::BackQuote}};
    for (auto& [n, code] : keys)
        if (name == n) {
            k = code;
            return true;
        }
    return false;
}

// Runs when the action falls due rather than at parse time, so a script may name objects that are
// created after it was loaded.
std::optional<Vector2> TargetPoint(const std::string& path, int line) {
    GameObject* go = GameObject::Find(path);
    if (!go || !go->activeInHierarchy()) {
        Debug::LogError("Input script line " + std::to_string(line) + ": no active object '" + path + "'");
        return std::nullopt;
    }
    auto* rt = dynamic_cast<RectTransform*>(&go->transform());
    std::optional<Vector2> c = rt ? UiSystem::ScreenCenter(*rt) : std::nullopt;
    if (!c) Debug::LogError("Input script line " + std::to_string(line) + ": '" + path + "' is not on a drawn canvas");
    return c;
}

// Destroys the Running that Step's references r and a point into, so Step returns straight after
// each call.
void Finish() {
    S().running.reset();
    ++S().run;
}

// Advances the running pointer or key action by one frame.
void Step(double now) {
    ScriptState& s = S();
    Running& r = *s.running;
    const InputScript::Action& a = r.action;
    switch (a.verb) {
        case InputScript::Verb::Tap:
            // Press and release go out on separate ticks, so a tap takes two ticks.
            if (r.frame == 0) {
                Input::QueueMouseMove(r.from);
                Input::QueueMouseButton(0, true);
            } else {
                Input::QueueMouseButton(0, false);
                Finish();
                return;
            }
            break;
        case InputScript::Verb::Hold:
            if (r.frame == 0) {
                Input::QueueMouseMove(r.from);
                Input::QueueMouseButton(0, true);
            } else if (now - r.started >= a.duration) {
                Input::QueueMouseButton(0, false);
                Finish();
                return;
            }
            break;
        case InputScript::Verb::Drag: {
            if (r.frame == 0) {
                Input::QueueMouseMove(r.from);
                Input::QueueMouseButton(0, true);
                break;
            }
            // Position follows elapsed time, not frame count: 0.1 s into a 0.3 s drag from x = 100
            // to x = 400 the pointer is near 200. A zero duration skips the division and reaches
            // the end on the second tick.
            double t = a.duration > 0 ? (now - r.started) / a.duration : 1.0;
            if (t > 1.0) t = 1.0;
            Input::QueueMouseMove(r.from + (r.to - r.from) * static_cast<float>(t));
            if (t >= 1.0) {
                if (r.pressed) {
                    Input::QueueMouseButton(0, false);
                    Finish();
                    return;
                }
                r.pressed = true;  // one frame at the end point before the release
            }
            break;
        }
        case InputScript::Verb::Back:
        case InputScript::Verb::Key:
            if (r.frame == 0) {
                Input::QueueKey(a.key, true);
            } else {
                Input::QueueKey(a.key, false);
                Finish();
                return;
            }
            break;
        default:
            Finish();
            return;
    }
    ++r.frame;
}

}  // namespace

// Scales each axis separately and flips y, as screen y grows upwards here. On a 540x960 screen,
// (540, 480) becomes (270, 960 - 240) = (270, 720).
Vector2 InputScript::ReferenceToScreen(Vector2 ref) {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {ref.x / 1080.0f * w, h - ref.y / 1920.0f * h};
}

std::optional<std::vector<InputScript::Action>> InputScript::Parse(std::string_view text, std::string& error) {
    std::vector<Action> out;
    int lineNo = 0;
    size_t pos = 0;
    // The <= lets empty text through as one blank line, so it parses to an empty list rather than
    // an error.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Blank and comment lines count too, so reported numbers match the script as written.
        ++lineNo;
        auto w = Words(line);
        if (!w.empty() && w[0].front() == '#') w.clear();  // a comment line
        if (w.empty()) {
            if (end == text.size()) break;
            continue;
        }
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        };
        Action a;
        a.line = lineNo;
        if (w.size() < 3 || w[0] != "at") return fail("expected 'at <seconds> <action> ...'");
        if (!ParseDouble(w[1], a.at) || a.at < 0) return fail("bad time '" + std::string(w[1]) + "'");
        std::string_view verb = w[2];
        if (verb == "tap" || verb == "hold") {
            a.verb = verb == "tap" ? Verb::Tap : Verb::Hold;
            size_t args = w.size() - 3;
            // Hold has one extra argument, the seconds. "hold A/B 1.2" has args = 2 = 1 + need, so
            // A/B is a path; "hold 540 960 1.2" has 3 = 2 + need, so it is a point.
            size_t need = a.verb == Verb::Hold ? 1 : 0;
            if (args == 2 + need && ParseFloat(w[3], a.p1.x) && ParseFloat(w[4], a.p1.y)) {
                a.hasPoint = true;
            } else if (args == 1 + need) {
                a.target = std::string(w[3]);
            } else {
                return fail(std::string(verb) + " needs an object path or x y" + (need ? " and seconds" : ""));
            }
            if (need && (!ParseFloat(w.back(), a.duration) || a.duration < 0)) return fail("bad hold seconds");
        } else if (verb == "drag") {
            a.verb = Verb::Drag;
            a.hasPoint = true;
            if (w.size() != 8 || !ParseFloat(w[3], a.p1.x) || !ParseFloat(w[4], a.p1.y) || !ParseFloat(w[5], a.p2.x) ||
                !ParseFloat(w[6], a.p2.y) || !ParseFloat(w[7], a.duration) || a.duration < 0)
                return fail("drag needs x1 y1 x2 y2 seconds");
        } else if (verb == "back") {
            a.verb = Verb::Back;
            a.key = KeyCode::Escape;
            if (w.size() != 3) return fail("back takes no arguments");
        } else if (verb == "key") {
            a.verb = Verb::Key;
            if (w.size() != 4 || !ParseKey(w[3], a.key)) return fail("key needs a key name");
        } else if (verb == "shot") {
            a.verb = Verb::Shot;
            // Takes the rest of the line instead of w[3], so names with spaces work and a '#' in
            // it is kept.
            a.target = std::string(Rest(line, 3));
            if (a.target.empty()) return fail("shot needs a file name");
        } else if (verb == "text" || verb == "cmd") {
            a.verb = verb == "text" ? Verb::Text : Verb::Cmd;
            a.target = std::string(Rest(line, 3));
            if (a.target.empty()) return fail(std::string(verb) + " needs text");
        } else {
            return fail("unknown action '" + std::string(verb) + "'");
        }
        out.push_back(std::move(a));
        if (end == text.size()) break;
    }
    // Stable, so actions with equal times keep their order in the script.
    std::stable_sort(out.begin(), out.end(), [](const Action& x, const Action& y) { return x.at < y.at; });
    return out;
}

// Start is reached only after a successful parse, so a bad script leaves a running one
// undisturbed.
bool InputScript::Load(std::string_view text) {
    std::string error;
    auto actions = Parse(text, error);
    if (!actions) {
        Debug::LogError("Input script: " + error);
        return false;
    }
    Start(std::move(*actions));
    return true;
}

bool InputScript::LoadFile(const std::string& path) {
    // Regular files only: a folder, a pipe or a device is refused without waiting on it.
    AtomicFile::ReadResult read = AtomicFile::Read(path, kMaxFileBytes);
    if (read.status != AtomicFile::ReadStatus::Ok) {
        Debug::LogError("Input script: cannot read " + path + ": " +
                        (read.status == AtomicFile::ReadStatus::Missing ? std::string("no such file") : read.error));
        return false;
    }
    std::string error;
    auto actions = Parse(read.bytes, error);
    if (!actions) {
        Debug::LogError("Input script " + path + ": " + error);
        return false;
    }
    Start(std::move(*actions));
    return true;
}

// Action times are compared directly with the clock passed to Tick. If that clock already reads
// 10, an action at 2.5 is due on the next tick.
void InputScript::Start(std::vector<Action> actions) {
    ScriptState& s = S();
    s.actions = std::move(actions);
    s.next = 0;
    s.running.reset();
    s.run = 0;
    if (!s.hook) s.hook = Application::AddHook(FramePhase::BeginFrame, [] { Tick(Time::unscaledTimeAsDouble()); }, -20);
}

// Drops the remaining actions but keeps the hook, the command handler and the count of actions
// run.
void InputScript::Stop() {
    ScriptState& s = S();
    s.actions.clear();
    s.next = 0;
    s.running.reset();
}

// Also true before a script has been started and after Stop.
bool InputScript::finished() { return S().next >= S().actions.size() && !S().running; }
int InputScript::actionsRun() { return S().run; }
void InputScript::SetCommandHandler(CommandHandler handler) { S().handler = std::move(handler); }

void InputScript::Tick(double now) {
    ScriptState& s = S();
    if (s.running) {
        Step(now);
        return;
    }
    // Non-pointer actions that are due run now; the first due pointer or key action starts.
    while (s.next < s.actions.size() && s.actions[s.next].at <= now + 1e-9) {
        // Copied, and next advanced, before anything runs: a command handler may call Start or
        // Stop, which replace or clear the list this element lives in.
        Action a = s.actions[s.next++];
        if (a.verb == Verb::Cmd) {
            if (s.handler) {
                // A failing command is logged and still counted, and the script carries on.
                try {
                    s.handler(a.target);
                } catch (const std::exception& e) {
                    Debug::LogError("Input script line " + std::to_string(a.line) + ": command failed: " + e.what());
                }
            } else {
                Debug::LogWarning("Input script line " + std::to_string(a.line) + ": no command handler for '" +
                                  a.target + "'");
            }
            ++s.run;
            continue;
        }
        if (a.verb == Verb::Shot) {
            Renderer::RequestNextFrameShot(a.target);
            ++s.run;
            continue;
        }
        if (a.verb == Verb::Text) {
            Input::QueueText(a.target);
            ++s.run;
            continue;
        }
        Running r;
        r.action = a;
        r.started = now;
        if (a.verb == Verb::Tap || a.verb == Verb::Hold || a.verb == Verb::Drag) {
            if (a.hasPoint) {
                r.from = ReferenceToScreen(a.p1);
                r.to = ReferenceToScreen(a.p2);
            } else {
                auto p = TargetPoint(a.target, a.line);
                if (!p) {
                    // A missing target counts as run, and the loop goes on to the next due action
                    // in the same tick.
                    ++s.run;
                    continue;
                }
                r.from = r.to = *p;
            }
        }
        s.running = r;
        // The press goes out on the tick that starts the action. Later actions wait even if due:
        // for a tap and a cmd both at 0.5, the ticks are press, release, then cmd.
        Step(now);
        return;
    }
}

}  // namespace engine
