/*
 * Turns one parsed JSON skill document into a Skill or MainSkill component on a given GameObject.
 * Build picks the component class first, then walks the keys and hands each value to a Reader,
 * which checks its JSON type before writing it. Events are read by Events, their action lists by
 * Actions, and single actions by Action, which makes objects by class name through the type
 * registry. A field path such as "activeEvent[0].ations[1].tag" grows on the way down, so Fail can
 * say exactly where a value was refused. Bad values are reported and skipped rather than ending
 * the build.
 */
#include "skills/SkillTemplates.h"

#include <initializer_list>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/log/Log.h"
#include "skills/MainSkill.h"
#include "skills/Skill.h"
#include "skills/SkillAction.h"
#include "skills/SkillEvent.h"
#include "skills/SkillTypes.h"

namespace Skill {

namespace {

using nlohmann::json;

// Collects (and logs) the faults of one template file.
class Reader {
public:
    // The file name is copied, while the error list stays the caller's: it may be null and must
    // outlive the Reader.
    Reader(std::string_view where, std::vector<std::string>* errors) : where_(where), errors_(errors) {}

    // An empty field marks a fault of the whole document and leaves out the middle part, giving
    // "skills/bad.json: a skill template must be a JSON object".
    void Fail(const std::string& field, const std::string& what) {
        std::string line = where_ + ": " + (field.empty() ? "" : field + ": ") + what;
        Log::Error(line);
        // The move has to come last, since the log call above still needs the text.
        if (errors_) errors_->push_back(std::move(line));
    }

    // Bool, Float and Text share one contract: on a wrong type they report, return false and leave
    // out untouched, so the caller's default survives. Nothing is converted here, so 1 is not
    // taken for true.
    bool Bool(const json& v, const std::string& field, bool& out) {
        if (!v.is_boolean()) {
            Fail(field, "must be true or false (got " + v.dump() + ")");
            return false;
        }
        out = v.get<bool>();
        return true;
    }
    // Whole numbers pass too: "time": 1 becomes 1.0f.
    bool Float(const json& v, const std::string& field, float& out) {
        if (!v.is_number()) {
            Fail(field, "must be a number (got " + v.dump() + ")");
            return false;
        }
        out = v.get<float>();
        return true;
    }
    bool Text(const json& v, const std::string& field, std::string& out) {
        if (v.is_null()) {
            out.clear();  // none matches the empty text
            return true;
        }
        if (!v.is_string()) {
            Fail(field, "must be a text (got " + v.dump() + ")");
            return false;
        }
        out = v.get<std::string>();
        return true;
    }

    // Returns null when the action itself cannot be made. A bad field is reported but does not
    // cost the action, which comes back with its other fields set.
    std::unique_ptr<SkillAction> Action(const json& data, const std::string& field) {
        if (!data.is_object()) {
            Fail(field, "an action must be an object with a \"type\"");
            return nullptr;
        }
        auto type = data.find("type");
        if (type == data.end() || !type->is_string()) {
            Fail(field, "an action needs its class name in \"type\"");
            return nullptr;
        }
        const std::string& cls = type->get_ref<const std::string&>();
        const engine::TypeInfo* info = engine::TypeRegistry::Find(cls);
        if (!info) {
            Fail(field, "unknown action class '" + cls + "'");
            return nullptr;
        }
        // Being registered is not enough: "Skill.ActiveEvent" is found by name but refused here,
        // before Create is asked for a SkillAction.
        if (!info->IsA(std::type_index(typeid(SkillAction))) || !info->canCreate()) {
            Fail(field, "'" + cls + "' is no action class that can be made by name");
            return nullptr;
        }
        std::unique_ptr<SkillAction> action = engine::TypeRegistry::Create<SkillAction>(cls);
        if (!action) {
            Fail(field, "'" + cls + "' could not be made");
            return nullptr;
        }
        // Fields are looked up on the type of the object just made, since the pointer held here is
        // only a SkillAction.
        auto [resolved, object] = engine::TypeRegistry::Resolve(*action);
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (it.key() == "type") continue;
            std::string name = field + "." + it.key();
            // A fresh copy for each key, so a change made to it during one lookup cannot carry
            // into the next.
            void* owner = object;
            const engine::FieldInfo* f = resolved ? resolved->FindFieldInChain(it.key(), owner) : nullptr;
            if (!f) {
                Fail(name, "'" + cls + "' has no such field");
                continue;
            }
            // For a SkillRef, null resets the reference, a text becomes its path and anything else
            // returns false. The existence check below skips null and empty text, so a sub-skill
            // may be left unset.
            if (!f->set(owner, it.value())) {
                Fail(name, "value does not fit (got " + it.value().dump() + ")");
                continue;
            }
            // A sub-skill names another template by path: it must exist.
            if (f->kind == engine::FieldKind::Custom && it.value().is_string() && !it.value().get_ref<const std::string&>().empty() &&
                !engine::Templates::Exists(it.value().get_ref<const std::string&>()))
                Fail(name, "no template at '" + it.value().get<std::string>() + "'");
        }
        return action;
    }

    // Appends the actions that could be made and drops the others. Messages use the index in the
    // JSON list, which can differ from the one in out: if entry 0 fails, entry 1 lands at out[0].
    void Actions(const json& v, const std::string& field, std::vector<std::unique_ptr<SkillAction>>& out) {
        if (!v.is_array()) {
            Fail(field, "must be a list of actions");
            return;
        }
        for (std::size_t i = 0; i < v.size(); ++i)
            if (auto a = Action(v[i], field + "[" + std::to_string(i) + "]")) out.push_back(std::move(a));
    }

