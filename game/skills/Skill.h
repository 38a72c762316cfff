#pragma once
// A skill in the battle: a component on a scene object spawned from a skill template
// (content/skills/<res>.json, see SkillTemplates.h). Its behaviour is data: timed events and
// message-driven events, each an ordered list of actions.
//
// Use enables the component and Finish disables it, so a skill steps only between the two. One
// step (Update, with the scaled frame time), in this order:
//   1. executeTime += dt;
//   2. every ActiveEvent not fired whose time < executeTime fires (the list length re-read);
//   3. every queued message, the queue re-read while it grows, is offered to every AnimaEvent in
//      order: a match fires it, or with canRepeat resets and fires it again;
//   4. the queue is cleared (also when the skill stopped in this step);
//   5. fired ActiveEvents update, then 6. fired AnimaEvents update.
// The running flag is tested before every trigger and every update: any action may finish the
// skill. Messages sent from an update are handled in the next step. At most kMaxMessagesPerStep
// messages are handled in one step: an event that keeps re-sending its own message stops there
// (logged) instead of spinning the frame forever.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "skills/SkillEvent.h"

class BaseObject;
namespace DezureduzE {
class SkillConfig;
}
namespace engine {
class TrackEntry;
}

namespace Skill {

class Skill : public engine::Behaviour {
public:
    // One queued message: an animation event ("effects" of "attack"), an animation's end
    // ("ani_complate"), or a signal an action sent (ani empty).
    struct Msg {
        std::string msg;
        std::string ani;
        bool IsEqual(const AnimaEvent& e) const;
        std::string ToString() const;
    };
    static constexpr int kMaxMessagesPerStep = 64;

    Skill() = default;
    // A copy of a template: the same designer data with its own copies of every event and
    // action; no run state, no animation handlers.
    Skill(const Skill& o);
    Skill& operator=(const Skill&) = delete;
    ~Skill() override;

    // --- context, set by the creator before Use
    const DezureduzE::SkillConfig* Cfg = nullptr;
    engine::Ref<BaseObject> Owner;
    engine::Ref<BaseObject> SelectObject;
    engine::Vector3 SelectPos;
    float Speed = 0.0f;
    engine::Vector2 sceneLimitX, sceneLimitY, sceneLimitZ;
    // A free argument from the creator to the actions; Use resets it to 0.
    int arg = 0;

    // --- template data
    std::vector<ActiveEvent> activeEvent;
    std::vector<AnimaEvent> animaEvent;
    // Finish hands the skill to SkillManager::DestorySkill (pooled sub-skills; castable
    // templates carry false, their owners keep them between casts).
    bool finishDestory = true;

    // Damage of the skill's hits; a plain skill holds what it was given.
    virtual int Atk() const { return atk_; }
    virtual void SetAtk(int value) { atk_ = value; }
    // Speed factor of animations and timers that ask for it.
    virtual float AniScale() const { return aniScale_; }
    virtual void SetAniScale(float value) { aniScale_ = value; }
    // Stops the skill (nothing when idle): every event's Finish, fired or not, then with
    // finishDestory back to the manager. The scene object stays active.
    virtual void Finish();

    // Starts the skill (nothing when running): enabled, running, run time 0, object active,
    // arg 0, Reset. Nothing runs before the next step.
    void Use();
    // Clears the queue and resets every event (time events first).
    void Reset();
    // Queues a signal for the AnimaEvents (no animation name).
    void SendEvent(std::string_view name);
    // Plays ani on the owner's skeleton (track 0) at speed; its events and its end come back as
    // messages while this run lasts. Null when the owner has no skeleton.
    std::shared_ptr<engine::TrackEntry> PlayAnimation(std::string_view ani, bool loop, float speed);
    // The selected object's attacked node while it can be attacked, else SelectPos.
    engine::Vector3 GetTarget() const;

    // One step of dt seconds (Update calls it with the scaled frame time).
    void Step(float dt);

    engine::Transform* Root() const { return &transform(); }
    int SelectNum() const;
    bool IsExecute() const { return isExecute; }
    float ExecuteTime() const { return executeTime; }
    // Messages waiting for the next step.
    int PendingMessages() const { return static_cast<int>(eventCount_); }
    const Msg& PendingMessage(int i) const { return events[static_cast<std::size_t>(i)]; }
    // Counts Use calls; a handler attached in one run stays silent in every later one.
    std::uint32_t RunId() const { return runId_; }

protected:
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;
    // Queues a message (assigned into a kept slot: no allocation once warm).
    void Enqueue(std::string_view msg, std::string_view ani);

private:
    friend class SkillManager;
    struct AttachedEntry {
        std::weak_ptr<engine::TrackEntry> entry;
        int completeId = 0;
        int eventId = 0;
    };
    void DetachHandlers();

    int atk_ = 0;
    float aniScale_ = 0.0f;
    bool isExecute = false;
    float executeTime = 0.0f;
    std::vector<Msg> events;  // slots [0, eventCount_) are queued
    std::size_t eventCount_ = 0;
    std::uint32_t runId_ = 0;
    std::vector<AttachedEntry> attached_;
    bool returning_ = false;  // inside SkillManager::DestorySkill
};

}  // namespace Skill
