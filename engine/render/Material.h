#pragma once
// A minimal material: a shader name, colour and float properties, and whether it blends. Values
// live in the same store as a renderer's MaterialPropertyBlock, which overrides them per
// renderer. Shared materials are looked up by name; "Default" and "Grey" (the desaturating one
// the UI uses for locked things, also usable on world sprites) always exist.
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Material {
public:
    static constexpr std::string_view kDefaultShader = "Sprites/Default";
    static constexpr std::string_view kGreyShader = "UI/Grey";

    explicit Material(std::string_view shader = kDefaultShader, bool transparent = true)
        : shader_(shader), transparent_(transparent) {}

    const std::string& shader() const { return shader_; }
    void SetShader(std::string_view shader) { shader_ = shader; }
    // Opaque materials draw at full alpha.
    bool transparent() const { return transparent_; }
    void SetTransparent(bool v) { transparent_ = v; }
    bool grey() const { return shader_ == kGreyShader; }

    // "_Color", white when unset.
    Color color() const { return HasProperty("_Color") ? GetColor("_Color") : Color::white; }
    void SetColor(Color c) { SetColor("_Color", c); }
    void SetColor(std::string_view name, Color c) { values_.SetColor(name, c); }
    Color GetColor(std::string_view name) const { return values_.GetColor(name); }
    void SetFloat(std::string_view name, float v) { values_.SetFloat(name, v); }
    float GetFloat(std::string_view name) const { return values_.GetFloat(name); }
    bool HasProperty(std::string_view name) const { return values_.HasProperty(name); }
    const MaterialPropertyBlock& properties() const { return values_; }

    // A shared material by name; null when none is registered under it.
    static std::shared_ptr<Material> Find(std::string_view name);
    // Registers (or replaces) a shared material.
    static void Register(std::string_view name, std::shared_ptr<Material> material);
    static const std::shared_ptr<Material>& Grey();
    // Back to just the built-in materials (tests).
    static void ResetShared();

private:
    std::string shader_;
    bool transparent_ = true;
    MaterialPropertyBlock values_;
};

} // namespace engine
