#include "framework/reflection/ScriptableUtility.h"

#include <algorithm>
#include <vector>

#include "engine/base/Debug.h"
#include "framework/reflection/ReflectionUtility.h"

namespace EngineExtension {

std::shared_ptr<ScriptableObject> ScriptableUtility::Instantiate0(const std::shared_ptr<ScriptableObject>& source) {
    if (!source) return nullptr;
    std::vector<ScriptableObject*> sources{source.get()};
    ReflectionUtility::GetAllReferenceInstance<ScriptableObject>(sources, source.get(), true);
    std::vector<std::shared_ptr<ScriptableObject>> copies;
    copies.reserve(sources.size());
    for (ScriptableObject* s : sources) {
        std::shared_ptr<ScriptableObject> copy = engine::TypeRegistry::Clone(*s);
        if (!copy) return nullptr;  // logged by the registry
        copies.push_back(std::move(copy));
    }
    const std::type_index assetType(typeid(ScriptableObject));
    for (size_t j = 0; j < copies.size(); ++j) {
        auto [type, object] = engine::TypeRegistry::Resolve(*copies[j]);
        type->ForEachField(object, [&](const engine::FieldInfo& f, void* owner) {
            if (!f.remap) return;
            f.remap(owner, [&](void* held, const engine::TypeInfo& heldType) -> std::shared_ptr<void> {
                auto* asset = static_cast<ScriptableObject*>(heldType.ToBase(held, assetType));
                if (!asset) return nullptr;  // not a data asset: stays shared
                auto it = std::find(sources.begin(), sources.end(), asset);
                if (it == sources.end()) {
                    engine::Debug::LogError("ScriptableUtility: a reference outside the copied set stays shared: " +
                                            asset->name);
                    return nullptr;
                }
                const auto& copy = copies[static_cast<size_t>(it - sources.begin())];
                return std::shared_ptr<void>(copy, engine::TypeRegistry::Resolve(*copy).second);
            });
        });
        copies[j]->name = sources[j]->name;
    }
    return copies.front();
}

} // namespace EngineExtension
