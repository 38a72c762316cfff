#pragma once
// Easing functions of normalised time t in [0, 1] (the usual Penner set). Back and elastic
// kinds overshoot outside [0, 1].
namespace engine {

enum class Ease {
    Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// overshoot applies to the Back kinds (1.70158 by default); amplitude and period to Elastic.
float EaseValue(Ease ease, float t, float overshoot = 1.70158f, float period = 0.0f);

} // namespace engine
