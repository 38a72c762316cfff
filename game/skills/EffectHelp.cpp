/*
 * Plays pooled effects by path and takes them back when their time is up. The PlayEffect forms
 * work out a position and rotation and end in Spawn, which takes a copy from ResourcesBuilder and
 * adds a record to effects_. LateUpdate, or an early Recycle, ends the record and returns the copy
 * to its pool. A copy is matched to its record by the id of its transform, so Spawn clears an old
 * record before adding a new one.
 */
#include "skills/EffectHelp.h"

#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "framework/pool/ResourcesBuilder.h"
#include "skills/EffectTypes.h"

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

void EffectHelp::Awake() {
    MonoSingleton::Awake();
    RegisterEffectTypes();
    effects_.reserve(256);
}

Transform* EffectHelp::PlayEffect(std::string_view path, Vector3 pos, float life) {
    return Instance().Spawn(path, pos, Quaternion::identity, life, nullptr, 1.0f);
}

// Without a parent the effect still plays, at the world origin and unturned.
Transform* EffectHelp::PlayEffect(std::string_view path, Transform* parent, float life) {
    if (!parent) return Instance().Spawn(path, Vector3::zero, Quaternion::identity, life, nullptr, 1.0f);
    return Instance().Spawn(path, parent->position(), parent->rotation(), life, parent, 1.0f);
}

Transform* EffectHelp::PlayEffect(std::string_view path, Vector3 pos, Transform* parent, float life) {
    return Instance().Spawn(path, pos, parent ? parent->rotation() : Quaternion::identity, life, parent, 1.0f);
}

Transform* EffectHelp::PlayEffect(std::string_view path, Vector3 pos, Quaternion rotation, float life,
                                  Transform* parent, float size) {
    return Instance().Spawn(path, pos, rotation, life, parent, size);
}

Transform* EffectHelp::PlayEffect(std::string_view path, Vector3 pos, Vector3 forward, float life,
                                  Transform* parent, float size) {
    return Instance().Spawn(path, pos, ForwardRotation(forward), life, parent, size);
}

// The cross product is (-y, x, 0), the heading turned a quarter to the left; used as up, it leaves
// the right axis on the heading. Forward (0, 1, 0) gives up (-1, 0, 0), a turn of 90 degrees about
// depth.
Quaternion EffectHelp::ForwardRotation(Vector3 forward) {
    const Vector3 up = Vector3::Cross(Vector3::forward, forward);
    if (up.sqrMagnitude() == 0.0f) return Quaternion::identity;  // no heading in the picture plane
    return Quaternion::LookRotation(Vector3::forward, up);
}

// The returned view points into a node of known_, which stays put while other paths are added, so
// records can hold it after the caller's string is gone. A path once in missing_ is not tried
// again by this instance.
std::string_view EffectHelp::Intern(std::string_view path) {
    if (auto it = known_.find(path); it != known_.end()) return *it;
    if (missing_.find(path) != missing_.end()) return {};
    // The first request of a path makes its pool; a path without a template is logged once.
    if (!ResourcesBuilder::Instance().CreatePool(path)) {
        missing_.emplace(path);
        return {};
    }
    return *known_.emplace(path).first;
}

Transform* EffectHelp::Spawn(std::string_view path, Vector3 pos, Quaternion rotation, float life,
                             Transform* parent, float size) {
    const std::string_view interned = Intern(path);
    if (interned.empty()) return nullptr;
    engine::GameObject* copy = ResourcesBuilder::Instance().GetGameObject(interned);
    if (!copy) return nullptr;
    Transform& t = copy->transform();
    // A copy handed back behind our back and out again must not be recycled for the old record.
    for (size_t i = 0; i < effects_.size(); ++i) {
        if (effects_[i].effect.id() == t.id()) {
            Drop(i);
            break;
        }
    }
    t.SetPositionAndRotation(pos, rotation);
    // Size counts only under a parent. It is set after SetParent, which keeps the world pose and
    // so may change the local scale.
    if (parent) {
        t.SetParent(parent, true);
        t.SetLocalScale(Vector3(size, size, size));
    }
    copy->SetActive(true);
    effects_.push_back(EffectInfo{interned, pos, rotation, engine::Ref<Transform>(parent),
                                  engine::Time::time() + life, engine::Ref<Transform>(&t), size});
    return &t;
}

void EffectHelp::Recycle(Transform* effect) {
    if (!effect || !HasInstance()) return;
    EffectHelp& self = Instance();
    for (size_t i = 0; i < self.effects_.size(); ++i) {
        if (self.effects_[i].effect.id() != effect->id()) continue;
        // The record goes first, so a call back into this class from the copy's OnDisable no
        // longer finds it.
        self.Drop(i);
        ResourcesBuilder::Instance().Recycle(&effect->gameObject());
        return;
    }
}

void EffectHelp::Drop(size_t index) {
    // Inside the recycling pass (a copy's OnDisable may spawn or recycle) the record is only
    // emptied; the pass drops it without a word.
    if (recycling_) {
        effects_[index].effect = nullptr;
        effects_[index].path = {};
        return;
    }
    effects_.erase(effects_.begin() + static_cast<std::ptrdiff_t>(index));
}

void EffectHelp::LateUpdate() { RecycleExpired(engine::Time::time()); }

void EffectHelp::RecycleExpired(float now) {
    // One pass from the front, keeping the order of the records that stay.
    recycling_ = true;
    size_t keep = 0;
    // The size is read again on each round: records appended by a recycle must be walked too, or
    // the resize below would cut them off.
    for (size_t i = 0; i < effects_.size(); ++i) {
        EffectInfo& info = effects_[i];
        if (info.path.empty()) continue;
        // A time equal to now is due, so a life of 0 ends in the same frame's pass. With end times
        // 1.0, 0.5 and 2.0 at now 0.6, the third record moves to slot 1 and keep ends at 2.
        if (info.recycleTime > now) {
            if (keep != i) effects_[keep] = std::move(info);
            ++keep;
            continue;
        }
        // Copied out first: the recycle may append records and move the list.
        const engine::Ref<Transform> effect = info.effect;
        const std::string_view path = info.path;
        if (Transform* t = effect.Get())
            ResourcesBuilder::Instance().Recycle(&t->gameObject());
        else
            engine::Debug::LogError(std::string("被銷毀: ").append(path));
    }
    effects_.resize(keep);
    recycling_ = false;
}
