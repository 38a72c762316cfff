/*
 * Fans each event call out to the event's actions in list order and deep-copies those actions when
 * an event is copied. Trigger records the fired flag and the skill before the first action starts,
 * and Reset clears both after the last action has been reset. A copy starts unfired and with no
 * skill.
 */
#include "skills/SkillEvent.h"

#include "engine/reflect/TypeRegistry.h"
#include "skills/Skill.h"

namespace Skill {

namespace {

std::vector<std::unique_ptr<SkillAction>> CloneActions(const std::vector<std::unique_ptr<SkillAction>>& src) {
    std::vector<std::unique_ptr<SkillAction>> out;
    out.reserve(src.size());
    for (const auto& a : src) {
        // A null entry or a failed clone is dropped, so the copy can be shorter than its source
        // and gives the loops below no null to dereference.
        if (!a) continue;
        // Logged by the registry when the class cannot be copied; the copy goes on without it.
        if (auto copy = engine::TypeRegistry::Clone(*a)) out.push_back(std::move(copy));
    }
    return out;
}

}  // namespace

SkillEvent::SkillEvent(const SkillEvent& o) : isTrigger(false), ations(CloneActions(o.ations)) {}

SkillEvent& SkillEvent::operator=(const SkillEvent& o) {
    // Without this test, self-assignment would replace running actions with fresh clones and
    // forget that the event had fired.
    if (this != &o) {
        isTrigger = false;
        ations = CloneActions(o.ations);
        owerSkill_ = {};
    }
    return *this;
}

Skill* SkillEvent::OwerSkill() const { return owerSkill_.Get(); }

void SkillEvent::Trigger(Skill* skill) {
    isTrigger = true;
    owerSkill_ = skill;
    for (std::size_t i = 0; i < ations.size(); ++i) ations[i]->Start(skill);
}

void SkillEvent::OnUpdate() {
    for (std::size_t i = 0; i < ations.size(); ++i) ations[i]->OnUpdate();
}

void SkillEvent::Finish() {
    for (std::size_t i = 0; i < ations.size(); ++i) ations[i]->Finish();
}

void SkillEvent::Reset() {
    for (std::size_t i = 0; i < ations.size(); ++i) ations[i]->Reset();
    isTrigger = false;
    owerSkill_ = {};
}

void SkillEvent::OnDrawGizmos() {
    for (std::size_t i = 0; i < ations.size(); ++i) ations[i]->OnDrawGizmos();
}

}  // namespace Skill
