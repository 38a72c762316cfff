#pragma once
// A sub-skill template named by resource path in a skill template ("subSkill": "Skills/arrow").
// Resolved through SkillManager::GetTemplate on first use and kept as a Ref, so a template that
// goes away reads as none (logged by the manager) instead of dangling.
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeRegistry.h"

namespace Skill {

class Skill;

struct SkillRef {
    SkillRef() = default;
    explicit SkillRef(std::string p) : path(std::move(p)) {}

    std::string path;

    // The template, or null when the path is empty or names no skill template.
    Skill* Get() const;
    explicit operator bool() const { return !path.empty(); }

private:
    mutable engine::Ref<Skill> cached_;
};

}  // namespace Skill

namespace engine::detail {

template <>
struct FieldCodec<Skill::SkillRef> {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = FieldKind::Custom;
    static bool Set(Skill::SkillRef& m, const nlohmann::json& v) {
        if (v.is_null()) {
            m = {};
            return true;
        }
        if (!v.is_string()) return false;
        m = Skill::SkillRef{v.get<std::string>()};
        return true;
    }
    static nlohmann::json Get(const Skill::SkillRef& m) { return m.path; }
    static void Copy(Skill::SkillRef& dst, const Skill::SkillRef& src) { dst = Skill::SkillRef{src.path}; }
};

}  // namespace engine::detail
