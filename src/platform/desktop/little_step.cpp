#include "platform/desktop/little_step.h"

#include <algorithm>

namespace frelbix {
namespace {

constexpr float kLittleStep = 1;
constexpr float kLittleStepWhileDozing = 3;

}  // namespace

// A window smaller than the canvas keeps the steps of one at its size, which its rounding to whole pixels needs.
bool IsLittleStep(int pixels, bool isDozing, float pixelsPerUnit) {
    const float step = isDozing ? kLittleStepWhileDozing : kLittleStep;
    return float(pixels) <= step * std::max(1.0f, pixelsPerUnit);
}

}  // namespace frelbix
