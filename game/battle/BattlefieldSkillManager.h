#pragma once
// Casts the castle's automatic skills: one entry per castle-skill type (types 1..N), holding the
// record of the type's saved level and the skill once the castle level unlocks it. While running,
// every ready skill is cast each frame at its own random point of the castle front. It stops
// when the castle dies and resumes on revive. A paused main scene (a dungeon is played) casts
// nothing and its skills do not step.
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"
#include "framework/core/MonoSingleton.h"

namespace DezureduzE {
class BattlefieldSkillConfig;
}
namespace Skill {
class MainSkill;
}
class Battlefield;

class BattlefieldSkillManager : public DezureduzE::MonoSingleton<BattlefieldSkillManager> {
public:
    using Entry = std::pair<const DezureduzE::BattlefieldSkillConfig*, engine::Ref<Skill::MainSkill>>;

    BattlefieldSkillManager() = default;
    BattlefieldSkillManager(const BattlefieldSkillManager&) = delete;
    BattlefieldSkillManager& operator=(const BattlefieldSkillManager&) = delete;

    bool isRunning() const { return m_running; }
    const std::vector<Entry>& Skills() const { return m_skills; }

    void Resume();
    void Pause();
    void LoadSkills();
    void CheckUnlockSkill();
    // Index of the entry of that type, or -1.
    int Find(int type) const;
    Skill::MainSkill* GetSkill(int type) const;
    // Raises the type's saved level by one and swaps in that level's skill, which keeps the
    // old one's target and cooldown; a locked or maxed type is refused (logged), false.
    bool UpgradeSkill(int type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ReleaseAll();
    void OnBattlefieldUpgrade(MsgType type, const MsgArgs& args);
    void OnBattlefieldDead(MsgType type, const MsgArgs& args);
    static Battlefield* ActiveCastle();

    std::vector<Entry> m_skills;
    bool m_running = false;
    // The skills are switched off while the active main scene is paused.
    bool paused_ = false;
};
