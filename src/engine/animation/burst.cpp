/*
 * Draws a spray of particles without storing them: each draw works out which particle numbers may
 * be alive at the current time, and derives each one's look from its number, its age and the seed.
 * OnEnable sets the start time and the seed that all drawing rests on, and the frame step only
 * keeps a looping burst awake. The birth positions of a trail are the one thing that drawing adds
 * to, and OnEnable empties them.
 */
#include "engine/animation/burst.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/draw/sprite.h"
#include "engine/engine_state.h"
#include "engine/game_time.h"
#include "engine/random.h"

namespace frelbix {

float BurstRecipe::Range::Draw(Random& random) const {
    return random.Between(low, high);
}

void Burst::OnEnable() {
    startTime = Time::Now();
    seed = Random::Decoration().Next();
    birthPositions.clear();
    if (recipe->loop) return Wake();
    // Shared by everything that moves, so it is only ever raised here. A delay of 0.2, an `over`
    // of 1 and a life of up to 0.5 keep the world moving until 1.7 seconds after the start.
    double& movingUntil = Engine().movingUntil;
    movingUntil = std::max(movingUntil, startTime + recipe->delay + recipe->over + recipe->life.high);
}

void Burst::OnFrame() {
    if (!recipe->loop) Rest(kFrame);
}

void Burst::Draw(const Appearance& appearance, DrawList& frame) const {
    const float time = static_cast<float>(Time::Now() - startTime) - recipe->delay;
    if (time < 0) return;

    const float interval = recipe->over / float(recipe->count);
    int first = 0;
    int last = recipe->count - 1;
    if (interval > 0) {
        // With 10 particles over 1 second the interval is 0.1: at time 0.75 and a life of at most
        // 0.5, numbers 2 to 7 are drawn. A loop lets the numbers run on past `count`.
        const int newest = static_cast<int>(time / interval);
        first = std::max(0, static_cast<int>((time - recipe->life.high) / interval));
        last = recipe->loop ? newest : std::min(last, newest);
    } else if (time > recipe->life.high) {
        return;
    }
    for (int number = first; number <= last; ++number) {
        DrawParticle(number, time - float(number) * interval, Birthplace(number, appearance), frame);
    }
}

Appearance Burst::Birthplace(int number, const Appearance& now) const {
    if (!recipe->trail) return now;
    const auto index = static_cast<std::size_t>(number);
    // Only the new places are filled, so a particle keeps the position of its first draw.
    if (birthPositions.size() <= index) birthPositions.resize(index + 1, now.placement.position);
    Appearance then = now;
    then.placement.position = birthPositions[index];
    return then;
}

void Burst::DrawParticle(int number, float age, const Appearance& birthplace, DrawList& frame) const {
    // Seeded alike in every frame, so a particle gets the same values again. The draws below must
    // keep an order that does not depend on age, or particles would jump between frames.
    Random random(Random(seed + static_cast<std::uint64_t>(number)).Next());
    const float progress = age / recipe->life.Draw(random);
    // Written as a negation so that a life of 0 at age 0, which gives NaN, is dropped too.
    if (!(progress < 1)) return;

    // A single bang shares the circle out among its particles, so that no side comes up empty.
    const float slice = random.Between(0, 1);
    const float share = recipe->over > 0 ? slice : (float(number) + slice) / float(recipe->count);
    const float angle = std::lerp(recipe->angle.low, recipe->angle.high, share);
    // The integral of a speed that decays exponentially: with a drag of 2, a particle never gets
    // further than half a second at full speed.
    const float travelTime = recipe->drag > 0 ? (1 - std::exp(-recipe->drag * age)) / recipe->drag : age;
    const float radius = recipe->radius.Draw(random);
    const float distance = radius + recipe->speed.Draw(random) * travelTime;

    Placement particle;
    particle.position = distance * Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
    particle.scale = Vec2(recipe->size.Draw(random) * std::lerp(1.0f, recipe->endSize, progress));
    const float spin = recipe->spin.Draw(random);
    particle.rotation = recipe->align ? angle : spin == 0 ? 0 : random.Between(0, 360) + spin * age;

    Placement onCanvas = birthplace.placement.Then(particle);
    // Gravity pulls down the screen, however the effect is turned.
    onCanvas.position.y -= recipe->gravity * age * age / 2 * std::abs(birthplace.placement.scale.y);

    Color shade = birthplace.tint * color;
    // A fade of 0.4 leaves the particle at full strength until 0.6 of its life; at 0.8 it is at
    // half.
    if (recipe->fade > 0) shade.a *= std::min(1.0f, (1 - progress) / recipe->fade);
    frame.push_back(SpriteCommand(random.Pick(recipe->pictures), recipe->additive, onCanvas, shade));
    frame.back().clip = birthplace.clip;
}

}  // namespace frelbix
