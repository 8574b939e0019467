// Sums and products of counts that stop at the ends of an int rather than wrap round: a level row may ask for
// 2,147,483,647 moves, and its score must still come out as the largest there is, not as a debt.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace frelbix {

constexpr int Saturated(std::int64_t value) {
    constexpr std::int64_t kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, kLeast, kMost));
}

constexpr int SaturatingSum(int a, int b) {
    return Saturated(std::int64_t{a} + b);
}

constexpr int SaturatingProduct(int a, int b) {
    return Saturated(std::int64_t{a} * b);
}

}  // namespace frelbix
