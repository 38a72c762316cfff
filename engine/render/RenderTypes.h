#pragma once
// Registers the renderers and cameras with the TypeRegistry under their class names, with the
// fields that data templates set:
//   {"type": "SpriteRenderer", "fields": {"sprite": "Battle/Orc", "sortingOrder": 3}}
// Calling it again (after TypeRegistry::Clear, or twice) is harmless.
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Drawable.h"

namespace engine {

class RenderTypes {
public:
    static void Register();

    // The fields every drawable shares, for a drawable class registered here or in a module above.
    template <class T>
        requires std::is_base_of_v<Drawable, T>
    static TypeInfo& DrawableFields(TypeInfo& info) {
        return info.Field("sortingLayerID", AsMemberOf<T>(&Drawable::sortingLayerID_))
            .Field("sortingOrder", AsMemberOf<T>(&Drawable::sortingOrder_))
            .Field("material", AsMemberOf<T>(&Drawable::material_));
    }
};

} // namespace engine
