/*
 * Builds tweens and edits them through handles. Each factory hands the scheduler a `begin`
 * function, which reads the start value when it is called and returns the writer that sets the
 * value for a given progress. Sequences are tweens without a writer of their own that hold other
 * tweens as timed steps. A handle refers weakly to the state, so the scheduler's list, or the
 * sequence that took a step, decides how long it lives.
 */
#include "engine/tween.h"

#include "engine/engine_state.h"
#include "engine/node.h"

namespace frelbix {
namespace {

using frelbix::Mix;

// Exact at both ends, which the usual from + (to - from) * t is not.
template <class T>
T Mix(T from, T to, float t) {
    // At either end one of the products is 0. From 10 to 20 at 0.25 it gives 7.5 + 5 = 12.5.
    return from * (1 - t) + to * t;
}

// Common path of the factories that move a node's own values. A dead node throws here, at the
// call, and not later inside a step. `from` is read only when `begin` runs, so it sees what
// earlier tweens have done to the node by then.
template <class T, class Read, class Write>
Tween Animate(Ref<Node> node, T to, float seconds, Read read, Write write) {
    if (!node) ThrowDeadHandle();
    return Engine().tweens.Start(node, seconds, [=]() -> TweenState::Writer {
        // Equal ends skip the mix, whose two rounded products need not add up to the same value
        // again.
        return [=, from = T(read(*node))](float t) { write(*node, from == to ? to : Mix(from, to, t)); };
    });
}

// `field` gives a reference into the node.
template <class T, class Field>
Tween AnimateField(Ref<Node> node, T to, float seconds, Field field) {
    // `field` serves as the reader too; its reference is copied into `from`, so the writes do not
    // shift the start value.
    return Animate(node, to, seconds, field, [field](Node& n, T value) { field(n) = value; });
}

// One axis of the world position.
Tween AnimateWorldAxis(Ref<Node> node, int axis, float to, float seconds) {
    return Animate(
        node, to, seconds, [axis](Node& n) { return n.WorldPosition()[axis]; },
        [axis](Node& n, float value) { n.SetWorldAxis(axis, value); });
}

// Makes every change through a handle harmless once the tween is over. The locked pointer also
// keeps the state in place while `change` runs.
template <class Change>
void IfAlive(const std::weak_ptr<TweenState>& state, Change change) {
    if (const auto alive = state.lock(); alive && !alive->dead) change(*alive);
}

}  // namespace

Tween TweenScheduler::Start(Ref<Node> node, float seconds, std::function<TweenState::Writer()> begin) {
    const auto& tween = tweens.emplace_back(std::make_shared<TweenState>());
    tween->node = node;
    // Kept apart from the handle, so that a tween whose node has died can be told from one that
    // never had a node.
    tween->hasNode = bool(node);
    tween->begin = std::move(begin);
    tween->duration = std::max(seconds, 0.0f);
    tween->madeInFrame = Engine().clock.frame;
    return Tween(tween);
}

Tween Tween::LocalMove(Ref<Node> node, Vec3 to, float seconds) {
    return AnimateField(node, to, seconds, [](Node& n) -> Vec3& { return n.localPosition; });
}

// T is Vec2 here, so the depth is cut off when the start is read, and the writer sets x and y
// alone.
Tween Tween::LocalMove(Ref<Node> node, Vec2 to, float seconds) {
    return Animate(node, to, seconds, std::mem_fn(&Node::localPosition), std::mem_fn(&Node::SetLocalXY));
}

Tween Tween::LocalX(Ref<Node> node, float to, float seconds) {
    return AnimateField(node, to, seconds, [](Node& n) -> float& { return n.localPosition.x; });
}

Tween Tween::LocalY(Ref<Node> node, float to, float seconds) {
    return AnimateField(node, to, seconds, [](Node& n) -> float& { return n.localPosition.y; });
}

Tween Tween::WorldMove(Ref<Node> node, Vec3 to, float seconds) {
    return Animate(node, to, seconds, std::mem_fn(&Node::WorldPosition), std::mem_fn(&Node::SetWorldPosition));
}

Tween Tween::WorldMove(Ref<Node> node, Vec2 to, float seconds) {
    return Animate(node, to, seconds, std::mem_fn(&Node::WorldPosition), std::mem_fn(&Node::SetWorldXY));
}

Tween Tween::WorldX(Ref<Node> node, float to, float seconds) {
    return AnimateWorldAxis(node, 0, to, seconds);
}

Tween Tween::WorldY(Ref<Node> node, float to, float seconds) {
    return AnimateWorldAxis(node, 1, to, seconds);
}

Tween Tween::AnchoredMove(Ref<Node> node, Vec2 to, float seconds) {
    return Animate(node, to, seconds, std::mem_fn(&Node::AnchoredPosition), std::mem_fn(&Node::SetAnchoredPosition));
}

Tween Tween::Scale(Ref<Node> node, Vec2 to, float seconds) {
    return AnimateField(node, to, seconds, [](Node& n) -> Vec2& { return n.localScale; });
}

Tween Tween::Rotate(Ref<Node> node, float toDegrees, float seconds) {
    return AnimateField(node, toDegrees, seconds, [](Node& n) -> float& { return n.rotation; });
}

Tween Tween::Fade(Ref<Node> node, float toAlpha, float seconds) {
    return AnimateField(node, toAlpha, seconds, [](Node& n) -> float& { return n.tint.a; });
}

// Writes the whole colour, alpha included, and so competes with a Fade on the same node.
Tween Tween::Tint(Ref<Node> node, Color to, float seconds) {
    return AnimateField(node, to, seconds, [](Node& n) -> Color& { return n.tint; });
}

// The start is given and not read, and the node is not checked, since there may be none.
Tween Tween::Value(Ref<Node> node, float from, float to, float seconds, std::function<void(float)> set) {
    return Engine().tweens.Start(node, seconds,
                                 [=]() -> TweenState::Writer { return [=](float t) { set(Mix(from, to, t)); }; });
}

// Starts with no length, no node and nothing to write; Insert supplies the length and the node as
// steps arrive.
Tween Tween::Sequence() {
    return Engine().tweens.Start(nullptr, 0, nullptr);
}

void Tween::KillAll(Ref<Node> node) {
    Engine().tweens.KillAll(node);
}

bool Tween::AnyUnfinishedBelow(Ref<Node> top) {
    return Engine().tweens.AnyUnfinishedBelow(top);
}

Tween Tween::Ease(Easing easing) const {
    IfAlive(state, [&](TweenState& tween) { tween.easing = easing; });
    return *this;
}

Tween Tween::Ease(std::function<float(float)> curve) const {
    IfAlive(state, [&](TweenState& tween) { tween.curve = std::move(curve); });
    return *this;
}

Tween Tween::Delay(float seconds) const {
    IfAlive(state, [&](TweenState& tween) { tween.delay = seconds; });
    return *this;
}

Tween Tween::Loops(int count, LoopMode mode) const {
    IfAlive(state, [&](TweenState& tween) {
        // Any count below 1 other than kForever becomes 1: 0 and -5 both play once.
        tween.loops = count == kForever ? kForever : std::max(count, 1);
        tween.loopMode = mode;
    });
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    IfAlive(state, [&](TweenState& tween) { tween.onComplete = std::move(callback); });
    return *this;
}

Tween Tween::Insert(float atSeconds, Tween step) const {
    IfAlive(state, [&](TweenState& sequence) {
        const auto taken = step.state.lock();
        if (!taken) return;
        taken->inSequence = true;
        sequence.steps.push_back({atSeconds, taken});
        // Grows only when the step ends later: at length 1, a step of span 2 put at 0.5 makes it
        // 2.5, while one of span 0.25 changes nothing.
        sequence.duration = std::max(sequence.duration, atSeconds + taken->Span());
        // A sequence lives and dies with the first node that it moves.
        if (!sequence.hasNode) {
            sequence.node = taken->node;
            sequence.hasNode = taken->hasNode;
        }
    });
    return *this;
}

// Starts at the end of the whole sequence, not of the step added last. After steps that cover 0 to
// 2 and 0.5 to 1, the next one starts at 2.
Tween Tween::Append(Tween step) const {
    IfAlive(state, [&](TweenState& sequence) { Insert(static_cast<float>(sequence.duration), step); });
    return *this;
}

// Goes by the order of adding, not by time: after an Insert at 0 into a longer sequence, the
// joined step starts at 0 as well.
Tween Tween::Join(Tween step) const {
    IfAlive(state, [&](TweenState& sequence) {
        Insert(sequence.steps.empty() ? 0 : static_cast<float>(sequence.steps.back().start), step);
    });
    return *this;
}

// An empty tween whose only effect is its length, which moves the place of the next Append.
Tween Tween::AppendInterval(float seconds) const {
    return Append(Engine().tweens.Start(nullptr, seconds, nullptr));
}

// A step of no length that does nothing but complete.
Tween Tween::AppendCallback(Callback callback) const {
    return Append(Engine().tweens.Start(nullptr, 0, nullptr).OnComplete(std::move(callback)));
}

void Tween::Pause() const {
    IfAlive(state, [](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const {
    IfAlive(state, [](TweenState& tween) { tween.paused = false; });
}

// Only marks the tween and leaves the scheduler's list as it is, so a callback can call it while
// that list is being walked.
void Tween::Kill() const {
    IfAlive(state, [](TweenState& tween) { tween.dead = true; });
}

bool Tween::IsAlive() const {
    const auto tween = state.lock();
    return tween && !tween->dead && !tween->HasLostNode();
}

// Looks at the pause mark alone, so a tween that is still waiting out its delay counts as playing.
bool Tween::IsPlaying() const {
    return IsAlive() && !state.lock()->paused;
}

}  // namespace frelbix
