/*
 * Carries a goal piece from a block to its slot on the goal panel and reports its arrival. Both
 * entry points end in Fly, which moves and scales the piece with tweens, and Land runs once the
 * climb is done. Fly reads the slot's position unchecked, so a flight needs its slot set.
 */
#include "obstacles/goal_flight.h"

#include <glm/geometric.hpp>

#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "core/pools.h"
#include "engine/draw/sprite.h"
#include "engine/node.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "goals/goal_manager.h"
#include "level/game_play.h"

namespace frelbix {
namespace {

constexpr float kTakeOffSeconds = 0.333f;
constexpr float kSecondsPerWorldUnit = 0.125f;
constexpr float kBurstSeconds = 1;

Ref<Node> SpawnPiece(std::string_view effect, Vec3 position, Picture picture) {
    const Ref<Node> piece = CollectEffectPool().Spawn(effect);
    piece->localPosition = position;
    if (picture) piece->Find("Pocketball")->Get<Sprite>()->picture = picture;
    return piece;
}

void Land(const GoalFlight& flight) {
    if (flight.slot) {
        const Ref<Node> burst = CollectEffectPool().SpawnFor(kBurstSeconds, "FX_JackInTheBoxCollet", Vec3(0));
        burst->SetWorldPosition(flight.slot->WorldPosition());
    }
    (*GoalManager::Instance().*flight.reportLanding)();
    GamePlay::Instance()->ShakeTopUI();
}

void Fly(DataPos cell, Vec2 from, const GoalFlight& flight) {
    const Vec2 to = flight.slot->WorldPosition();
    // The pace is the same at any distance: a slot 8 units away takes 8 * 0.125 = 1 second.
    const float seconds = kSecondsPerWorldUnit * glm::distance(from, to);

    const Ref<Node> piece = SpawnPiece(flight.piece, ObjectUtils::GetPosCollectFX(cell), flight.picture);
    piece->localScale = Vec2(flight.startScale);
    Tween::Scale(piece, flight.endScale, seconds).Ease(GoalManager::Instance()->anim2);
    Tween::WorldX(piece, to.x, seconds).Ease(InSine);
    // The other two tweens run equally long, so this one alone ends the flight. Where its easing
    // differs from InSine, the path bends.
    Tween::WorldY(piece, to.y - flight.aimBelowSlot, seconds).Ease(flight.climb).OnComplete([piece, flight] {
        CollectEffectPool().Despawn(piece);
        Land(flight);
    });
}

}  // namespace

void FlyToGoal(Ref<HexaObject> block, const GoalFlight& flight) {
    Fly(block->Cell(), block->node->WorldPosition(), flight);
}

void TakeOffToGoal(Ref<HexaObject> block, std::string_view takeOff, const GoalFlight& flight) {
    // Read now, because the timer must not touch the block. The flight is copied too, but its
    // piece name is a view, so the characters must outlive the wait, as a literal does.
    const DataPos cell = block->Cell();
    const Vec2 from = block->node->WorldPosition();
    const Ref<Node> effect = SpawnPiece(takeOff, ObjectUtils::GetPosFX(cell), flight.picture);
    Timer::After(kTakeOffSeconds, [=] {
        CollectEffectPool().Despawn(effect);
        Fly(cell, from, flight);
    });
}

}  // namespace frelbix
