#pragma once
// Timing data of a skeleton: its named animations (duration, loop flag, named events at times)
// and skin names. There are no bones here: the game needs when things happen, not the pose.
// Read from content/skeletons/<res>.json:
//   {"skins": ["default"], "mix": 0.0,
//    "animations": {"attack": {"duration": 0.8, "loop": false,
//                              "events": [{"name": "hit", "time": 0.35, "int": 0, "float": 0, "string": ""}]}}}
// ("animations" may also be an array of objects with a "name").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct AnimationEventData {
    std::string name;
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0.0f;
    bool loop = false;  // the data's own flag; callers choose the loop of each play
    std::vector<AnimationEventData> events;  // sorted by time
};

class SkeletonData {
public:
    std::string name;
    std::vector<SkeletonAnimationData> animations;
    std::vector<std::string> skins{"default"};
    float defaultMix = 0.0f;

    const SkeletonAnimationData* FindAnimation(std::string_view animationName) const;
    bool HasSkin(std::string_view skin) const;

    // Bad entries are logged and skipped; a document that is not an object gives null.
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& doc, std::string name);
    // "skeletons/<res>" through Resources, cached; null (logged) when missing or unreadable.
    static std::shared_ptr<const SkeletonData> Load(std::string_view res);
};

} // namespace engine
