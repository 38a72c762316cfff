#pragma once
// A clip of the clip-animation component: a length, a wrap mode, events at times and curves that
// drive named properties of the object or of its children ("localScale.x", "localPosition.y",
// "localEulerAngles.z", "active"; other modules register more, such as an interface alpha).
// JSON form (a resource):
//   {"length": 0.5, "wrapMode": "Once",
//    "events": [{"time": 0.5, "function": "OnExit", "string": ""}],
//    "curves": [{"path": "Panel", "property": "localScale.x", "keys": [[0, 1], [0.5, 0]]}]}
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationEvent.h"
#include "engine/base/AnimationCurve.h"

namespace engine {

class GameObject;

enum class ClipWrapMode { Once, Loop, PingPong, ClampForever };

struct ClipCurve {
    std::string path;      // child path from the animated object ("" = itself)
    std::string property;  // a registered property name
    AnimationCurve curve;
};

class AnimationClip {
public:
    using PropertySetter = std::function<void(GameObject&, float)>;

    std::string name;
    float length = 0.0f;
    ClipWrapMode wrapMode = ClipWrapMode::Once;
    std::vector<AnimationEvent> events;  // sorted by time
    std::vector<ClipCurve> curves;

    void AddEvent(AnimationEvent e);
    // Every curve at time t on root (paths that find nothing are skipped).
    void SampleAnimation(GameObject& root, float t) const;

    static void RegisterProperty(std::string name, PropertySetter setter);
    static bool HasProperty(std::string_view name);

    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& doc, std::string name);
    // Resources::Load<AnimationClip>(path), cached; null when missing or unreadable (logged).
    static std::shared_ptr<AnimationClip> Load(std::string_view path);
};

} // namespace engine
