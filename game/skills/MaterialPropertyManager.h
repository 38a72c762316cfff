/*
 * A component that pairs a typed record of the overrides with the property block built from it.
 * Setters write both and hand the block to the renderer, while getters read the block alone. The
 * sorting values are applied in Awake, so they must be set before the object wakes; a later change
 * to the fields does not reach the renderer by itself.
 */
#pragma once
// Named per-renderer material overrides, kept so that one can be dropped and the rest written
// back, and the renderer's sorting layer and order from the scene.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Vector4.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Drawable.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class Texture;
}

class MaterialPropertyManager : public engine::Behaviour {
public:
    enum class ValueType : int { Float = 0, Color = 1, Texture = 2, Vector4 = 3, Matrix4x4 = 4 };

    // One override as a tagged value. Each SetValue changes the tag together with its member, so
    // the two agree as long as values go in that way.
    struct PropertieData {
        ValueType type = ValueType::Float;
        float value = 0.0f;
        engine::Color color;
        std::shared_ptr<engine::Texture> textrue;
        engine::Vector4 vector4;
        engine::Matrix4x4 matrix4x4 = engine::Matrix4x4::identity;

        void SetValue(float v) { type = ValueType::Float, value = v; }
        void SetValue(engine::Color v) { type = ValueType::Color, color = v; }
        void SetValue(std::shared_ptr<engine::Texture> v) { type = ValueType::Texture, textrue = std::move(v); }
        void SetValue(engine::Vector4 v) { type = ValueType::Vector4, vector4 = v; }
        void SetValue(const engine::Matrix4x4& v) { type = ValueType::Matrix4x4, matrix4x4 = v; }
        void WriteTo(std::string_view name, engine::MaterialPropertyBlock& block) const;
    };

    MaterialPropertyManager() = default;
    // The copy takes the sorting and the recorded overrides, but render, block and looked_ start
    // at their defaults. It therefore searches its own object for a renderer instead of sharing
    // the one of o.
    MaterialPropertyManager(const MaterialPropertyManager& o)
        : Behaviour(o), sortingLayerID(o.sortingLayerID), sortingOrder(o.sortingOrder), properties(o.properties) {}

    engine::Ref<engine::Drawable> render;
    int sortingLayerID = 0;
    int sortingOrder = 0;
    engine::MaterialPropertyBlock block;
    // std::less<> allows a lookup by string_view without building a string first.
    std::map<std::string, PropertieData, std::less<>> properties;

    // The renderer on this object (looked up on first use).
    engine::Drawable* Render();
    // Writes through this reference bypass properties. RefreshProperty sends them along, but the
    // next ClearProperty rebuilds the block without them.
    engine::MaterialPropertyBlock& Block() { return block; }
    bool IsEmpty() const { return block.isEmpty(); }

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, engine::Color value);
    void SetTexture(std::string_view name, std::shared_ptr<engine::Texture> value);
    void SetVector(std::string_view name, engine::Vector4 value);
    void SetMatrix(std::string_view name, const engine::Matrix4x4& value);

    // Like the other getters this asks the block and not the renderer, so a value that was set can
    // be read back even when no renderer was found.
    float GetFloat(std::string_view name) const { return block.GetFloat(name); }
    engine::Color GetColor(std::string_view name) const { return block.GetColor(name); }
    std::shared_ptr<engine::Texture> GetTexture(std::string_view name) const { return block.GetTexture(name); }
    engine::Vector4 GetVector(std::string_view name) const { return block.GetVector(name); }
    engine::Matrix4x4 GetMatrix(std::string_view name) const { return block.GetMatrix(name); }

    void ClearProperty(std::string_view name);
    // Forgets every override without refreshing: the renderer keeps what it last received.
    void ClearAll();
    // Sends the block as it stands and does not consult properties. Without a renderer it logs an
    // error and sends nothing.
    void RefreshProperty();

protected:
    void Awake() override;

private:
    // The shared body of the five setters. It is defined in the source file, so it can be
    // instantiated only there.
    template <class T>
    void Set(std::string_view name, T value);
    bool looked_ = false;
};
