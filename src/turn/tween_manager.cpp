/*
 * Builds each motion as a sequence of tweens out and back.
 */
#include "turn/tween_manager.h"

#include "engine/node_state.h"

namespace frelbix::TweenManager {

Tween MoveLoop(Ref<Node> node, float x, float y, float duration) {
    constexpr float kLiftedDepth = -1200;
    LocalPosition(*node).z = kLiftedDepth;
    // Read after the lift, so the way back ends at the lifted depth: from (10, 20, 0) by (5, 0),
    // the node swings between (10, 20, -1200) and (15, 20, -1200).
    const Vec3 rest = LocalPosition(*node);
    return Tween::Sequence()
        .Append(Tween::LocalMove(node, rest + Vec3(x, y, 0), duration))
        .Append(Tween::LocalMove(node, rest, duration))
        .Loops(Tween::kForever);
}

Tween MoveTextLoop(Ref<Node> node, float duration) {
    const Tween beat = Tween::Sequence();
    // One round takes four times `duration`.
    for (const float scale : {1.2f, 1.0f, 1.1f, 1.0f}) beat.Append(Tween::Scale(node, scale, duration));
    return beat.Loops(Tween::kForever);
}

Tween MoveBlockFence(Ref<Node> node, Vec3 rest, float x, float y, float duration) {
    return Tween::Sequence()
        .Append(Tween::LocalMove(node, rest + Vec3(x, y, 0), duration))
        .Append(Tween::LocalMove(node, rest, duration));
}

}  // namespace frelbix::TweenManager
