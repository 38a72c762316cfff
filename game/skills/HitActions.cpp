/*
 * Carries out the damage actions: each picks targets, by box or by taking the owner itself, and
 * passes them to HitObject, which plays the feedback, rolls the buff and deals the injury. Start
 * resets the state of a firing, and OnUpdate decides by time when to select and hit again. A hit
 * can kill, destroy or restart things, so targets are held through Refs and timers and records are
 * updated before the hits go out. The fire stream and the lightning chain also use static buffers,
 * which they refill before each use.
 */
#include "skills/HitActions.h"

#include "battle/BaseObject.h"
#include "data/ConfigRecords.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/Util.h"
#include "framework/pool/ObjectPool.h"
#include "skills/ActionMath.h"
#include "skills/Skill.h"

namespace Skill {

using engine::Vector3;
using ActionMath::Now;

namespace {

// An enum class has no & of its own, hence the casts. The default effectType 3 answers true for
// both Rotate (1) and Follow (2); None answers false to every flag.
bool HasFlag(HitAction::EffectType value, HitAction::EffectType flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

}  // namespace

void HitAction::BoxSelect(Selection& selects, Vector3 center, Vector3 halfExtents, int mask, int count,
                          const BaseObject* priority) {
    ActionWorld::BoxSelect(selects, center, halfExtents, mask, count, priority, nullptr);
}

// The exclude set is only read here; callers add the ids of the new targets themselves after the
// selection.
void HitAction::BoxSelect(Selection& selects, const ExcludeSet& exclude, Vector3 center, Vector3 halfExtents, int mask,
                          int count, const BaseObject* priority) {
    ActionWorld::BoxSelect(selects, center, halfExtents, mask, count, priority, &exclude);
}

// The layers depend on the side of the owner, so without an owner the mask is 0. Actions that run
// over time store the result in Start, and a later change of owner or side does not reach them
// until the next Start.
int HitAction::MaskFor(SelectTargets targets) const {
    Skill* s = skill();
    BaseObject* owner = s ? s->Owner.Get() : nullptr;
    return owner ? ActionWorld::GetMask(targets, owner->Group()) : 0;
}

void HitAction::HitObject(BaseObject* target) {
    Skill* s = skill();
    if (!s || !target) return;
    // The Ref turns empty if the target is destroyed during the steps below, which the raw pointer
    // would not show; hence the repeated tests of keep.
    engine::Ref<BaseObject> keep(target);
    if (hitAnimation) target->PlayHitAnimation();
    if (!hitSound.empty()) ActionWorld::PlaySound(hitSound);
    if (!keep) return;
    if (!hitEffect.empty()) {
        const ActionWorld::CreatureView view = ActionWorld::Describe(target);
        Vector3 pos = view.creature ? target->AttackedPos() : s->Root()->position();
        Vector3 heading = HasFlag(effectType, EffectType::Rotate) ? s->Root()->right() : Vector3::right;
        engine::Transform* parent = nullptr;
        // An effect without a parent stays where it was spawned, which is the case for a castle
        // even when Follow is set.
        if (HasFlag(effectType, EffectType::Follow) && !ActionWorld::IsCastle(target)) parent = target->AttackedNode();
        float size = 1.0f;
        // Cancels the creature's own scale: at scale 2 the effect gets 0.5. A scale of 0 keeps
        // size 1 and avoids the division.
        if (!effectScale && view.creature && view.scale != 0.0f) size = 1.0f / view.scale;
        ActionWorld::PlayEffect(hitEffect, pos, heading, effectTime, parent, size);
    }
    if (s->Cfg && s->Cfg->buffID() > 0) {
        // buffProb counts in thousandths: 250 gives the buff on about a quarter of the hits, and 0
        // never does because the roll starts at 0.
        int r = engine::Random::Global().Range(0, 1000);
        if (r < s->Cfg->buffProb() && keep)
            ActionWorld::AddBuff(*keep, s->Cfg->buffID(), s->Owner.Get(), s->Root()->position());
    }
    // Read at the hit: a castable skill folds it through its owner's buffs.
    if (keep) keep->OnInjured(s->Atk(), flag);
}

void HitAction::HitAll(const Selection& list) {
    // By index and through Refs: a hit may kill, and a death may destroy at once.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (BaseObject* t = list[i].Get()) HitObject(t);
}

// --- Damage_OnceHit

void Damage_OnceHit::Start(Skill* owner) {
    SkillAction::Start(owner);
    if (!owner) return;
    // The Self branch only appends, so without this a second firing would hit the owner twice.
    selects_.clear();
    if (targetGroup == SelectTargets::Self) {
        if (BaseObject* self = owner->Owner.Get()) selects_.emplace_back(self);
    } else {
        // All the damage of this action happens here, once per Start. The skill's SelectNum limits
        // the targets, and its chosen target has priority.
        BoxSelect(selects_, owner->Root()->position(), range, MaskFor(targetGroup), owner->SelectNum(),
                  owner->SelectObject.Get());
    }
    HitAll(selects_);
}

// --- Damage_ContinueHit

void Damage_ContinueHit::Start(Skill* owner) {
    SkillAction::Start(owner);
    // Despite its name this holds the time before which no pass may run. Zero lets the first
    // update hit at once.
    lastTime_ = 0.0f;
    mask_ = MaskFor(targetGroup);
    selects_.clear();
    record_.clear();
}

void Damage_ContinueHit::OnUpdate() {
    Skill* s = skill();
    if (!s) return;
    float now = Now();
    if (!(lastTime_ < now)) return;
    // With interval 0.2, a pass at 1.0 stores 1.2, and the next pass runs on the first frame later
    // than that.
    lastTime_ = now + interval;
    // The owner is taken directly, with neither box nor record, so it is hit on every pass even
    // when useRepeatSelect is off.
    if (targetGroup == SelectTargets::Self) {
        selects_.clear();
        if (BaseObject* self = s->Owner.Get()) selects_.emplace_back(self);
    } else if (useRepeatSelect) {
        BoxSelect(selects_, s->Root()->position(), range, mask_, s->SelectNum(), s->SelectObject.Get());
    } else {
        BoxSelect(selects_, record_, s->Root()->position(), range, mask_, s->SelectNum(), s->SelectObject.Get());
        // Recorded before the hits, while the targets are still there. Since recorded ids are left
        // out, a skill with SelectNum 1 moves on to a new target at each pass.
        for (const auto& r : selects_) record_.insert(r.id());
    }
    HitAll(selects_);
}

// --- Damage_FlyHit

void Damage_FlyHit::Start(Skill* owner) {
    SkillAction::Start(owner);
    lastTime_ = 0.0f;
    hitCount_ = 0;
    mask_ = MaskFor(targetGroup);
    selects_.clear();
    record_.clear();
}

// Looks for contact every frame, unlike the timed passes of Damage_ContinueHit; the interval only
// decides when targets already hit may be hit again.
void Damage_FlyHit::OnUpdate() {
    Skill* s = skill();
    if (!s) return;
    if (interval < 0.001f && hitCount_ > 0) return;
    float now = Now();
    if (lastTime_ < now) {
        lastTime_ = now + interval;
        // The record is shared by all targets, not timed for each. With interval 0.2 and a clear
        // at 1.0, a target that enters at 1.15 is hit then and again just after 1.2.
        record_.clear();
    }
    BoxSelect(selects_, record_, s->Root()->position(), range, mask_, s->SelectNum(), s->SelectObject.Get());
    for (const auto& r : selects_) record_.insert(r.id());
    if (selects_.empty()) return;
    // Counts frames with contact, not targets: three targets in one frame add 1, and collideEvent
    // is likewise sent once for them.
    ++hitCount_;
    HitAll(selects_);
    if (!collideEvent.empty()) s->SendEvent(collideEvent);
}

// --- Damage_KnightFireHit

namespace {
// Shared by every fire stream (main thread only); each tick overwrites them before reading.
struct FireScratch {
    Selection selects;
    ExcludeSet exclude;
    Selection hits;
    std::vector<Vector3> particles;
};
FireScratch& Fire() {
    static FireScratch f;
    return f;
}
}  // namespace

// Looks up the particle system once. If the node or the component is missing the Ref stays empty,
// and the updates then hit nothing.
void Damage_KnightFireHit::OnInit() {
    Skill* s = skill();
    if (!s) return;
    engine::Transform* node = Util::FindChildRecursive(s->Root(), "FireFloow");
    m_particle = node ? node->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
}

void Damage_KnightFireHit::Start(Skill* owner) {
    SkillAction::Start(owner);
    m_lastTime = 0.0f;
    m_mask = MaskFor(m_targetGroup);
}

void Damage_KnightFireHit::OnUpdate() {
    Skill* s = skill();
    if (!s) return;
    float now = Now();
    if (!(now > m_lastTime)) return;
    m_lastTime = now + 0.1f;
    engine::ParticleSystem* ps = m_particle.Get();
    if (!ps) return;
    FireScratch& f = Fire();
    const std::size_t live = static_cast<std::size_t>(ps->particleCount());
    // The spare 100 slots keep the buffer from growing on every tick: 50 live particles in an
    // empty buffer make it 150.
    if (f.particles.size() < live) f.particles.resize(live + 100);
    f.exclude.clear();
    f.hits.clear();
    // Only the first n slots are valid for this tick; the rest may hold positions from an earlier
    // tick or another stream.
    int n = ps->GetWorldPositions(std::span<Vector3>(f.particles.data(), f.particles.size()));
    for (int i = 0; i < n; ++i) {
        // The exclusions build up over the particles, so a target inside several boxes is hit once
        // per tick. SelectNum applies to each particle's box: with 2 and ten particles, up to 20
        // targets can be hit.
        BoxSelect(f.selects, f.exclude, f.particles[static_cast<std::size_t>(i)], m_fireRange, m_mask, s->SelectNum(),
                  s->SelectObject.Get());
        for (const auto& r : f.selects) {
            f.exclude.insert(r.id());
            f.hits.push_back(r);
        }
    }
    // Out of the shared scratch: a hit may run another fire stream's tick through a death.
    hits_.assign(f.hits.begin(), f.hits.end());
    HitAll(hits_);
}

// --- Damage_LightningChainHit

namespace {
std::vector<Vector3>& ChainPoints() {
    static std::vector<Vector3> points(20);
    return points;
}
}  // namespace

// Defined here because the header only declares ObjectPool, and the unique_ptr needs the full type
// to destroy it.
Damage_LightningChainHit::Damage_LightningChainHit() = default;
Damage_LightningChainHit::~Damage_LightningChainHit() = default;

// Expects the line renderer on or below the root's first child, active or not, and the "Glow"
// marker directly under that child. A missing part leaves its Ref empty, and the chain still deals
// damage without that visual.
void Damage_LightningChainHit::OnInit() {
    Skill* s = skill();
    if (!s) return;
    engine::Transform* root = s->Root();
    engine::Transform* child = root->childCount() > 0 ? root->GetChild(0) : nullptr;
    lines_ = child ? child->gameObject().GetComponentInChildren<engine::LineRenderer>(true) : nullptr;
    end_ = nullptr;
    if (child)
        for (int i = 0; i < child->childCount(); ++i)
            if (child->GetChild(i)->gameObject().name() == "Glow") {
                end_ = &child->GetChild(i)->gameObject();
                break;
            }
    // The pool's callback captures this copy and not the action itself. If the marker is gone, a
    // link gets no point and works without one.
    engine::Ref<engine::GameObject> marker = end_;
    pool_ = std::make_unique<vomu::ObjectPool<Info>>(
        vomu::ObjectPool<Info>::Action{},
        [](Info& info) {
            if (engine::GameObject* p = info.point.Get()) p->SetActive(false);
            info.obj = nullptr;
        },
        [marker](Info& info) {
            engine::GameObject* tpl = marker.Get();
            if (!tpl) return;
            info.point = engine::Object::Instantiate(*tpl, tpl->transform().parent());
        });
}

// Links whose target is gone hold null and would match a null obj, so the caller rules out null
// first.
bool Damage_LightningChainHit::Holds(const BaseObject* obj) const {
    for (const auto& info : infos_)
        if (info->obj.Get() == obj) return true;
    return false;
}

void Damage_LightningChainHit::Start(Skill* owner) {
    SkillAction::Start(owner);
    lastTime_ = 0.0f;
    mask_ = MaskFor(targetGroup);
    if (pool_)
        for (auto& info : infos_) pool_->Release(std::move(info));
    // The loop above moved the pointers out and left nulls behind, which Holds and Link would
    // dereference, so the list is emptied right away.
    infos_.clear();
    if (engine::LineRenderer* l = lines_.Get()) l->gameObject().SetActive(true);
}

void Damage_LightningChainHit::OnUpdate() {
    Skill* s = skill();
    if (!s || !pool_) return;
    float now = Now();
    // A negative count is raised to 0 first; cast directly, it would become a huge number and the
    // chain would never stop growing.
    const std::size_t want = static_cast<std::size_t>(std::max(0, s->SelectNum()));
    // Links that lost their target still count in the size, so a full chain gets no replacements
    // until the next Start.
    if (now > lastTime_ && infos_.size() < want) {
        lastTime_ = now + 0.1f;
        BoxSelect(selects_, s->Root()->position(), range, mask_, s->SelectNum(), s->SelectObject.Get());
        for (const auto& r : selects_) {
            BaseObject* obj = r.Get();
            if (!obj || Holds(obj)) continue;
            std::shared_ptr<Info> info = pool_->Get();
            info->obj = obj;
            engine::Transform* node = obj->AttackedNode();
            info->pos = node ? node->position() : obj->AttackedPos();
            if (engine::GameObject* p = info->point.Get()) p->SetActive(true);
            infos_.push_back(std::move(info));
        }
    }
    for (std::size_t i = 0; i < infos_.size(); ++i) {
        // A copy of the handle: the hit below may restart the chain and empty the list.
        std::shared_ptr<Info> info = infos_[i];
        BaseObject* obj = info->obj.Get();
        if (!obj) continue;
        if (!obj->CanBeAttacked()) {
            // Dropped for the rest of the firing, even if the target could be attacked again
            // later. The link keeps its last position, so the line still runs through that spot.
            info->obj = nullptr;
            continue;
        }
        engine::Transform* node = obj->AttackedNode();
        info->pos = node ? node->position() : obj->AttackedPos();
        if (now >= info->time) {
            // Set before the hit, so the link is already up to date if the hit leads back into
            // this action. With damageInterval 0.2, a hit at 1.0 allows the next from 1.2 on.
            info->time = now + damageInterval;
            HitObject(obj);
        }
    }
    std::vector<Vector3>& points = ChainPoints();
    if (points.size() < infos_.size()) points.resize(infos_.size() * 2);
    // A separate pass after all the hits, since a hit may have changed the list; size and
    // positions are read afresh.
    for (std::size_t i = 0; i < infos_.size(); ++i) {
        points[i] = infos_[i]->pos;
        if (engine::GameObject* p = infos_[i]->point.Get()) p->transform().SetPosition(infos_[i]->pos);
    }
    // Passes only as many points as there are links; the shared buffer is usually longer and may
    // hold another chain's points.
    if (engine::LineRenderer* l = lines_.Get()) l->SetPositions(std::span<const Vector3>(points.data(), infos_.size()));
}

}  // namespace Skill
