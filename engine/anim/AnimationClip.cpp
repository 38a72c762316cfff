/*
 * Loads clips from JSON and applies them to objects. A shared table maps property names to setter
 * functions; SampleAnimation evaluates each curve at a time, finds its target by child path and
 * hands the value to the setter of that name. Other modules extend the table through
 * RegisterProperty, before or after the clips that use their names are loaded. SendAnimationEvent
 * delivers a clip's events to the receivers on an object, and ReadAnimationEvent parses them.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <exception>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {

std::map<std::string, AnimationClip::PropertySetter, std::less<>>& Props() {
    // Built on first use, so a registration made during static initialisation elsewhere still
    // finds the table ready. The transparent std::less<> lets a string_view be looked up without
    // making a string.
    static std::map<std::string, AnimationClip::PropertySetter, std::less<>> props = [] {
        std::map<std::string, AnimationClip::PropertySetter, std::less<>> m;
        auto vec = [&](const char* base, int axis, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3)) {
            m[std::string(base) + "." + "xyz"[axis]] = [=](GameObject& go, float v) {
                // A curve drives one axis, so the whole vector is read, one component replaced and
                // the vector written back; the other two axes keep their values.
                Vector3 p = (go.transform().*get)();
                p[axis] = v;
                (go.transform().*set)(p);
            };
        };
        for (int a = 0; a < 3; ++a) {
            vec("localPosition", a, &Transform::localPosition, &Transform::SetLocalPosition);
            vec("localScale", a, &Transform::localScale, &Transform::SetLocalScale);
            vec("localEulerAngles", a, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
        }
        // Curves give floats, so the switch lies at 0.5: a value of 0.5 is still inactive, 0.51 is
        // active.
        m["active"] = [](GameObject& go, float v) { go.SetActive(v > 0.5f); };
        return m;
    }();
    return props;
}

}  // namespace

namespace detail {

void SendAnimationEvent(GameObject& go, const AnimationEvent& e) {
    // Held as handles: a receiver may destroy others. Borrowed, as events fire every frame.
    ScratchVector<Ref<Component>> receivers;
    // Receivers are gathered before any is called, because a handler may add or remove components
    // and shift the indexes of this loop.
    for (int i = 0; i < go.componentCount(); ++i) {
        Component* c = go.GetComponentAt(i);
        if (!c->IsDestroying() && dynamic_cast<AnimationEventReceiver*>(c)) receivers->emplace_back(c);
    }
    for (auto& r : *receivers) {
        Component* c = r.Get();
        // Empty when an earlier receiver in this loop destroyed the component.
        if (!c) continue;
        // Caught inside the loop, so a receiver that throws does not keep the event from those
        // after it.
        try {
            dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(e);
        } catch (const std::exception& ex) {
            Debug::LogError("Exception in animation event " + e.functionName + " on " + c->name() + ": " + ex.what());
        } catch (...) {
            Debug::LogError("Exception in animation event " + e.functionName + " on " + c->name());
        }
    }
}

bool ReadAnimationEvent(const nlohmann::json& j, AnimationEvent& out) {
    // The function name is required. The other keys are optional, and one of the wrong type leaves
    // the field of out as it was; a negative time becomes 0.
    if (!j.is_object() || !j.contains("function") || !j["function"].is_string()) return false;
    out.functionName = j["function"].get<std::string>();
    if (auto t = j.find("time"); t != j.end() && t->is_number()) out.time = std::max(0.0f, t->get<float>());
    if (auto s = j.find("string"); s != j.end() && s->is_string()) out.stringParameter = s->get<std::string>();
    if (auto f = j.find("float"); f != j.end() && f->is_number()) out.floatParameter = f->get<float>();
    if (auto i = j.find("int"); i != j.end() && i->is_number_integer()) out.intParameter = i->get<int>();
    return true;
}

}  // namespace detail

void AnimationClip::AddEvent(AnimationEvent e) {
    // upper_bound keeps the list sorted and puts equal times in order of arrival: adding 0.3 to
    // 0.1, 0.3, 0.5 inserts after the existing 0.3, so that one is sent first.
    auto it = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(it, std::move(e));
}

void AnimationClip::SampleAnimation(GameObject& root, float t) const {
    auto& props = Props();
    for (const auto& c : curves) {
        auto p = props.find(c.property);
        // An unknown property is skipped at each sample rather than when loading, so the curve
        // starts to work once its setter is registered.
        if (p == props.end()) continue;
        GameObject* target = &root;
        if (!c.path.empty()) {
            // The path is searched anew at every sample, so no pointer to a child is kept that
            // could outlive it.
            Transform* child = root.transform().Find(c.path);
            if (!child) continue;
            target = &child->gameObject();
        }
        p->second(*target, c.curve.Evaluate(t));
    }
}

// Registering a name again replaces its setter, the built-in ones included.
void AnimationClip::RegisterProperty(std::string name, PropertySetter setter) { Props()[std::move(name)] = std::move(setter); }
bool AnimationClip::HasProperty(std::string_view name) { return Props().find(name) != Props().end(); }

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& doc, std::string name) {
    // Only a document that is not an object gives null; bad events and curves further down are
    // logged and left out, and the rest of the clip is kept.
    if (!doc.is_object()) {
        Debug::LogError("Animation clip " + name + ": not a JSON object");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    // The length is not derived from events or keys. Without this key it stays 0, and Animation
    // then finishes the clip on its first step.
    if (auto l = doc.find("length"); l != doc.end() && l->is_number()) clip->length = std::max(0.0f, l->get<float>());
    // "Default" means Once, and an unknown mode is logged and stays Once as well.
    if (auto w = doc.find("wrapMode"); w != doc.end() && w->is_string()) {
        std::string m = w->get<std::string>();
        if (m == "Loop") clip->wrapMode = ClipWrapMode::Loop;
        else if (m == "PingPong") clip->wrapMode = ClipWrapMode::PingPong;
        else if (m == "ClampForever") clip->wrapMode = ClipWrapMode::ClampForever;
        else if (m != "Once" && m != "Default") Debug::LogError("Animation clip " + clip->name + ": unknown wrap mode " + m);
    }
    if (auto ev = doc.find("events"); ev != doc.end() && ev->is_array())
        for (const auto& e : *ev) {
            AnimationEvent a;
            if (detail::ReadAnimationEvent(e, a)) clip->AddEvent(std::move(a));
            else Debug::LogError("Animation clip " + clip->name + ": event without a function, skipped");
        }
    if (auto cs = doc.find("curves"); cs != doc.end() && cs->is_array())
        for (const auto& c : *cs) {
            if (!c.is_object() || !c.contains("property") || !c["property"].is_string() || !c.contains("keys") ||
                !c["keys"].is_array()) {
                Debug::LogError("Animation clip " + clip->name + ": curve without property or keys, skipped");
                continue;
            }
            ClipCurve curve;
            curve.property = c["property"].get<std::string>();
            if (auto p = c.find("path"); p != c.end() && p->is_string()) curve.path = p->get<std::string>();
            // Malformed keys drop out silently: [[0, 1], ["x", 2], [0.5, 0]] gives the points (0,
            // 1) and (0.5, 0).
            std::vector<std::pair<float, float>> pts;
            for (const auto& k : c["keys"])
                if (k.is_array() && k.size() >= 2 && k[0].is_number() && k[1].is_number())
                    pts.emplace_back(k[0].get<float>(), k[1].get<float>());
            curve.curve = AnimationCurve::Polyline(pts);
            if (!HasProperty(curve.property))
                Debug::LogWarning("Animation clip " + clip->name + ": property " + curve.property + " is not known yet");
            clip->curves.push_back(std::move(curve));
        }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view path) {
    // The first call registers the loader before Resources::Load below needs it; the static keeps
    // later calls from registering it again.
    static bool registered = [] {
        Resources::RegisterJsonLoader<AnimationClip>([](const nlohmann::json& doc, const std::string& name) { return FromJson(doc, name); });
        return true;
    }();
    (void)registered;
    return Resources::Load<AnimationClip>(path);
}

} // namespace engine
