/*
 * Turns skeleton documents into SkeletonData and serves them through Resources. Load registers the
 * parser on first use and then asks Resources for the document, which reaches FromJson; that hands
 * every animation entry to ReadAnimation, which reads its fields through Number and Integer. A bad
 * animation or event costs only itself, and bad numbers fall back to a default. Null comes from
 * FromJson only when the document is not an object.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {

// A missing key, a value of another type and a number that is not finite all give the fallback.
// The finite check follows the conversion to float, so it also covers a double too large for a
// float.
float Number(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    float v = it->get<float>();
    return std::isfinite(v) ? v : fallback;
}

// An event's int: a number outside the int range would not convert; it reads as the fallback.
int Integer(const nlohmann::json& j, const char* key, const std::string& owner) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return 0;
    const double v = it->get<double>();
    // The cast drops the fraction, so the limits are one wider than int and exclusive:
    // 2147483647.5 passes and becomes 2147483647, while 2147483648 is refused. Writing the test as
    // a negated range also refuses NaN.
    if (!(v > static_cast<double>(std::numeric_limits<int>::min()) - 1.0 &&
          v < static_cast<double>(std::numeric_limits<int>::max()) + 1.0)) {
        Debug::LogError("Skeleton " + owner + ": event int " + it->dump() + " is out of range; 0 is used");
        return 0;
    }
    return static_cast<int>(v);
}

// Fills out and returns true, or logs and returns false when the entry cannot be used. A bad event
// is dropped without losing the animation.
bool ReadAnimation(const nlohmann::json& a, std::string name, const std::string& owner, SkeletonAnimationData& out) {
    if (!a.is_object() || name.empty()) {
        Debug::LogError("Skeleton " + owner + ": animation entry without a name or not an object, skipped");
        return false;
    }
    out.name = std::move(name);
    out.duration = Number(a, "duration", 0.0f);
    // Has to be settled before the events are read: their times are clamped to 0..duration, and
    // std::clamp needs an upper bound that is not below the lower one.
    if (out.duration < 0.0f) {
        Debug::LogError("Skeleton " + owner + ": animation " + out.name + " has a negative duration; 0 is used");
        out.duration = 0.0f;
    }
    auto loop = a.find("loop");
    out.loop = loop != a.end() && loop->is_boolean() && loop->get<bool>();
    auto events = a.find("events");
    if (events != a.end() && events->is_array()) {
        for (const auto& e : *events) {
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
                Debug::LogError("Skeleton " + owner + ": event of " + out.name + " without a name, skipped");
                continue;
            }
            AnimationEventData ev;
            ev.name = e["name"].get<std::string>();
            // With a duration of 0.8, a time of 1.2 becomes 0.8 and -0.1 becomes 0, so every event
            // lies within the animation.
            ev.time = std::clamp(Number(e, "time", 0.0f), 0.0f, out.duration);
            ev.intValue = Integer(e, "int", owner);
            ev.floatValue = Number(e, "float", 0.0f);
            if (auto s = e.find("string"); s != e.end() && s->is_string()) ev.stringValue = s->get<std::string>();
            out.events.push_back(std::move(ev));
        }
    }
    // The stable sort keeps events with equal times in the order of the document.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const AnimationEventData& x, const AnimationEventData& y) { return x.time < y.time; });
    return true;
}

}  // namespace

// Returns the first match, so of two array entries with the same name the earlier one wins. The
// pointer points into the animations vector and holds only while that is unchanged; null means an
// unknown name.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skin) const {
    return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const nlohmann::json& doc, std::string name) {
    if (!doc.is_object()) {
        Debug::LogError("Skeleton " + name + ": data is not a JSON object");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->name = std::move(name);
    data->defaultMix = std::max(0.0f, Number(doc, "mix", 0.0f));
    if (auto skins = doc.find("skins"); skins != doc.end() && skins->is_array()) {
        // A given list replaces the built-in "default" entry, so "default" must be listed to stay
        // valid. Without the key it remains.
        data->skins.clear();
        for (const auto& s : *skins)
            if (s.is_string()) data->skins.push_back(s.get<std::string>());
    }
    auto anims = doc.find("animations");
    if (anims != doc.end() && anims->is_object()) {
        // The key serves as the name here. The library keeps object keys sorted, so animations
        // come out in alphabetical order, while the array form keeps the document's order.
        for (auto it = anims->begin(); it != anims->end(); ++it) {
            SkeletonAnimationData a;
            if (ReadAnimation(it.value(), it.key(), data->name, a)) data->animations.push_back(std::move(a));
        }
    } else if (anims != doc.end() && anims->is_array()) {
        for (const auto& entry : *anims) {
            // An entry that is no object or has no string name yields an empty name, which
            // ReadAnimation logs and refuses.
            std::string n = entry.is_object() && entry.contains("name") && entry["name"].is_string()
                                ? entry["name"].get<std::string>()
                                : std::string();
            SkeletonAnimationData a;
            if (ReadAnimation(entry, n, data->name, a)) data->animations.push_back(std::move(a));
        }
    } else if (anims != doc.end()) {
        Debug::LogError("Skeleton " + data->name + ": \"animations\" is neither an object nor an array");
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view res) {
    // The static initialiser runs once, on the first call, so the parser is registered before
    // Resources is first asked for this type here.
    static bool registered = [] {
        Resources::RegisterJsonLoader<SkeletonData>([](const nlohmann::json& doc, const std::string& name) { return FromJson(doc, name); });
        return true;
    }();
    (void)registered;
    std::string path = "skeletons/" + std::string(res);
    if (!Resources::Exists(path)) {
        Debug::LogError("Skeleton data missing: " + path);
        return nullptr;
    }
    return Resources::Load<SkeletonData>(path);  // a parse error is logged by the loader
}

} // namespace engine