    // Shared by both event kinds. E must have an ations list; own handles the keys peculiar to E
    // and returns false for a key it does not know, which is then reported here.
    template <class E, class Fn>
    void Events(const json& v, const std::string& field, std::vector<E>& out, Fn&& own) {
        if (!v.is_array()) {
            Fail(field, "must be a list of events");
            return;
        }
        out.reserve(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            std::string at = field + "[" + std::to_string(i) + "]";
            const json& e = v[i];
            if (!e.is_object()) {
                Fail(at, "an event must be an object");
                continue;
            }
            // Starts from the defaults of E, so keys missing from the JSON keep them.
            E event;
            for (auto it = e.begin(); it != e.end(); ++it) {
                std::string name = at + "." + it.key();
                if (it.key() == "ations")
                    Actions(it.value(), name, event.ations);
                else if (!own(event, it.key(), it.value(), name))
                    Fail(name, "unknown event field");
            }
            // Stored even if some of its fields were refused. It must be moved, as its actions are
            // held by unique_ptr.
            out.push_back(std::move(event));
        }
    }

private:
    std::string where_;
    std::vector<std::string>* errors_;
};

}  // namespace

Skill* SkillTemplates::Build(engine::GameObject& root, const nlohmann::json& data, std::string_view where,
                             std::vector<std::string>* errors) {
    // Must run before any lookup by class name or enum below. Build calls it for each template, so
    // it has to bear being repeated.
    SkillTypes::RegisterTypes();
    Reader r(where, errors);
    if (!data.is_object()) {
        r.Fail("", "a skill template must be a JSON object");
        return nullptr;
    }
    // The class must be known before the component is added, so it is read ahead of the main loop.
    // That loop visits keys in sorted order and would meet "activeEvent" before "class". An
    // unknown class such as "Spell" is reported and built as a plain Skill.
    bool castable = false;
    if (auto it = data.find("class"); it != data.end()) {
        std::string cls;
        if (r.Text(*it, "class", cls)) {
            std::string_view shortName = engine::TypeRegistry::ShortName(cls);
            if (shortName == "MainSkill")
                castable = true;
            else if (shortName != "Skill")
                r.Fail("class", "must be \"Skill\" or \"MainSkill\" (got '" + cls + "')");
        }
    }
    Skill* skill = castable ? root.AddComponent<MainSkill>() : root.AddComponent<Skill>();
    if (!skill) return nullptr;
    // Steps only between Use and Finish.
    skill->SetEnabled(false);
    // Null for a plain Skill. The MainSkill keys test it, so on a plain Skill they fall through to
    // the last branch.
    auto* main = dynamic_cast<MainSkill*>(skill);

    for (auto it = data.begin(); it != data.end(); ++it) {
        const std::string& key = it.key();
        const json& v = it.value();
        if (key == "class") {
            continue;
        } else if (key == "finishDestory") {
            bool value = skill->finishDestory;
            if (!r.Bool(v, key, value)) continue;
            if (main && value) {
                // Its owner keeps it between casts: handing it back after every cast would pool
                // it while still held.
                r.Fail(key, "a castable skill keeps finishDestory false");
                continue;
            }
            skill->finishDestory = value;
        } else if (key == "isAtkZero" && main) {
            r.Bool(v, key, main->isAtkZero);
        } else if (key == "battlefieldSelect" && main) {
            std::int64_t value = 0;
            // The range check guards the cast: a number outside 0 to 2 is reported and the member
            // keeps its value.
            if (!engine::TypeRegistry::EnumFromJson(std::type_index(typeid(MainSkill::BattlefieldSelect)), v, value) ||
                value < 0 || value > 2)
                r.Fail(key, "must be AttackedNode, Horizontal or HorizontalWithRandom (got " + v.dump() + ")");
            else
                main->battlefieldSelect = static_cast<MainSkill::BattlefieldSelect>(value);
        } else if (key == "activeEvent") {
            r.Events(v, key, skill->activeEvent,
                     [&](ActiveEvent& e, const std::string& k, const json& value, const std::string& name) {
                         if (k != "time") return false;
                         // The result is ignored on purpose: Float has already reported a bad
                         // value, and returning false would add a second, misleading "unknown
                         // event field".
                         r.Float(value, name, e.time);
                         return true;
                     });
        } else if (key == "animaEvent") {
            r.Events(v, key, skill->animaEvent,
                     [&](AnimaEvent& e, const std::string& k, const json& value, const std::string& name) {
                         if (k == "aniName") r.Text(value, name, e.aniName);
                         else if (k == "eventName") r.Text(value, name, e.eventName);
                         else if (k == "canRepeat") r.Bool(value, name, e.canRepeat);
                         else return false;
                         return true;
                     });
        } else {
            // With a plain Skill, "isAtkZero" gives "only a MainSkill has this field" and "speed"
            // gives "unknown field". With a MainSkill, whatever gets here is unknown.
            r.Fail(key, main || (key != "isAtkZero" && key != "battlefieldSelect") ? "unknown field"
                                                                                   : "only a MainSkill has this field");
        }
    }
    return skill;
}

}  // namespace Skill
