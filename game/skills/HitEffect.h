#pragma once
// The hit flash of a fighter's renderer: after Play, the emission colour follows `curve` over
// `time` seconds through a per-renderer property block (the shared material stays untouched).
#include <optional>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Drawable.h"
#include "engine/render/MaterialPropertyBlock.h"

class HitEffect : public engine::Behaviour {
public:
    // The flash colour's property, and the slot the sprite renderer lights from.
    static constexpr std::string_view kEmission = "_Emission";
    static constexpr std::string_view kEmissionColor = "_EmissionColor";

    engine::Color color = engine::Color::white;
    float time = 1.0f;
    engine::AnimationCurve curve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float t = 0.0f;
    engine::Ref<engine::Drawable> render;
    std::optional<engine::MaterialPropertyBlock> block;

    HitEffect() = default;
    HitEffect(const HitEffect&) = default;

    // Starts the flash again from its beginning.
    void Play();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override { render = map.Map(render); }
};
