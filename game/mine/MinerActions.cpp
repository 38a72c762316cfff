/*
 * Implements the steps a miner's script is built from: parameters are read in Init, the step
 * starts in Enter, works in Run and reports its end through Complate. Some steps end on their
 * first Run, some when a time or distance is reached, and some when an animation entry completes,
 * for which EntryHook holds the handler. Working steps raise the station's digging flag, and queue
 * walkers of the same station stand still until it drops.
 */
#include "mine/MinerActions.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "mine/BaseSummoner.h"
#include "mine/MineAnimation.h"
#include "mine/Miner.h"
#include "mine/SummonerKinds.h"
#include "skills/EffectHelp.h"

namespace {

const UniteField* Get(const ActionConfig::Params& p, std::string_view name) {
    auto it = p.find(name);
    return it == p.end() ? nullptr : &it->second;
}
// The fallback stands in only for a missing parameter; one that is present but empty comes back
// empty.
std::string Str(const ActionConfig::Params& p, std::string_view name, std::string fallback = {}) {
    const UniteField* f = Get(p, name);
    return f ? f->stringValue : fallback;
}
float Float(const ActionConfig::Params& p, std::string_view name, float fallback = 0.0f) {
    const UniteField* f = Get(p, name);
    return f ? f->floatVal : fallback;
}
int Int(const ActionConfig::Params& p, std::string_view name, int fallback = 0) {
    const UniteField* f = Get(p, name);
    return f ? f->intVal : fallback;
}
engine::Ref<engine::Transform> Target(const ActionConfig::Params& p, std::string_view name) {
    const UniteField* f = Get(p, name);
    return f ? f->transform : engine::Ref<engine::Transform>();
}
// Cuts at '#' and drops empty pieces: "walk##run" gives walk and run, while "" and "#" give an
// empty list, so callers must cope with having no names.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('#', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Plays name on track 0 of the miner's current skin; the entry, or null without a skin.
engine::AnimationState::EntryPtr Play(Miner* m, std::string_view name, bool loop, float speed, float mix) {
    return PlayOnTrack0(m ? m->Animation() : nullptr, name, loop, speed, mix);
}

// Empty without a miner, skin or entry. The result is a view and not a copy, so callers compare it
// at once instead of keeping it.
std::string_view CurrentAnimation(Miner* m) {
    engine::SkeletonAnimation* s = m ? m->Animation() : nullptr;
    if (!s) return {};
    auto e = s->animationState().GetCurrent(0);
    return e ? std::string_view(e->animationName()) : std::string_view();
}

void FaceX(Miner* m, float dx) {
    if (dx == 0.0f) return;
    m->transform().SetRight({dx > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f});
}

}  // namespace

// --- EntryHook

void EntryHook::OnComplete(const engine::AnimationState::EntryPtr& e, std::function<void(engine::TrackEntry&)> fn) {
    Clear();
    if (!e) return;
    entry_ = e;
    event_ = false;
    id_ = e->onComplete.Add(std::move(fn));
}

void EntryHook::OnEvent(const engine::AnimationState::EntryPtr& e,
                        std::function<void(engine::TrackEntry&, const engine::AnimationEventData&)> fn) {
    Clear();
    if (!e) return;
    entry_ = e;
    event_ = true;
    id_ = e->onEvent.Add(std::move(fn));
}

// An id_ of 0 means nothing is attached, so calling this twice does no harm. When the entry is
// already gone there is nothing to remove from, and only the hook's own state is reset.
void EntryHook::Clear() {
    if (id_ == 0) return;
    if (auto e = entry_.lock()) {
        if (event_) e->onEvent.Remove(id_);
        else e->onComplete.Remove(id_);
    }
    entry_.reset();
    id_ = 0;
}

void AnimatedAction::CompleteWith(const engine::AnimationState::EntryPtr& e) {
    if (!e) {
        Complate();  // nothing to wait for
        return;
    }
    hook.OnComplete(e, [this](engine::TrackEntry&) {
        // Detaching before Complate makes the handler fire once: Jump waits on a looping entry,
        // which could complete again while the script is already elsewhere.
        hook.Clear();
        Complate();
    });
}

// --- simple kinds

void SetPosition::Init(Miner* m, const ActionConfig::Params& p) {
    BaseAction::Init(m, p);
    target = Target(p, "target");
}
void SetPosition::Run() {
    // A missing target leaves the miner where it stands, and the step still completes so the
    // script goes on.
    if (engine::Transform* t = target.Get()) miner->transform().SetPositionAndRotation(t->position(), t->rotation());
    Complate();
}

