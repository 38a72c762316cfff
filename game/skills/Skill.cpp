/*
 * Runs a skill from Use to Finish by turning time and messages into event triggers. Animation
 * callbacks and SendEvent do no work themselves: they append to a queue through Enqueue, and Step
 * drains it, so actions run inside the step and not inside an animation callback. runId_ ties the
 * loops of Step and the animation handlers to the run that began them, because an action may
 * finish the skill and start it again in the middle of a step.
 */
#include "skills/Skill.h"

#include <algorithm>

#include "battle/BaseObject.h"
#include "data/ConfigRecords.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "framework/log/Log.h"
#include "skills/SkillManager.h"

namespace Skill {

namespace {
// The message queued when an animation completes. AnimaEvents match it by exact text, so this
// spelling must stay equal to the one in the templates.
constexpr std::string_view kComplete = "ani_complate";
}

bool Skill::Msg::IsEqual(const AnimaEvent& e) const {
    // "None" and the empty text are one value here, so both-empty is plain equality.
    return e.aniName == ani && e.eventName == msg;
}

std::string Skill::Msg::ToString() const {
    if (ani.empty()) return "event:" + msg;
    return "ani:" + ani + " , event:" + msg;
}

// The queue, the run counter and attached_ are left at their defaults. Copying attached_ would let
// the copy's destructor remove handlers that belong to the source.
Skill::Skill(const Skill& o)
    : engine::Behaviour(o),
      Cfg(o.Cfg),
      Owner(o.Owner),
      SelectObject(o.SelectObject),
      SelectPos(o.SelectPos),
      Speed(o.Speed),
      sceneLimitX(o.sceneLimitX),
      sceneLimitY(o.sceneLimitY),
      sceneLimitZ(o.sceneLimitZ),
      arg(o.arg),
      activeEvent(o.activeEvent),
      animaEvent(o.animaEvent),
      finishDestory(o.finishDestory),
      atk_(o.atk_),
      aniScale_(o.aniScale_) {}

Skill::~Skill() { DetachHandlers(); }

// The copy constructor took both references as they were; here they go through the clone map.
void Skill::OnCloned(const engine::CloneMap& map) {
    Owner = map.Map(Owner);
    SelectObject = map.Map(SelectObject);
}

void Skill::OnDestroy() { DetachHandlers(); }

int Skill::SelectNum() const { return Cfg ? Cfg->num() : 0; }

void Skill::Use() {
    if (isExecute) return;
    SetEnabled(true);
    isExecute = true;
    executeTime = 0.0f;
    // A new number silences handlers attached in earlier runs and tells a Step still on the stack
    // that its run is over.
    ++runId_;
    gameObject().SetActive(true);
    arg = 0;
    Reset();
}

void Skill::Finish() {
    if (!isExecute) return;
    // Cleared before the events finish, so an action that calls Finish again from its own Finish
    // returns at once.
    isExecute = false;
    SetEnabled(false);
    for (std::size_t i = 0; i < activeEvent.size(); ++i) activeEvent[i].Finish();
    for (std::size_t i = 0; i < animaEvent.size(); ++i) animaEvent[i].Finish();
    // Last, because the manager takes the skill back here and the event loops above still need it.
    if (finishDestory) SkillManager::Instance().DestorySkill(this);
}

void Skill::Reset() {
    // Just the count goes back to 0; the slots keep their strings for Enqueue to assign into.
    eventCount_ = 0;
    for (std::size_t i = 0; i < activeEvent.size(); ++i) activeEvent[i].Reset();
    for (std::size_t i = 0; i < animaEvent.size(); ++i) animaEvent[i].Reset();
}

// Writes into the first free slot and grows the vector only when all are taken. With 3 slots and
// eventCount_ 1, the message goes into slot 1 and the count becomes 2. Growth can move the slots,
// so hold no reference to a Msg across a trigger.
void Skill::Enqueue(std::string_view msg, std::string_view ani) {
    if (eventCount_ < events.size()) {
        Msg& m = events[eventCount_];
        m.msg.assign(msg);
        m.ani.assign(ani);
    } else {
        events.push_back(Msg{std::string(msg), std::string(ani)});
    }
    ++eventCount_;
}

void Skill::SendEvent(std::string_view name) { Enqueue(name, {}); }

void Skill::Update() { Step(engine::Time::deltaTime()); }

void Skill::Step(float dt) {
    // A Use inside this step (a copy handed back and out again by its own actions) starts a new
    // run: the rest of this step belongs to the old one.
    const std::uint32_t run = runId_;
    // Both tests are needed: after a Finish and a new Use, isExecute is true again but the run
    // number differs.
    auto running = [&] { return isExecute && runId_ == run; };

    executeTime += dt;

    for (std::size_t i = 0; i < activeEvent.size(); ++i) {
        ActiveEvent& e = activeEvent[i];
        // The comparison is strict: an event at time 0.5 waits when executeTime is exactly 0.5 and
        // fires in the next step with a positive dt.
        if (running() && !e.isTrigger && e.time < executeTime) e.Trigger(this);
    }

    int handled = 0;
    // eventCount_ is read again on each pass, so messages queued by the triggers below are handled
    // in this same step.
    for (std::size_t j = 0; j < eventCount_ && runId_ == run; ++j) {
        // Message 64 is still handled; message 65 is logged and ends the loop.
        if (++handled > kMaxMessagesPerStep) {
            Log::Error("Skill " + name() + ": more than " + std::to_string(kMaxMessagesPerStep) + " messages in one step, the rest dropped (last " + events[j].ToString() + ")");
            break;
        }
        for (std::size_t k = 0; k < animaEvent.size(); ++k) {
            if (!running()) break;
            AnimaEvent& e = animaEvent[k];
            // Indexed each time: a trigger may append and move the queue.
            if (!events[j].IsEqual(e)) continue;
            if (!e.isTrigger) {
                e.Trigger(this);
            } else if (e.canRepeat) {
                e.Reset();
                e.Trigger(this);
            }
        }
    }
    // A new run has emptied the queue in Use and may have queued messages of its own, which must
    // survive. Clearing before the updates keeps what they send for the next step.
    if (runId_ == run) eventCount_ = 0;

    // Events fired earlier in this step get their first update here, in the same step.
    for (std::size_t i = 0; i < activeEvent.size(); ++i)
        if (running() && activeEvent[i].isTrigger) activeEvent[i].OnUpdate();
    for (std::size_t i = 0; i < animaEvent.size(); ++i)
        if (running() && animaEvent[i].isTrigger) animaEvent[i].OnUpdate();
}

engine::Vector3 Skill::GetTarget() const {
    BaseObject* target = SelectObject.Get();
    if (target && target->CanBeAttacked()) {
        // A target without a node to aim at still gives a position of its own.
        if (engine::Transform* node = target->AttackedNode()) return node->position();
        return target->AttackedPos();
    }
    return SelectPos;
}

std::shared_ptr<engine::TrackEntry> Skill::PlayAnimation(std::string_view ani, bool loop, float speed) {
    BaseObject* owner = Owner.Get();
    engine::SkeletonAnimation* skeleton = owner ? owner->Animation() : nullptr;
    if (!skeleton) return nullptr;
    std::shared_ptr<engine::TrackEntry> entry = skeleton->animationState().SetAnimation(0, ani, loop);
    if (!entry) return nullptr;
    entry->SetTimeScale(speed);
    entry->SetLoop(loop);

    // Each handler once per entry; entries that ended are forgotten.
    std::erase_if(attached_, [&](AttachedEntry& a) {
        std::shared_ptr<engine::TrackEntry> e = a.entry.lock();
        if (!e) return true;
        if (e != entry) return false;
        // SetAnimation may return an entry that already carries this skill's handlers. Without the
        // removal, one animation event would queue two messages.
        e->onComplete.Remove(a.completeId);
        e->onEvent.Remove(a.eventId);
        return true;
    });
    // The handlers may outlive this run, the skill and its owner: they hold a Ref and the run
    // they belong to, and stay silent outside it.
    engine::Ref<Skill> self(this);
    const std::uint32_t run = runId_;
    AttachedEntry a;
    // Held weakly, so the list does not keep a finished entry alive and a failed lock shows that
    // it has gone.
    a.entry = entry;
    a.completeId = entry->onComplete.Add([self, run](engine::TrackEntry& e) {
        Skill* s = self.Get();
        if (s && s->isExecute && s->runId_ == run) s->Enqueue(kComplete, e.animationName());
    });
    a.eventId = entry->onEvent.Add([self, run](engine::TrackEntry& e, const engine::AnimationEventData& ev) {
        Skill* s = self.Get();
        if (s && s->isExecute && s->runId_ == run) s->Enqueue(ev.name, e.animationName());
    });
    attached_.push_back(std::move(a));
    return entry;
}

// Called from both OnDestroy and the destructor; the second call finds an empty list and does
// nothing.
void Skill::DetachHandlers() {
    for (AttachedEntry& a : attached_)
        if (std::shared_ptr<engine::TrackEntry> e = a.entry.lock()) {
            e->onComplete.Remove(a.completeId);
            e->onEvent.Remove(a.eventId);
        }
    attached_.clear();
}

}  // namespace Skill
