/*
 * Each setter stores its value twice, by name in properties and in the block that goes to the
 * renderer. The named record is what allows one override to be dropped, because the block can then
 * be emptied and refilled from the rest. Setters and ClearProperty finish by pushing the block to
 * the renderer, which is searched for at most once.
 */
#include "skills/MaterialPropertyManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "framework/log/Log.h"

void MaterialPropertyManager::PropertieData::WriteTo(std::string_view name, engine::MaterialPropertyBlock& b) const {
    // Only the member that type points to is written; the others may hold values from an earlier
    // type under the same name.
    switch (type) {
    case ValueType::Float: b.SetFloat(name, value); break;
    case ValueType::Color: b.SetColor(name, color); break;
    case ValueType::Texture: b.SetTexture(name, textrue); break;
    case ValueType::Vector4: b.SetVector(name, vector4); break;
    case ValueType::Matrix4x4: b.SetMatrix(name, matrix4x4); break;
    }
}

engine::Drawable* MaterialPropertyManager::Render() {
    // The search is marked as done even when it finds nothing, so an object without a renderer is
    // not searched at every refresh. A renderer already assigned to render is used without a
    // search.
    if (!render && !looked_) {
        looked_ = true;
        render = engine::Ref<engine::Drawable>(GetComponent<engine::Drawable>());
    }
    return render.Get();
}

void MaterialPropertyManager::Awake() {
    if (engine::Drawable* r = Render()) {
        r->SetSortingLayerID(sortingLayerID);
        r->SetSortingOrder(sortingOrder);
    }
}

template <class T>
void MaterialPropertyManager::Set(std::string_view name, T value) {
    auto it = properties.find(name);
    // A known name keeps its entry, so a new value replaces the old one and may change its type.
    if (it == properties.end()) it = properties.emplace(std::string(name), PropertieData{}).first;
    it->second.SetValue(std::move(value));
    // The value has been moved into the entry, so the block is written from there.
    it->second.WriteTo(name, block);
    RefreshProperty();
}

void MaterialPropertyManager::SetFloat(std::string_view name, float value) { Set(name, value); }
void MaterialPropertyManager::SetColor(std::string_view name, engine::Color value) { Set(name, value); }
void MaterialPropertyManager::SetTexture(std::string_view name, std::shared_ptr<engine::Texture> value) { Set(name, std::move(value)); }
void MaterialPropertyManager::SetVector(std::string_view name, engine::Vector4 value) { Set(name, value); }
void MaterialPropertyManager::SetMatrix(std::string_view name, const engine::Matrix4x4& value) { Set(name, value); }

void MaterialPropertyManager::ClearProperty(std::string_view name) {
    if (auto it = properties.find(name); it != properties.end()) properties.erase(it);
    // The whole block is rebuilt from what remains. An unknown name removes nothing, but the
    // rebuild and the push still happen.
    block.Clear();
    for (const auto& [key, data] : properties) data.WriteTo(key, block);
    RefreshProperty();
}

void MaterialPropertyManager::ClearAll() {
    properties.clear();
    block.Clear();
}

void MaterialPropertyManager::RefreshProperty() {
    engine::Drawable* r = Render();
    if (!r) {
        Log::Error("MaterialPropertyManager Render is null!" + gameObject().name());
        return;
    }
    // Copied into the renderer's own block, whose entries are reused: no allocation once warm.
    // An empty block takes the renderer's block away.
    if (block.isEmpty()) r->SetPropertyBlock(engine::MaterialPropertyBlock{});
    else r->SetPropertyBlock(block);
}