void PlayAnimation::Init(Miner* m, const ActionConfig::Params& p) {
    BaseAction::Init(m, p);
    aniName = Str(p, "aniName");
}
void PlayAnimation::Enter() {
    BaseAction::Enter();
    auto e = Play(miner, aniName, false, 1.0f, 0.0f);
    CompleteWith(e);
}

void ChangeSkinAction::Init(Miner* m, const ActionConfig::Params& p) {
    BaseAction::Init(m, p);
    skin = Int(p, "skin", 1);
}
void ChangeSkinAction::Run() {
    miner->SetSkin(skin);
    Complate();
}

void HideAction::Init(Miner* m, const ActionConfig::Params& p) {
    BaseAction::Init(m, p);
    hide = Int(p, "hide");
}
void HideAction::Run() {
    // Only 1 hides; 0, a missing parameter or another number shows the miner.
    miner->SetHide(hide == 1);
    Complate();
}

void EventAction::Init(Miner* m, const ActionConfig::Params& p) {
    BaseAction::Init(m, p);
    type = static_cast<EvenType>(Int(p, "type"));
}
void EventAction::Run() {
    BaseSummoner* station = miner->Belong();
    // Completion is reported before the event runs, so when KillMiner calls Dead this step has
    // already ended. Without a station no event is handled, KillMiner included.
    Complate();
    if (!station) return;
    switch (type) {
        case EvenType::AddOre: station->OnAddOre(miner); break;
        case EvenType::AddGold: station->AddGold(miner); break;
        case EvenType::AddGoldOnMiner: station->AddGold(miner, miner->HUD()); break;
        case EvenType::MidasTouch:
            if (auto* midas = dynamic_cast<MidasTouchSummoner*>(station)) midas->PlayAnimation(miner->Data().workSpeed);
            break;
        case EvenType::KillMiner: miner->Dead(); break;
        case EvenType::Talk: station->AddTalk(miner, miner->HUD()); break;
        default: break;
    }
}

void WaitAction::Enter() {
    BaseAction::Enter();
    passTime = 0.0f;
}
void WaitAction::Run() {
    if (passTime >= duration) Complate();
    passTime += engine::Time::deltaTime();
}

// --- walking

void MoveToTarget::Init(Miner* m, const ActionConfig::Params& p) {
    BaseAction::Init(m, p);
    target = Target(p, "target");
    moveAni = Str(p, "moveAni");
    speed = Float(p, "speed");
}
void MoveToTarget::Face() {
    if (engine::Transform* t = target.Get()) FaceX(miner, t->position().x - miner->transform().position().x);
}
void MoveToTarget::Enter() {
    BaseAction::Enter();
    Play(miner, moveAni, true, 1.0f, 0.0f);
    Face();
}
// Moves in all axes but judges arrival by x alone. On level ground, from x 9 to a target at 10, a
// dist of 20 lands on 10 and arrives, while 0.5 stops at 9.5 with 0.5 left. A missing target
// counts as reached, or the script would stall.
bool MoveToTarget::Step(float dist) {
    engine::Transform* t = target.Get();
    if (!t) return true;
    // Never past the target: a big step lands on it instead of jumping the arrival window.
    const engine::Vector3 p = engine::Vector3::MoveTowards(miner->transform().position(), t->position(), dist);
    miner->transform().SetPosition(p);
    return std::fabs(t->position().x - p.x) < 0.1f;
}
void MoveToTarget::Run() {
    if (Step(speed * engine::Time::deltaTime())) Complate();
}

void MinerMoveToTarget::Init(Miner* m, const ActionConfig::Params& p) {
    MoveToTarget::Init(m, p);
    aniControl = Float(p, "aniControl", 1.0f);
}
void MinerMoveToTarget::StartWalk(const std::string& ani) {
    entry = Play(miner, ani, true, 1.0f, 0.0f);
    Face();
}
void MinerMoveToTarget::Enter() {
    BaseAction::Enter();
    StartWalk(moveAni);
}
void MinerMoveToTarget::Run() {
    const float s = miner->Data().speed;
    // Set every frame, so a change of the miner's speed reaches the animation too: speed 3 with
    // aniControl 1.5 plays at 2. An aniControl of 0 leaves the pace alone and avoids a division by
    // zero.
    if (auto e = entry.lock(); e && aniControl != 0.0f) e->SetTimeScale(s / aniControl);
    if (Step(s * engine::Time::deltaTime())) Complate();
}

