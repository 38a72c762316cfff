/*
 * Reads single values out of a parsed JSON object into typed variables. Each Read looks its key up
 * through Find, checks the kind, and assigns the target only once the whole value has converted. A
 * false result therefore covers two cases: the key is absent, which is quiet, or the value does
 * not fit, which goes through Report to the error log. No state is kept between calls.
 */
#include "data/SceneValue.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "framework/log/Log.h"

namespace {

// The pointer refers into obj, so it is usable only while obj lives and is not changed. An obj
// that is not an object counts as lacking the key.
const nlohmann::json* Find(const nlohmann::json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// 3.0 is refused, because the JSON library stores it as a floating number; 2147483648 fails the
// range check instead of wrapping.
bool ToInt(const nlohmann::json& v, std::int32_t& out) {
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return false;
        out = static_cast<std::int32_t>(n);
        return true;
    }
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<std::int32_t>(n);
        return true;
    }
    return false;
}

// Integers are accepted too, and out is written only on success, which lets the float Read pass
// its own target straight in.
bool ToFloat(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    out = v.get<float>();
    return true;
}

}  // namespace

void SceneValue::Report(std::string_view key, std::string_view expected) {
    Log::Error("场景数值格式错误:" + std::string(key) + " 应为" + std::string(expected));
}

const nlohmann::json* SceneValue::Section(const nlohmann::json& values, std::string_view name) {
    const nlohmann::json* v = Find(values, name);
    if (!v) return nullptr;
    if (!v->is_object()) {
        Report(name, "对象");
        return nullptr;
    }
    return v;
}

bool SceneValue::Read(const nlohmann::json& obj, std::string_view key, std::int32_t& out) {
    const nlohmann::json* v = Find(obj, key);
    if (!v) return false;
    std::int32_t n = 0;
    if (!ToInt(*v, n)) {
        Report(key, "整数");
        return false;
    }
    out = n;
    return true;
}

bool SceneValue::Read(const nlohmann::json& obj, std::string_view key, float& out) {
    const nlohmann::json* v = Find(obj, key);
    if (!v) return false;
    if (!ToFloat(*v, out)) {
        Report(key, "数字");
        return false;
    }
    return true;
}

bool SceneValue::Read(const nlohmann::json& obj, std::string_view key, std::string& out) {
    const nlohmann::json* v = Find(obj, key);
    if (!v) return false;
    // A JSON null counts as empty text here and succeeds, unlike in the other overloads, which
    // report it.
    if (v->is_null()) {
        out.clear();
        return true;
    }
    if (!v->is_string()) {
        Report(key, "文本");
        return false;
    }
    out = v->get<std::string>();
    return true;
}

bool SceneValue::Read(const nlohmann::json& obj, std::string_view key, engine::Vector2& out) {
    const nlohmann::json* v = Find(obj, key);
    if (!v) return false;
    // Filled apart from out: with [1, "a"] the x is already stored when y fails, and out must not
    // end up half changed.
    engine::Vector2 r;
    bool ok = false;
    if (v->is_array() && v->size() == 2) {
        ok = ToFloat((*v)[0], r.x) && ToFloat((*v)[1], r.y);
    } else if (v->is_object()) {
        const nlohmann::json* x = Find(*v, "x");
        const nlohmann::json* y = Find(*v, "y");
        ok = x && y && ToFloat(*x, r.x) && ToFloat(*y, r.y);
    }
    if (!ok) {
        Report(key, "二维向量");
        return false;
    }
    out = r;
    return true;
}

bool SceneValue::Read(const nlohmann::json& obj, std::string_view key, std::vector<std::int32_t>& out) {
    const nlohmann::json* v = Find(obj, key);
    if (!v) return false;
    // One bad element rejects the whole list, so [1, 2, "x"] leaves out as it was, while []
    // succeeds and empties it.
    std::vector<std::int32_t> r;
    bool ok = v->is_array();
    if (ok) {
        r.reserve(v->size());
        for (const auto& e : *v) {
            std::int32_t n = 0;
            if (!ToInt(e, n)) {
                ok = false;
                break;
            }
            r.push_back(n);
        }
    }
    if (!ok) {
        Report(key, "整数数组");
        return false;
    }
    out = std::move(r);
    return true;
}
