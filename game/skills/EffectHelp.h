#pragma once
// Pooled effects by resource path ("Effect/<group>/<name>"): a copy is taken from the path's
// pool, placed, optionally parented and scaled, activated, and handed back to its pool once its
// life time is over (checked after every frame's updates). Nothing is destroyed here.
// Main thread only.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/MonoSingleton.h"

// One playing effect.
struct EffectInfo {
    std::string_view path;  // interned by EffectHelp: no string copy per effect
    engine::Vector3 pos;
    engine::Quaternion rotation = engine::Quaternion::identity;
    engine::Ref<engine::Transform> parent;
    float recycleTime = 0.0f;
    engine::Ref<engine::Transform> effect;
    float size = 1.0f;
};

class EffectHelp : public DezureduzE::MonoSingleton<EffectHelp> {
public:
    EffectHelp() = default;
    EffectHelp(const EffectHelp&) = delete;
    EffectHelp& operator=(const EffectHelp&) = delete;

    // At pos, identity rotation, no parent, size 1.
    static engine::Transform* PlayEffect(std::string_view path, engine::Vector3 pos, float life);
    // At the parent's world position and rotation, under it.
    static engine::Transform* PlayEffect(std::string_view path, engine::Transform* parent, float life);
    // At pos with the parent's world rotation, under it.
    static engine::Transform* PlayEffect(std::string_view path, engine::Vector3 pos, engine::Transform* parent,
                                         float life);
    static engine::Transform* PlayEffect(std::string_view path, engine::Vector3 pos, engine::Quaternion rotation,
                                         float life, engine::Transform* parent, float size);
    // Turned about the depth axis so that the copy's right axis points along forward.
    static engine::Transform* PlayEffect(std::string_view path, engine::Vector3 pos, engine::Vector3 forward,
                                         float life, engine::Transform* parent, float size);
    // Hands a playing effect back before its time; one that is not playing is ignored.
    static void Recycle(engine::Transform* effect);

    // The rotation of the forward form.
    static engine::Quaternion ForwardRotation(engine::Vector3 forward);

    const std::vector<EffectInfo>& effects() const { return effects_; }

    // The recycling pass at time now (runs after every frame's updates).
    void RecycleExpired(float now);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Transform* Spawn(std::string_view path, engine::Vector3 pos, engine::Quaternion rotation, float life,
                             engine::Transform* parent, float size);
    // The interned path, or empty when the path has no template (logged the first time only).
    std::string_view Intern(std::string_view path);
    void Drop(size_t index);

    std::vector<EffectInfo> effects_;
    bool recycling_ = false;
    std::set<std::string, std::less<>> known_;
    std::set<std::string, std::less<>> missing_;
};
