#include "engine/random.h"

#include "engine/engine_state.h"

namespace frelbix {

Random& Random::Rules() {
    return Engine().rules;
}

Random& Random::Decoration() {
    return Engine().decoration;
}

// A counter put through a bit mixer: any seed is a good one, and neighbouring seeds give unrelated streams.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int limit) {
    if (limit <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Between(float min, float max) {
    constexpr int kFloatBits = 24;
    const float unit = static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
    return min + (max - min) * unit;
}

}  // namespace frelbix
