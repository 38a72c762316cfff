/*
 * A map from property name to one typed value. Setters overwrite whatever the name held, even a
 * value of another kind, and getters go through one typed lookup that falls back to a default
 * instead of failing. Material stores its own values in the same class.
 */
#pragma once
// Per-renderer overrides of material values ("_Color", "_EmissionColor", ...), so that one
// renderer can differ from others sharing its material.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Color.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Vector4.h"

namespace engine {

// A declaration is enough here, since textures are held through shared_ptr.
class Texture;

class MaterialPropertyBlock {
public:
    using Value = std::variant<float, Color, Vector4, Matrix4x4, std::shared_ptr<Texture>>;

    void SetFloat(std::string_view name, float v) { values_[std::string(name)] = v; }
    void SetColor(std::string_view name, Color v) { values_[std::string(name)] = v; }
    void SetVector(std::string_view name, Vector4 v) { values_[std::string(name)] = v; }
    void SetMatrix(std::string_view name, const Matrix4x4& v) { values_[std::string(name)] = v; }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> v) { values_[std::string(name)] = std::move(v); }

    // The stored value, or zero / null when there is none of that kind.
    float GetFloat(std::string_view name) const { return Get<float>(name, 0.0f); }
    Color GetColor(std::string_view name) const { return Get<Color>(name, Color(0, 0, 0, 0)); }
    Vector4 GetVector(std::string_view name) const { return Get<Vector4>(name, Vector4()); }
    // Falls back to identity, not to a zero matrix.
    Matrix4x4 GetMatrix(std::string_view name) const { return Get<Matrix4x4>(name, Matrix4x4::identity); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return Get<std::shared_ptr<Texture>>(name, nullptr); }
    // True for a value of any kind, so a typed getter can still return its fallback for the same
    // name.
    bool HasProperty(std::string_view name) const { return values_.find(name) != values_.end(); }

    void Clear() { values_.clear(); }
    bool isEmpty() const { return values_.empty(); }
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }
    // Compares names, kinds and values; textures are equal when they are the same object.
    bool operator==(const MaterialPropertyBlock&) const = default;

private:
    template <class T>
    T Get(std::string_view name, T fallback) const {
        auto it = values_.find(name);
        if (it == values_.end()) return fallback;
        // The kind must match exactly: a float stored as "_Color" reads back through GetColor as
        // (0, 0, 0, 0), with no conversion.
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return fallback;
    }
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, Value, std::less<>> values_;
};

} // namespace engine
