#pragma once

#include <optional>
#include <string_view>

namespace frelbix {

// clang-format off
enum class Easing {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
};
// clang-format on
using enum Easing;

// Exactly 0 at and below t = 0, exactly 1 at and above t = 1.
float Eased(Easing easing, float t);

std::optional<Easing> EasingNamed(std::string_view name);

}  // namespace frelbix
