#pragma once

#include <cstdint>
#include <utility>

namespace frelbix {

// A seeded stream that gives the same numbers on every machine and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    // Two streams, so that a new sparkle never changes a game.
    static Random& Rules();
    static Random& Decoration();

    // From `min` up to but not including `limit`; `min` when there is nothing in between.
    int Range(int min, int limit);
    float Between(float min, float max);

    // The list must not be empty.
    template <class List>
    auto& Pick(List& list) {
        return list.at(static_cast<std::size_t>(Range(0, static_cast<int>(list.size()))));
    }

    template <class List>
    void Shuffle(List& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) std::swap(list[i], list[Range(i, count)]);
    }

    std::uint64_t Next();

private:
    std::uint64_t state;
};

}  // namespace frelbix