void MinerRandomMoveToTarget::Init(Miner* m, const ActionConfig::Params& p) {
    MinerMoveToTarget::Init(m, p);
    aniNames = Split(moveAni);
}
void MinerRandomMoveToTarget::Enter() {
    // Bypasses the parent's Enter, because here moveAni holds the whole list, and "walk#run" is no
    // animation name. A name is drawn on every Enter, so the walk can change from round to round.
    BaseAction::Enter();
    const int n = static_cast<int>(aniNames.size());
    StartWalk(n > 0 ? aniNames[static_cast<std::size_t>(engine::Random::Global().Range(0, n))] : moveAni);
}

void QueueMoveToTarget::Init(Miner* m, const ActionConfig::Params& p) {
    MoveToTarget::Init(m, p);
    aniControl = Float(p, "aniControl", 1.0f);
    interval = Float(p, "interval");
    // Str would let a present but empty idleAni through; reading the field directly keeps the
    // default "idle" in both cases.
    if (const UniteField* f = Get(p, "idleAni"); f && !f->stringValue.empty()) idleAni = f->stringValue;
}
void QueueMoveToTarget::Enter() {
    BaseAction::Enter();
    Face();
}
void QueueMoveToTarget::Idle() {
    // Restarting the same loop every frame would hold it at its first pose, so it starts only on a
    // change.
    if (CurrentAnimation(miner) != idleAni) Play(miner, idleAni, true, 1.0f, 0.2f);
}
void QueueMoveToTarget::Run() {
    BaseSummoner* station = miner->Belong();
    if (station && station->Digging()) {
        Idle();
        return;
    }
    Face();
    engine::Transform* t = target.Get();
    const float myX = miner->transform().position().x;
    const float dir = t && t->position().x < myX ? -1.0f : 1.0f;
    pre = nullptr;
    float best = 0.0f;
    if (station) {
        for (const auto& ref : station->Miners()) {
            Miner* other = ref.Get();
            if (!other || other == miner) continue;
            BaseAction* a = other->CurrentAction();
            if (!dynamic_cast<QueueMoveToTarget*>(a) && !dynamic_cast<Working*>(a)) continue;
            // Distance along the walking direction: heading left from 5, a miner at 4 gives (4 -
            // 5) * -1 = 1 and is ahead, one at 6 gives -1 and is behind.
            const float ahead = (other->transform().position().x - myX) * dir;
            // Strictly ahead: two queue walkers on the same x would otherwise each wait for the
            // other.
            if (ahead > 0.0f && (!pre || ahead < best)) {
                pre = other;
                best = ahead;
            }
        }
    }
    if (pre && std::fabs(pre->transform().position().x - myX) < interval) {
        Idle();
        return;
    }
    const float s = miner->Data().speed;
    // The pace is worked out when the walk starts or resumes after a stop: speed 2 with aniControl
    // 4 plays at 0.5.
    if (CurrentAnimation(miner) != moveAni) Play(miner, moveAni, true, aniControl != 0.0f ? s / aniControl : 1.0f, 0.0f);
    if (Step(s * engine::Time::deltaTime())) Complate();
}

// --- working

void Working::Init(Miner* m, const ActionConfig::Params& p) {
    BaseAction::Init(m, p);
    aniName = Str(p, "aniName");
    aniScale = Int(p, "aniScale");
    aniAdd = Int(p, "aniAdd");
}
void Working::Enter() {
    BaseAction::Enter();
    engine::SkeletonAnimation* s = miner->Animation();
    if (s) {
        engine::AnimationState::EntryPtr e;
        if (aniAdd == 1) e = s->animationState().AddAnimation(0, aniName, true);
        else e = s->animationState().SetAnimation(0, aniName, aniScale == 0);
        if (e) {
            e->SetMixDuration(0.0f);
            const float work = miner->Data().workSpeed;
            // Stretches one pass over the whole work time: a 2 s animation with workSpeed 4 runs
            // at 0.5 and takes 4 s.
            if (aniScale == 1 && work > 0.0f && e->duration() > 0.0f) e->SetTimeScale(e->duration() / work);
        }
    }
    passTime = 0.0f;
    if (BaseSummoner* station = miner->Belong()) station->SetDigging(true);
}
void Working::Run() {
    // workSpeed is a time in seconds. It is tested before the frame is added, so with 0.5 s frames
    // and workSpeed 1 the Runs see 0, 0.5 and 1, and the third one completes.
    if (passTime >= miner->Data().workSpeed) {
        // The flag drops and Finish detaches a subclass's handlers before Complate reports the
        // end, so neither carries over into the next step.
        if (BaseSummoner* station = miner->Belong()) station->SetDigging(false);
        Finish();
        Complate();
    }
    passTime += engine::Time::deltaTime();
}

