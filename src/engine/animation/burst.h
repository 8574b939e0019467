#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/draw/graphic.h"

namespace frelbix {

class Random;

// The fields are explained in assets/effects/README.md.
struct BurstRecipe {
    struct Range {
        float low, high;
        float Draw(Random& random) const;
    };

    std::vector<Picture> pictures;
    bool additive = false;
    int count = 8;
    float delay = 0;
    float over = 0;
    bool loop = false;
    bool trail = false;
    Range life{0.5f, 0.5f};
    Range radius{0, 0};
    Range angle{0, 360};
    Range speed{2, 2};
    float drag = 0;
    float gravity = 0;
    Range size{1, 1};
    float endSize = 0.3f;
    Range spin{0, 0};
    bool align = false;
    float fade = 0.4f;
};

// Particles that start whenever the node is switched on. Each is a formula of its number and its age, so a burst
// keeps no particles and costs nothing unless it is drawn.
class Burst : public Graphic {
public:
    explicit Burst(std::shared_ptr<const BurstRecipe> recipe) : recipe(std::move(recipe)) {}

    void Draw(const Appearance& appearance, DrawList& frame) const override;

protected:
    void OnEnable() override;
    // Its particles are drawn from the time alone, so the world is not still until the last is gone; one that loops
    // keeps a frame step for that.
    void OnFrame() override;

private:
    void DrawParticle(int number, float age, const Appearance& birthplace, DrawList& frame) const;
    Appearance Birthplace(int number, const Appearance& now) const;

    std::shared_ptr<const BurstRecipe> recipe;
    double startTime = 0;
    std::uint64_t seed = 0;
    // For a trail: where the node was when each particle was first drawn.
    mutable std::vector<Vec2> birthPositions;
};

}  // namespace frelbix
