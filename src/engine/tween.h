// Values that change over game time:
//
//     Tween::LocalY(banner, 0, 1.0f).Ease(OutQuart).OnComplete([this] { Finish(); });
//
// A tween first steps in the frame after it was made and reads its start value then (after its delay, if any).
// Tweens run side by side, each writing only its own axes; on one axis the newer wins. They complete in start order.
// A tween dies with its node or its scene, but goes on while the node is inactive or back in its pool.
#pragma once

#include <functional>
#include <memory>

#include "engine/easing.h"
#include "engine/guard.h"
#include "engine/ref.h"
#include "platform/color.h"
#include "platform/geometry.h"

namespace frelbix {

class Node;

struct TweenState;

enum class LoopMode { Restart, Yoyo };

// A handle. Once the tween has completed or was killed, every operation on it does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // The two-dimensional moves leave the depth alone.
    static Tween LocalMove(Ref<Node> node, Vec3 to, float seconds);
    static Tween LocalMove(Ref<Node> node, Vec2 to, float seconds);
    static Tween LocalX(Ref<Node> node, float to, float seconds);
    static Tween LocalY(Ref<Node> node, float to, float seconds);
    static Tween WorldMove(Ref<Node> node, Vec3 to, float seconds);
    static Tween WorldMove(Ref<Node> node, Vec2 to, float seconds);
    static Tween WorldX(Ref<Node> node, float to, float seconds);
    static Tween WorldY(Ref<Node> node, float to, float seconds);
    static Tween AnchoredMove(Ref<Node> node, Vec2 to, float seconds);
    static Tween Scale(Ref<Node> node, Vec2 to, float seconds);
    static Tween Scale(Ref<Node> node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }
    static Tween Rotate(Ref<Node> node, float toDegrees, float seconds);
    // These two change the node's tint, and so everything below it.
    static Tween Fade(Ref<Node> node, float toAlpha, float seconds);
    static Tween Tint(Ref<Node> node, Color to, float seconds);
    // Anything else. `node` only ties the tween's life to something, and may be none.
    static Tween Value(Ref<Node> node, float from, float to, float seconds, std::function<void(float)> set);

    // An empty timeline, to be filled with Append, Join and Insert in the frame that made it.
    static Tween Sequence();

    // Kills every tween of the node, without completing it.
    static void KillAll(Ref<Node> node);

    // Whether a tween that will end by itself is playing on this node or below it.
    static bool AnyUnfinishedBelow(Ref<Node> top);

    Tween Ease(Easing easing) const;  // OutQuad unless set
    Tween Ease(std::function<float(float)> curve) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopMode mode = LoopMode::Restart) const;
    Tween OnComplete(Callback callback) const;

    // For sequences. The step is taken over, with its delay, loops and completion.
    Tween Append(Tween step) const;
    Tween Join(Tween step) const;  // starts together with the step added before
    Tween Insert(float atSeconds, Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;

    void Pause() const;
    void Play() const;
    void Kill() const;
    bool IsAlive() const;
    bool IsPlaying() const;

private:
    friend class TweenScheduler;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    std::weak_ptr<TweenState> state;
};

}  // namespace frelbix
