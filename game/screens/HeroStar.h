#pragma once
// The row of star marks of a hero (roster card, details, slot picker).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class HeroStar : public engine::Behaviour {
public:
    static constexpr const char* kBlast = "Effect/UiEffect/P_UiEffect_StarBlast";

    std::vector<engine::Ref<engine::GameObject>> stars;

    // The first num marks shown; with effect the burst plays on the last shown one.
    void Set(int num, bool effect);

    // A row of count marks, size apart, centred under parent.
    static HeroStar* Create(const char* name, engine::Transform* parent, int count, float size);
};
