#include "skills/SkillManager.h"

#include <string>
#include <unordered_set>

#include "battle/BaseObject.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "skills/CreateActions.h"
#include "engine/io/Templates.h"
#include "framework/log/Log.h"
#include "framework/pool/ResourcesBuilder.h"
#include "framework/scene/GameScene.h"
#include "skills/SkillActions.h"
#include "skills/SkillRef.h"

namespace Skill {

namespace {

SkillManager::ConfigSource& ConfigSourceSlot() {
    static SkillManager::ConfigSource source;
    return source;
}

SkillManager::CastleSource& CastleSourceSlot() {
    static SkillManager::CastleSource source;
    return source;
}

}  // namespace

void SkillManager::SetConfigSource(ConfigSource source) { ConfigSourceSlot() = std::move(source); }
void SkillManager::SetCastleSource(CastleSource source) { CastleSourceSlot() = std::move(source); }

void SkillManager::Awake() {
    MonoSingleton<SkillManager>::Awake();
    // The engine's types, the template kind and every action class, before any template loads.
    SkillActions::Register();
}

const DezureduzE::SkillConfig* SkillManager::FindConfig(int id) const {
    const DezureduzE::SkillConfig* cfg =
        ConfigSourceSlot() ? ConfigSourceSlot()(id) : GameDataHelp::Instance().GetSkillConfig(id);
    if (!cfg) Log::Error("SkillManager: no SkillConfig row " + std::to_string(id));
    return cfg;
}

void SkillManager::CopySceneLimits(Skill& skill, BaseObject* from) {
    GameScene* scene = from ? from->gameScene() : nullptr;
    if (!scene) return;
    skill.sceneLimitX = scene->m_sceneRangeX;
    skill.sceneLimitY = scene->m_sceneRangeY;
    skill.sceneLimitZ = scene->m_sceneRangeZ;
}

template <class T>
T* SkillManager::Spawn(const DezureduzE::SkillConfig& cfg, const char* kind) {
    ResourcesBuilder& builder = ResourcesBuilder::Instance();
    engine::GameObject* go = builder.GetGameObject(cfg.res());  // a missing path is logged there
    if (!go) return nullptr;
    T* skill = go->GetComponent<T>();
    if (!skill) {
        Log::Error(cfg.res() + ": the template holds no " + kind);
        builder.Recycle(go);
        return nullptr;
    }
    go->transform().SetParent(&transform(), false);
    PreloadSubSkills(*skill);
    return skill;
}

MainSkill* SkillManager::CreateMainSkill(int id, BaseObject* role) {
    const DezureduzE::SkillConfig* cfg = FindConfig(id);
    if (!cfg) return nullptr;
    MainSkill* skill = Spawn<MainSkill>(*cfg, "MainSkill");
    if (!skill) return nullptr;
    CopySceneLimits(*skill, role);
    skill->Init(cfg, role);
    return skill;
}

Skill* SkillManager::CreateBuffSkill(int id) {
    BaseObject* castle = CastleSourceSlot() ? CastleSourceSlot()() : nullptr;
    if (!castle) {
        Log::Error("SkillManager: no castle to own buff skill " + std::to_string(id));
        return nullptr;
    }
    return CreateBuffSkill(id, castle);
}

Skill* SkillManager::CreateBuffSkill(int id, BaseObject* castle) {
    const DezureduzE::SkillConfig* cfg = FindConfig(id);
    if (!cfg) return nullptr;
    Skill* skill = Spawn<Skill>(*cfg, "Skill");
    if (!skill) return nullptr;
    skill->Cfg = cfg;
    skill->Owner = castle;
    // With speed 0 a flying sub-skill of the buff would never arrive.
    skill->Speed = cfg->speed();
    CopySceneLimits(*skill, castle);
    return skill;
}

Skill* SkillManager::CreateSubSkill(Skill* tpl, Skill* parent) {
    Skill* copy = GetSubSkill(tpl);
    if (!copy || !parent) return copy;
    copy->SetAtk(parent->Atk());
    copy->SelectObject = parent->SelectObject;
    copy->SelectPos = parent->SelectPos;
    copy->Owner = parent->Owner;
    copy->Cfg = parent->Cfg;
    copy->Speed = parent->Speed;
    copy->sceneLimitX = parent->sceneLimitX;
    copy->sceneLimitY = parent->sceneLimitY;
    copy->sceneLimitZ = parent->sceneLimitZ;
    return copy;
}

Skill* SkillManager::GetSubSkill(Skill* tpl) {
    if (!tpl) {
        Log::Error("SkillManager: no sub-skill template");
        return nullptr;
    }
    std::unique_ptr<Pool>& pool = pools[tpl->id()];
    if (!pool) {
        pool = std::make_unique<Pool>();
        pool->growByHalfFrom = ResourcesBuilder::kGrowByHalfFrom;  // sub-skills come in bursts too
        pool->CreatePool(tpl, 0, &transform());
        pool->Recycled = [](Skill* s) { s->gameObject().SetActive(false); };
        // Recorded when made, so that handing out a spare copy allocates nothing.
        pool->Builded = [this, p = pool.get()](Skill* s) { record.emplace(s->id(), Record{p, false}); };
    }
    Skill* copy = pool->Spawn();
    if (!copy) return nullptr;
    // Entries stay once made: a warm spawn and return allocate nothing.
    record.insert_or_assign(copy->id(), Record{pool.get(), true});
    return copy;
}

void SkillManager::DestorySkill(Skill* skill) {
    if (!skill) return;
    // Finish hands a finishDestory skill back here; that nested call must not return it twice.
    if (skill->returning_) return;
    engine::Ref<Skill> ref(skill);
    skill->returning_ = true;
    skill->Finish();
    if (!ref) return;
    skill->returning_ = false;

    if (dynamic_cast<MainSkill*>(skill)) {
        ResourcesBuilder::Instance().Recycle(&skill->gameObject());
        return;
    }
    if (auto it = record.find(skill->id()); it != record.end()) {
        if (!it->second.out) return;  // already back in its pool
        it->second.out = false;
        it->second.pool->Recycle(skill);
        return;
    }
    // Neither castable nor pooled (the buff skill): its object goes back whole, with its Skill.
    ResourcesBuilder::Instance().Recycle(&skill->gameObject());
}

std::size_t SkillManager::SubSkillsOut() const {
    std::size_t n = 0;
    for (const auto& [id, r] : record) n += r.out ? 1 : 0;
    return n;
}

Skill* SkillManager::GetTemplate(std::string_view path) {
    std::string key = engine::Resources::Key(path);
    auto it = templates_.find(key);
    if (it != templates_.end()) {
        if (Skill* s = it->second.Get()) return s;
        if (it->second.id() == engine::ObjectId{}) return nullptr;  // known missing (logged once)
    }
    if (!stash_) {
        engine::GameObject* stash = engine::GameObject::Create("SkillTemplates", &transform());
        stash->SetActive(false);
        stash_ = stash;
    }
    Skill* skill = nullptr;
    if (engine::GameObject* go = engine::Templates::Instantiate(path, &stash_->transform())) {
        skill = go->GetComponent<Skill>();
        if (skill) {
            // Copies come inactive, like every pooled copy, until their Use.
            go->SetActive(false);
        } else {
            engine::Object::Destroy(go);
        }
    }
    if (!skill) Log::Error("SkillManager: " + std::string(path) + " is no skill template");
    templates_.insert_or_assign(std::move(key), engine::Ref<Skill>(skill));
    // Entered first, so a skill that creates itself ends the walk.
    if (skill) PreloadSubSkills(*skill);
    return skill;
}

void SkillManager::PreloadSubSkills(const Skill& skill) {
    // A template's sub-skills load with it: a cast in the battle never reads a template file.
    auto walk = [](const SkillEvent& e) {
        for (const auto& a : e.ations)
            if (const auto* create = dynamic_cast<const CreateAction*>(a.get())) create->subSkill.Get();
    };
    for (const auto& e : skill.activeEvent) walk(e);
    for (const auto& e : skill.animaEvent) walk(e);
}

Skill* SkillRef::Get() const {
    if (path.empty()) return nullptr;
    if (Skill* s = cached_.Get()) return s;
    cached_ = SkillManager::Instance().GetTemplate(path);
    return cached_.Get();
}

}  // namespace Skill
