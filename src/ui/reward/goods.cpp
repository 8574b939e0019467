/*
 * Flies one pooled piece from a scattered start to its counter. Fly places the piece and chains a
 * short drift and the flight itself. The end of the journey and Cancel both lead to Arrive, which
 * returns the piece to the pool and then calls back.
 */
#include "ui/reward/goods.h"

#include <glm/gtc/constants.hpp>

#include "core/pools.h"
#include "engine/draw/sprite.h"
#include "engine/node.h"
#include "engine/random.h"

namespace frelbix {
namespace {

Vec2 InsideUnitCircle() {
    const float angle = Random::Decoration().Between(0, glm::two_pi<float>());
    // The square root spreads the points evenly over the area: a draw of 0.25 gives radius 0.5,
    // and that inner circle holds a quarter of the area.
    return std::sqrt(Random::Decoration().Between(0, 1)) * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace

void Goods::ShowEarnEffect(Picture picture, const Flight& flight, Callback onArrive) {
    renderer->picture = picture;
    Fly(aroundRadius, flight, std::move(onArrive));
}

void Goods::Fly(float radius, const Flight& flight, Callback onArrive) {
    const float scatter = node->WorldPlacement().scale.x * radius;
    const Vec2 start = flight.from + scatter * InsideUnitCircle();
    node->SetWorldXY(start);
    arrival = std::move(onArrive);
    journey =
        Tween::Sequence()
            .Append(Tween::WorldMove(node, start + scatter * InsideUnitCircle(), flight.timeAround).Ease(InOutQuad))
            .Append(Tween::WorldMove(node, flight.to, flight.timeToTarget).Ease(InSine))
            .OnComplete([this] { Arrive(); });
}

void Goods::Cancel() {
    if (!journey.IsAlive()) return;
    journey.Kill();
    Arrive();
}

void Goods::Despawn() {
    GoodsPool().Despawn(node);
}

void Goods::Arrive() {
    Despawn();
    // The callback is taken out before it runs, so one flight cannot report twice.
    if (arrival) std::exchange(arrival, nullptr)();
}

void Goods::OnCreate() {
    renderer = node->Find("Picture")->Get<Sprite>();
}

}  // namespace frelbix