void WorkingWithEffect::Init(Miner* m, const ActionConfig::Params& p) {
    Working::Init(m, p);
    effectName = Str(p, "effectName");
}
void WorkingWithEffect::Enter() {
    Working::Enter();
    EffectHelp::PlayEffect(effectName, miner->transform().position(), miner->Data().workSpeed);
}

void Digging::Init(Miner* m, const ActionConfig::Params& p) {
    Working::Init(m, p);
    effectPos = Target(p, "effectPos");
    effectName = Str(p, "effectName");
}
void Digging::Enter() {
    Working::Enter();
    engine::SkeletonAnimation* s = miner->Animation();
    if (!s) return;
    hook.OnEvent(s->animationState().GetCurrent(0), [this](engine::TrackEntry&, const engine::AnimationEventData&) {
        // Tested before the virtual call, so a miner that is not visible neither plays the dig
        // effect nor, in ShootWorking, fires.
        if (miner->IsVisiable()) OnAnimationEvent();
    });
}
void Digging::OnAnimationEvent() {
    if (engine::Transform* t = effectPos.Get()) EffectHelp::PlayEffect(effectName, t->position(), 3.0f);
}

// Skips Digging::Init, since the effect's position and name are read only by the handler this
// class replaces.
void ShootWorking::Init(Miner* m, const ActionConfig::Params& p) { Working::Init(m, p); }
void ShootWorking::OnAnimationEvent() {
    if (auto* boss = dynamic_cast<BossSummoner*>(miner->Belong())) boss->Shoot(miner, miner->Data().speed);
}

// --- hops and bread

void Jump::Init(Miner* m, const ActionConfig::Params& p) {
    BaseAction::Init(m, p);
    speedControl = Float(p, "speedControl", 1.0f);
    aniName = Str(p, "aniName");
    range = Float(p, "range", 1.0f);
    // Taken once in Init: later hops are aimed around this spot, so repeated hops do not carry the
    // miner away.
    pos = m->transform().position();
}
void Jump::Enter() {
    BaseAction::Enter();
    auto e = Play(miner, aniName, true, 1.0f, 0.0f);
    if (e) e->SetTimeScale(miner->Data().speed);
    const float r = engine::Random::Global().Range(-range, range);
    target = {pos.x + r, pos.y, pos.z};
    FaceX(miner, r);
    CompleteWith(e);
}
// Only moves the miner; the hop ends with the animation pass, whether or not the goal has been
// reached.
void Jump::Run() {
    miner->transform().SetPosition(
        engine::Vector3::MoveTowards(miner->transform().position(), target, speedControl * engine::Time::deltaTime()));
}

void FlyBread::Init(Miner* m, const ActionConfig::Params& p) {
    BaseAction::Init(m, p);
    breadName = Str(p, "breadName");
    aniName = Str(p, "aniName");
    aniNames = Split(Str(p, "breadAniName"));
}
void FlyBread::Enter() {
    BaseAction::Enter();
    // Only the bread depends on visibility: the miner's own animation below plays either way and
    // decides when the step ends.
    if (miner->IsVisiable()) {
        engine::Transform* fx = EffectHelp::PlayEffect(breadName, miner->transform().position(), engine::Vector3::right, 2.0f,
                                                       nullptr, 1.0f);
        if (fx && !aniNames.empty())
            if (auto* s = fx->gameObject().GetComponentInChildren<engine::SkeletonAnimation>()) {
                const int i = engine::Random::Global().Range(0, static_cast<int>(aniNames.size()));
                s->animationState().SetAnimation(0, aniNames[static_cast<std::size_t>(i)], false);
            }
    }
    auto e = Play(miner, aniName, false, 1.0f, 0.0f);
    CompleteWith(e);
}
