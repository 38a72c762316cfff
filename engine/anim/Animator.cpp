/*
 * Runs a state machine read from JSON: a controller holds states, parameters and transitions, and
 * each Animator keeps its own parameter values, current state and time. Each Update goes through
 * Advance, which moves the time, sends the events it crossed, updates the state's behaviours and
 * then takes at most one transition. Enter and Exit carry out every change of state, whether it
 * comes from Play, a transition or a new controller. Events and behaviours may change the state in
 * the middle of this, so the code compares the current state again after calling them. The current
 * state is a pointer into the controller's list, so that list must not change while an Animator
 * uses it.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"

namespace engine {

// Returns a pointer into the states vector, good until that vector grows or is destroyed. If two
// states share a name, the first is found.
const AnimatorControllerState* AnimatorController::FindState(std::string_view n) const {
    for (const auto& s : states)
        if (s.name == n) return &s;
    return nullptr;
}

// Returns null only when the document is not an object; bad parts inside it are skipped or given
// defaults. States are read before transitions because each transition's target is looked up among
// them.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& doc, std::string name) {
    if (!doc.is_object()) {
        Debug::LogError("Animator controller " + name + ": not a JSON object");
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->name = std::move(name);
    // A missing key and a value of the wrong type both give an empty string, so the tests for an
    // empty name below cover both.
    auto str = [](const nlohmann::json& j, const char* k) {
        auto it = j.find(k);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    auto num = [](const nlohmann::json& j, const char* k, float d) {
        auto it = j.find(k);
        return it != j.end() && it->is_number() ? it->get<float>() : d;
    };
    c->defaultState = str(doc, "default");
    if (auto ps = doc.find("parameters"); ps != doc.end() && ps->is_array())
        for (const auto& p : *ps) {
            if (!p.is_object() || str(p, "name").empty()) continue;
            AnimatorParameter a;
            a.name = str(p, "name");
            std::string t = str(p, "type");
            // A missing or unknown type makes a Float parameter.
            a.type = t == "int" ? AnimatorParameterType::Int
                     : t == "bool" ? AnimatorParameterType::Bool
                     : t == "trigger" ? AnimatorParameterType::Trigger
                                      : AnimatorParameterType::Float;
            // A number fills both the float and the int default, the int cut toward zero: 2.7
            // gives 2.7 and 2. The bool default is set from a JSON boolean alone, so a 1 does not
            // turn it on.
            if (auto d = p.find("default"); d != p.end()) {
                if (d->is_boolean()) a.defaultBool = d->get<bool>();
                else if (d->is_number()) {
                    a.defaultFloat = d->get<float>();
                    a.defaultInt = static_cast<int>(a.defaultFloat);
                }
            }
            c->parameters.push_back(std::move(a));
        }
    if (auto ss = doc.find("states"); ss != doc.end() && ss->is_array())
        for (const auto& s : *ss) {
            if (!s.is_object() || str(s, "name").empty()) {
                Debug::LogError("Animator controller " + c->name + ": state without a name, skipped");
                continue;
            }
            AnimatorControllerState st;
            st.name = str(s, "name");
            // A state without a length lasts one second, and a negative length becomes 0.
            st.length = std::max(0.0f, num(s, "length", 1.0f));
            st.speed = num(s, "speed", 1.0f);
            if (auto l = s.find("loop"); l != s.end() && l->is_boolean()) st.loop = l->get<bool>();
            if (auto ev = s.find("events"); ev != s.end() && ev->is_array())
                for (const auto& e : *ev) {
                    AnimationEvent a;
                    if (detail::ReadAnimationEvent(e, a)) st.events.push_back(std::move(a));
                }
            // Advance walks the events in list order, so sorting them here makes those crossed in
            // one pass arrive in order of time.
            std::sort(st.events.begin(), st.events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
            c->states.push_back(std::move(st));
        }
    if (auto ts = doc.find("transitions"); ts != doc.end() && ts->is_array())
        for (const auto& t : *ts) {
            // Only the target is checked. An empty source stands for any state, and an unknown
            // source gives a transition that does not match.
            if (!t.is_object() || !c->FindState(str(t, "to"))) {
                Debug::LogError("Animator controller " + c->name + ": transition to an unknown state, skipped");
                continue;
            }
            AnimatorTransition tr;
            tr.from = str(t, "from");
            tr.to = str(t, "to");
            // A negative exit time means there is none: Holds tests it from 0 upward.
            tr.exitTime = num(t, "exitTime", -1.0f);
            if (auto cs = t.find("conditions"); cs != t.end() && cs->is_array())
                for (const auto& cnd : *cs) {
                    AnimatorCondition a;
                    // The parameter name is not checked here; a condition on an unknown parameter
                    // keeps its transition from firing.
                    a.parameter = str(cnd, "param");
                    std::string m = str(cnd, "mode");
                    a.mode = m == "IfNot" ? AnimatorConditionMode::IfNot
                             : m == "Greater" ? AnimatorConditionMode::Greater
                             : m == "Less" ? AnimatorConditionMode::Less
                             : m == "Equals" ? AnimatorConditionMode::Equals
                             : m == "NotEqual" ? AnimatorConditionMode::NotEqual
                                               : AnimatorConditionMode::If;
                    a.threshold = num(cnd, "threshold", 0.0f);
                    tr.conditions.push_back(std::move(a));
                }
            c->transitions.push_back(std::move(tr));
        }
    // A default that names no state is logged and cleared, so the next step can fall back to the
    // first state. With no states at all it stays empty.
    if (!c->defaultState.empty() && !c->FindState(c->defaultState)) {
        Debug::LogError("Animator controller " + c->name + ": default state " + c->defaultState + " does not exist");
        c->defaultState.clear();
    }
    if (c->defaultState.empty() && !c->states.empty()) c->defaultState = c->states.front().name;
    return c;
}

// Shares the controller and takes the speed, but the parameters begin at the controller's
// defaults, not at the source's present values.
Animator::Animator(const Animator& o) : Behaviour(o), controller_(o.controller_), speed_(o.speed_) {
    // The copy is not on its object yet: it enters its default state when it wakes.
    if (controller_)
        for (const auto& p : controller_->parameters) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

void Animator::Awake() {
    // SetController may have entered a state before this runs; entering again would restart it and
    // call its behaviours a second time.
    if (controller_ && !current_)
        if (const auto* s = controller_->FindState(controller_->defaultState)) Enter(*s, 0.0f);
}

// Works on 32 unsigned bits, where the multiplication wraps, and returns the same bits as an int,
// so results can be negative: an empty name gives -2128831035.
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    // Bytes are taken as unsigned because a negative char would spread its sign into the upper
    // bits and change the hash.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Must come before the controller is replaced: Exit reads the current state, which lives
    // inside the old one.
    Exit();
    controller_ = std::move(controller);
    values_.clear();
    // An exit callback may have entered a state of the old controller, and that pointer must not
    // outlast it.
    current_ = nullptr;
    if (!controller_) return;
    // The values lie in the same order as the parameters, so an index from ParamIndex fits both
    // lists.
    for (const auto& p : controller_->parameters) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    if (const auto* s = controller_->FindState(controller_->defaultState)) Enter(*s, 0.0f);
}

const std::vector<AnimatorParameter>& Animator::parameters() const {
    // Gives callers an empty list to refer to when there is no controller, so they need no null
    // check.
    static const std::vector<AnimatorParameter> none;
    return controller_ ? controller_->parameters : none;
}

// A parameter of another type counts as not found, with the same warning and -1. Setters then do
// nothing and getters return 0 or false.
int Animator::ParamIndex(std::string_view name, AnimatorParameterType type) const {
    const auto& ps = parameters();
    for (size_t i = 0; i < ps.size(); ++i)
        if (ps[i].name == name) {
            if (ps[i].type != type) break;
            return static_cast<int>(i);
        }
    Debug::LogWarning("Parameter '" + std::string(name) + "' does not exist (" + this->name() + ")");
    return -1;
}

void Animator::SetFloat(std::string_view n, float v) {
    if (int i = ParamIndex(n, AnimatorParameterType::Float); i >= 0) values_[i].f = v;
}
void Animator::SetInteger(std::string_view n, int v) {
    if (int i = ParamIndex(n, AnimatorParameterType::Int); i >= 0) values_[i].i = v;
}
void Animator::SetBool(std::string_view n, bool v) {
    if (int i = ParamIndex(n, AnimatorParameterType::Bool); i >= 0) values_[i].b = v;
}
void Animator::SetTrigger(std::string_view n) {
    // A trigger is kept in the bool value and stays set until a transition that tests it fires or
    // ResetTrigger clears it.
    if (int i = ParamIndex(n, AnimatorParameterType::Trigger); i >= 0) values_[i].b = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (int i = ParamIndex(n, AnimatorParameterType::Trigger); i >= 0) values_[i].b = false;
}
float Animator::GetFloat(std::string_view n) const {
    int i = ParamIndex(n, AnimatorParameterType::Float);
    return i >= 0 ? values_[i].f : 0.0f;
}
int Animator::GetInteger(std::string_view n) const {
    int i = ParamIndex(n, AnimatorParameterType::Int);
    return i >= 0 ? values_[i].i : 0;
}
bool Animator::GetBool(std::string_view n) const {
    int i = ParamIndex(n, AnimatorParameterType::Bool);
    return i >= 0 ? values_[i].b : false;
}

bool Animator::HasState(std::string_view state) const { return controller_ && controller_->FindState(state); }

// The layer argument is ignored. Playing the current state restarts it, with exit and enter
// callbacks; an unknown name leaves the current state running.
bool Animator::Play(std::string_view state, int, float normalizedTime) {
    const AnimatorControllerState* s = controller_ ? controller_->FindState(state) : nullptr;
    if (!s) {
        Debug::LogWarning("Animator.Play: state " + std::string(state) + " could not be found (" + name() + ")");
        return false;
    }
    Enter(*s, normalizedTime);
    return true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (!current_) return info;
    info.name = current_->name;
    info.shortNameHash = StringToHash(current_->name);
    info.length = current_->length;
    info.loop = current_->loop;
    info.speed = current_->speed * speed_;
    // Not wrapped for loops: 2.5 means halfway through the third pass. A state of length 0 reports
    // 1, so exit times up to 1 are met at once.
    info.normalizedTime = current_->length > 0.0f ? static_cast<float>(time_ / current_->length) : 1.0f;
    return info;
}

void Animator::Exit() {
    if (!current_) return;
    // Taken before the current state is cleared, since afterwards it would come back empty.
    AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    std::vector<StateMachineBehaviour*> list;
    for (auto& b : behaviours_) list.push_back(b.get());
    // The behaviours are set aside, not destroyed, because one of them may be the caller, for
    // example when it calls Play from its own update. Advance frees them later.
    for (auto& b : behaviours_) retired_.push_back(std::move(b));
    behaviours_.clear();
    // Cleared before the callbacks, so a state change made inside one does not exit the same state
    // twice.
    current_ = nullptr;
    for (auto* b : list) b->OnStateExit(*this, info, 0);
}

void Animator::Enter(const AnimatorControllerState& s, float normalizedTime) {
    Exit();
    current_ = &s;
    // The start is given as a share of the length: 0.5 in a state of 2 seconds starts at 1.0 s.
    time_ = static_cast<double>(normalizedTime) * s.length;
    // Tells the next Advance that an event at time 0 is still due.
    fresh_ = true;
    // Each entry makes new behaviour objects, so they carry nothing over from an earlier visit to
    // the state. A maker that returns null is skipped.
    for (const auto& make : s.behaviours)
        if (auto b = make()) behaviours_.push_back(std::move(b));
    AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    std::vector<StateMachineBehaviour*> list;
    // The loop runs over a copy of the pointers, because a callback that changes the state also
    // changes the member list.
    for (auto& b : behaviours_) list.push_back(b.get());
    const AnimatorControllerState* entered = current_;
    for (auto* b : list) {
        if (current_ != entered) break;  // a behaviour moved on already
        b->OnStateEnter(*this, info, 0);
    }
}

// Needs a current state and a controller. All conditions must hold; a transition with no
// conditions and no exit time holds at once.
bool Animator::Holds(const AnimatorTransition& t, float normalized) const {
    if (!t.from.empty() && t.from != current_->name) return false;
    if (t.from.empty() && t.to == current_->name) return false;  // any-state does not re-enter itself
    // The normalized time keeps growing in a loop, so with an exit time of 0.9 the test passes at
    // any moment after 0.9, not just near the end of each pass.
    if (t.exitTime >= 0.0f && normalized < t.exitTime) return false;
    const auto& ps = controller_->parameters;
    for (const auto& c : t.conditions) {
        int i = -1;
        for (size_t k = 0; k < ps.size(); ++k)
            if (ps[k].name == c.parameter) i = static_cast<int>(k);
        if (i < 0) return false;
        const Value& v = values_[i];
        // Greater, Less, Equals and NotEqual compare this number; If and IfNot read the bool value
        // instead, whatever the parameter's type.
        float x = ps[i].type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = x > c.threshold; break;
            case AnimatorConditionMode::Less: ok = x < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = x == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = x != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Advance(float dt) {
    retired_.clear();
    if (!current_ || !controller_) return;
    const AnimatorControllerState* s = current_;
    // An event receiver may destroy this animator, so the reference is tested between passes and
    // again after the events.
    Ref<Animator> self(this);
    double before = fresh_ ? -1.0 : time_;
    fresh_ = false;
    double step = static_cast<double>(dt) * speed_ * s->speed;
    // A negative speed holds the state still; it does not play backwards.
    if (step < 0.0) step = 0.0;
    time_ += step;
    double len = s->length;
    // Events of every pass the step crossed.
    if (len > 0.0 && !s->events.empty()) {
        // First and last pass that the step touches. With length 0.5 and an event at 0.25, a
        // looping step from 0.4 to 0.9 covers passes 0 and 1: 0.25 is already behind, and 0.25 +
        // 0.5 = 0.75 fires. Without looping, pass 0 is the only one, so its events do not repeat.
        long k0 = before < 0.0 ? 0 : static_cast<long>(std::floor(before / len));
        long k1 = s->loop ? static_cast<long>(std::floor((time_ + 1e-6) / len)) : 0;
        for (long k = k0; k <= k1 && self && current_ == s; ++k)
            for (const auto& e : s->events) {
                double at = k * len + e.time;
                if (at > before && at <= time_ + 1e-6 && current_ == s) detail::SendAnimationEvent(gameObject(), e);
            }
    }
    // An event that changed the state ends this step; the new state begins to move with the next
    // Advance.
    if (!self || current_ != s) return;
    AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    std::vector<StateMachineBehaviour*> list;
    for (auto& b : behaviours_) list.push_back(b.get());
    for (auto* b : list) {
        if (current_ != s) return;
        b->OnStateUpdate(*this, info, 0);
    }
    // List order is priority: the first transition that holds is taken. The new state starts at 0,
    // so time past the exit point is not carried over: leaving at 1.02 for an exit at 1.0 drops
    // the 0.02.
    for (const auto& t : controller_->transitions) {
        if (!Holds(t, info.normalizedTime)) continue;
        // Done before Enter, so a trigger set again by a behaviour of the new state is kept for a
        // later transition.
        for (const auto& c : t.conditions)  // triggers are used up by the transition they fire
            for (size_t k = 0; k < controller_->parameters.size(); ++k)
                if (controller_->parameters[k].name == c.parameter &&
                    controller_->parameters[k].type == AnimatorParameterType::Trigger)
                    values_[k].b = false;
        if (const auto* to = controller_->FindState(t.to)) Enter(*to, 0.0f);
        // Besides limiting a step to one transition, this leaves the list at once, as a callback
        // run by Enter may have replaced the controller that owns it.
        break;
    }
}

void Animator::Update() { Advance(Time::deltaTime()); }

} // namespace engine
