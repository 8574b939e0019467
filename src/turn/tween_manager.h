#pragma once

#include "engine/tween.h"

// Three motions that the turn reuses. The caller kills an endless one when it should stop.
namespace frelbix::TweenManager {

// Lifts the node in front of the board, then moves it by (x, y) and back, for ever.
Tween MoveLoop(Ref<Node> node, float x, float y, float duration);
// An endless double beat.
Tween MoveTextLoop(Ref<Node> node, float duration);
// One nudge by (x, y) from `rest` and back to it, setting off from wherever the node is.
Tween MoveBlockFence(Ref<Node> node, Vec3 rest, float x, float y, float duration);

}  // namespace frelbix::TweenManager
