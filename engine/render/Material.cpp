/*
 * Keeps the process-wide table of named materials behind Find and Register. The table is built
 * with its two built-in entries on first use, and ResetShared rebuilds it in place.
 */
#include "engine/render/Material.h"

#include <map>

namespace engine {

namespace {

struct Shared {
    std::map<std::string, std::shared_ptr<Material>, std::less<>> byName;
    // Held apart from the table, so Grey() needs no lookup and is not affected by a Register under
    // "Grey".
    std::shared_ptr<Material> grey;
    Shared() { Reset(); }
    void Reset() {
        byName.clear();
        // New objects on every reset; holders of earlier pointers keep the old materials.
        grey = std::make_shared<Material>(Material::kGreyShader);
        byName.emplace("Default", std::make_shared<Material>());
        byName.emplace("Grey", grey);
    }
};

Shared& S() {
    static Shared s;
    return s;
}

}  // namespace

std::shared_ptr<Material> Material::Find(std::string_view name) {
    auto& m = S().byName;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

void Material::Register(std::string_view name, std::shared_ptr<Material> material) {
    auto& m = S().byName;
    auto it = m.find(name);
    if (it == m.end())
        m.emplace(std::string(name), std::move(material));
    else
        it->second = std::move(material);
}

const std::shared_ptr<Material>& Material::Grey() { return S().grey; }

void Material::ResetShared() { S().Reset(); }

} // namespace engine
