/*
 * Carries tweens through time and shows each at its moment. Step adds the clock's delta to a
 * tween's elapsed time and passes it to ShowAt, which finds the loop and the time within it;
 * ShowPass then writes an eased value or, for a sequence, shows its steps, which are tweens that
 * go through ShowAt again. A tween that ends or is killed is only marked dead, and Step sweeps
 * those out after its walk.
 */
#include "engine/internal/tween_scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <utility>

#include "engine/node.h"

namespace frelbix {

double TweenState::Span() const {
    return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

bool TweenState::ShowAt(double time) {
    if (time + kTimeSlack < delay) return false;
    const bool finished = time + kTimeSlack >= Span();
    const double played = std::max(0.0, time - delay);
    // With a delay of 0.5, a duration of 2 and 3 loops the span is 6.5. At 5, 4.5 have been
    // played, which is loop 2 at 0.5; at 6.5 it stays loop 2, shown at its full duration, instead
    // of starting a loop 3.
    const int loop = finished ? loops - 1 : duration > 0 ? static_cast<int>(played / duration) : 0;

    if (loop != shownLoop) {
        // A sequence plays the rest of the pass that it leaves, so that none of its callbacks is skipped.
        if (loop > shownLoop && !steps.empty()) ShowPass(shownLoop, duration);
        // The flags count for one pass only; left set, they would keep those steps out of the
        // next.
        for (Step& step : steps) step.finished = false;
        shownLoop = loop;
    }
    ShowPass(loop, finished ? duration : played - loop * duration);
    return finished;
}

void TweenState::ShowPass(int loop, double time) {
    const bool backwards = loopMode == LoopMode::Yoyo && loop % 2 == 1;
    if (!steps.empty()) return backwards ? ShowStepsBackwards(duration - time) : ShowStepsForwards(time);
    if (!begin || HasLostNode()) return;

    // Begun at the first showing, after the delay, so the start value is that of this moment;
    // later loops reuse the writer.
    if (!write) write = begin();
    const float passed = duration > 0 ? static_cast<float>(time / duration) : 1;
    const float progress = backwards ? 1 - passed : passed;
    write(curve && progress < 1 ? curve(progress) : Eased(easing, progress));
}

void TweenState::ShowStepsForwards(double time) {
    for (Step& step : steps) {
        if (dead) return;
        if (step.finished || !step.tween->ShowAt(time - step.start)) continue;
        step.finished = true;
        if (step.tween->onComplete) Guarded(step.tween->onComplete);
    }
}

void TweenState::ShowStepsBackwards(double time) {
    // Here time falls towards 0. A step that starts at 1 and spans 2 is passed over above 3, shown
    // from 3 down, and finished at 1, held at its delay so that ShowAt still writes its start
    // value.
    for (Step& step : std::views::reverse(steps)) {
        if (step.finished || time > step.start + step.tween->Span()) continue;
        step.tween->ShowAt(std::max(time - step.start, step.tween->delay));
        step.finished = time <= step.start;
    }
}

bool TweenScheduler::Step(const FrameClock& clock) {
    bool stepped = false;
    // By index: a completion may start or kill others.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        TweenState& tween = *tweens[i];
        tween.dead = tween.dead || tween.HasLostNode();
        if (tween.dead || tween.paused || tween.inSequence || tween.madeInFrame == clock.frame) continue;

        stepped = true;
        tween.elapsed += clock.delta;
        // Stays true if ShowAt throws, so a faulty tween ends instead of failing in every frame.
        bool finished = true;
        Guarded([&] { finished = tween.ShowAt(tween.elapsed); });
        // One killed while it was being shown is already dead here, and its onComplete does not
        // run.
        if (!finished || std::exchange(tween.dead, true)) continue;
        if (tween.onComplete) Guarded(tween.onComplete);
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->dead || tween->inSequence; });
    return stepped;
}

bool TweenScheduler::AnyRunning() const {
    return std::ranges::any_of(tweens, [](const auto& tween) { return !tween->dead && !tween->paused; });
}

void TweenScheduler::KillAll(Ref<Node> node) {
    if (!node) return;
    for (const auto& tween : tweens) {
        if (tween->node == node) tween->dead = true;
    }
}

bool TweenScheduler::AnyUnfinishedBelow(Ref<Node> top) const {
    for (const auto& tween : tweens) {
        if (tween->dead || tween->paused || std::isinf(tween->Span())) continue;
        for (Ref<Node> node = tween->node; node; node = node->Parent()) {
            if (node == top) return true;
        }
    }
    return false;
}

void TweenScheduler::DropSceneTweens() {
    std::erase_if(tweens, [](const auto& tween) { return !tween->node; });
}

}  // namespace frelbix
