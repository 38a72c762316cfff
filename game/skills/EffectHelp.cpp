#include "skills/EffectHelp.h"

// No effects until the pools land.
engine::Transform* EffectHelp::PlayEffect(std::string_view, engine::Vector3, float) { return nullptr; }
engine::Transform* EffectHelp::PlayEffect(std::string_view, engine::Vector3, engine::Vector3, float,
                                          engine::Transform*, float) {
    return nullptr;
}
