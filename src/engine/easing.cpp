/*
 * Maps progress from 0 to 1 onto a named curve. One table serves both ways in: Eased uses the
 * enumerator as an index into it, and EasingNamed searches the names and turns the index found
 * back into an enumerator.
 */
#include "engine/easing.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace frelbix {
namespace {

struct Curve {
    std::string_view name;
    // Takes a reference because GLM's easing functions do, and their addresses are stored as they
    // are.
    float (*at)(const float&);
};

// In the order of the enumeration.
constexpr Curve kCurves[] = {
    {"Linear", glm::linearInterpolation<float>},
    {"InSine", glm::sineEaseIn<float>},
    {"OutSine", glm::sineEaseOut<float>},
    {"InOutSine", glm::sineEaseInOut<float>},
    {"InQuad", glm::quadraticEaseIn<float>},
    {"OutQuad", glm::quadraticEaseOut<float>},
    {"InOutQuad", glm::quadraticEaseInOut<float>},
    {"InCubic", glm::cubicEaseIn<float>},
    {"OutCubic", glm::cubicEaseOut<float>},
    {"InOutCubic", glm::cubicEaseInOut<float>},
    {"InQuart", glm::quarticEaseIn<float>},
    {"OutQuart", glm::quarticEaseOut<float>},
    {"InOutQuart", glm::quarticEaseInOut<float>},
    {"InQuint", glm::quinticEaseIn<float>},
    {"OutQuint", glm::quinticEaseOut<float>},
    {"InOutQuint", glm::quinticEaseInOut<float>},
    {"InExpo", glm::exponentialEaseIn<float>},
    {"OutExpo", glm::exponentialEaseOut<float>},
    {"InOutExpo", glm::exponentialEaseInOut<float>},
    {"InCirc", glm::circularEaseIn<float>},
    {"OutCirc", glm::circularEaseOut<float>},
    {"InOutCirc", glm::circularEaseInOut<float>},
    {"InBack", glm::backEaseIn<float>},
    {"OutBack", glm::backEaseOut<float>},
    {"InOutBack", glm::backEaseInOut<float>},
    {"InElastic", glm::elasticEaseIn<float>},
    {"OutElastic", glm::elasticEaseOut<float>},
    {"InOutElastic", glm::elasticEaseInOut<float>},
    {"InBounce", glm::bounceEaseIn<float>},
    {"OutBounce", glm::bounceEaseOut<float>},
    {"InOutBounce", glm::bounceEaseInOut<float>},
};
// Catches a missing or surplus row, but not two rows that are swapped.
static_assert(std::size(kCurves) == static_cast<std::size_t>(InOutBounce) + 1);

}  // namespace

float Eased(Easing easing, float t) {
    // The ends are returned outright, which makes them exact and keeps GLM's functions within
    // their domain. In between, the back and elastic curves may leave the range from 0 to 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return kCurves[static_cast<std::size_t>(easing)].at(t);
}

// The match is exact, case included: "InQuad" is found at index 4, while "inquad" gives nullopt.
std::optional<Easing> EasingNamed(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kCurves); ++i) {
        if (kCurves[i].name == name) return static_cast<Easing>(i);
    }
    return std::nullopt;
}

}  // namespace frelbix
