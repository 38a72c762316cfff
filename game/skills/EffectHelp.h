#pragma once
// Pooled effects by resource path, given back to their pool after their life time.
#include <string_view>

#include "engine/base/Vector3.h"
#include "engine/core/Transform.h"

class EffectHelp {
public:
    static engine::Transform* PlayEffect(std::string_view path, engine::Vector3 pos, float life);
    static engine::Transform* PlayEffect(std::string_view path, engine::Vector3 pos, engine::Vector3 right,
                                         float life, engine::Transform* parent, float size);
};
