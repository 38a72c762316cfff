#pragma once
// Makes every skill object and takes it back: castable skills from a SkillConfig row (from the
// resource pools), the castle's advert buff skill, and pooled copies of sub-skill templates for
// the creation actions. Its scene object is the parent of everything it makes. Main thread only.
//
// A missing row, template or component is logged and gives null: callers check.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "framework/core/MonoSingleton.h"
#include "framework/pool/UObjectPool.h"
#include "skills/MainSkill.h"
#include "skills/Skill.h"

class BaseObject;
namespace DezureduzE {
class SkillConfig;
}

namespace Skill {

class SkillManager : public DezureduzE::MonoSingleton<SkillManager> {
public:
    using ConfigSource = std::function<const DezureduzE::SkillConfig*(int id)>;
    using CastleSource = std::function<BaseObject*()>;

    SkillManager() = default;
    SkillManager(const SkillManager&) = delete;
    SkillManager& operator=(const SkillManager&) = delete;

    // A castable skill of row id for role, inactive until its first Play; a reused copy keeps
    // its atk, atkSpeed and lastPlayTime unless the new owner writes them.
    MainSkill* CreateMainSkill(int id, BaseObject* role);
    // The castle-owned skill of row id (the advert buff): owner, row, scene limits and the
    // row's speed are set; the caller sets Atk and calls Use.
    Skill* CreateBuffSkill(int id);
    Skill* CreateBuffSkill(int id, BaseObject* castle);
    // A pooled copy of tpl carrying parent's context (its current Atk, target, owner, row,
    // speed, scene limits); the caller places it and calls Use.
    Skill* CreateSubSkill(Skill* tpl, Skill* parent);
    // A pooled copy of tpl (not activated), recorded for its way back.
    Skill* GetSubSkill(Skill* tpl);
    // Finishes the skill, then: a castable skill back to the resource pools, a pooled copy back
    // to its pool, anything else (the buff skill) back to the resource pools with its Skill.
    void DestorySkill(Skill* skill);

    // The sub-skill template at a resource path, built once (inactive, kept by the manager);
    // null (logged) when there is none or it holds no Skill.
    Skill* GetTemplate(std::string_view path);

    // Where rows and the active castle come from (defaults: GameDataHelp, none until the battle
    // world sets it).
    static void SetConfigSource(ConfigSource source);
    static void SetCastleSource(CastleSource source);

    std::size_t PoolCount() const { return pools.size(); }
    // Pooled copies handed out now.
    std::size_t SubSkillsOut() const;

protected:
    void Awake() override;

private:
    // Builds the sub-skill templates a template creates (and theirs), ahead of any cast.
    void PreloadSubSkills(const Skill& skill);
    using Pool = UObjectPool<Skill>;
    struct Record {
        Pool* pool = nullptr;
        bool out = false;  // handed out now
    };
    const DezureduzE::SkillConfig* FindConfig(int id) const;
    template <class T>
    T* Spawn(const DezureduzE::SkillConfig& cfg, const char* kind);
    static void CopySceneLimits(Skill& skill, BaseObject* from);

    std::unordered_map<engine::ObjectId, std::unique_ptr<Pool>> pools;  // by template
    std::unordered_map<engine::ObjectId, Record> record;                 // copy -> its pool
    std::map<std::string, engine::Ref<Skill>, std::less<>> templates_;   // by path key
    engine::Ref<engine::GameObject> stash_;  // inactive holder of the templates
};

}  // namespace Skill
