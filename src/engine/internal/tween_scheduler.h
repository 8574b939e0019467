#pragma once

#include <memory>
#include <vector>

#include "engine/internal/frame_clock.h"
#include "engine/internal/wakeful.h"
#include "engine/tween.h"

namespace frelbix {

struct TweenState {
    // Writes the value for an eased progress.
    using Writer = std::function<void(float)>;

    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
        bool finished = false;
    };

    // Delay and loops included; infinite for one that loops for ever.
    double Span() const;
    bool HasLostNode() const { return hasNode && !node; }
    // Shows the moment `time` after its start. True once that is its end.
    bool ShowAt(double time);

    // What every step of a running tween reads comes first, side by side, since the steps meet each tween cold.
    Ref<Node> node;
    bool hasNode = false;
    bool paused = false;
    bool dead = false;
    bool inSequence = false;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Easing easing = OutQuad;
    int shownLoop = 0;
    std::uint64_t madeInFrame = 0;
    double elapsed = 0;
    double duration = 0;
    double delay = 0;
    std::vector<Step> steps;
    std::function<Writer()> begin;  // reads the start value; empty for sequences and their pauses
    Writer write;
    std::function<float(float)> curve;
    Callback onComplete;

private:
    void ShowPass(int loop, double time);
    void ShowStepsForwards(double time);
    void ShowStepsBackwards(double time);
};

class TweenScheduler : public Wakeful {
public:
    explicit TweenScheduler(Wakefuls& parts) : Wakeful(parts) {}

    Tween Start(Ref<Node> node, float seconds, std::function<TweenState::Writer()> begin);
    // Tells whether any tween was shown anew.
    bool Step(const FrameClock& clock);
    // Whether any tween will be stepped in the next frame.
    bool AnyRunning() const;
    bool IsAwake() const override { return AnyRunning(); }
    void KillAll(Ref<Node> node);
    bool AnyUnfinishedBelow(Ref<Node> top) const;
    // After the scene's nodes are gone: keeps only the tweens of nodes that survived.
    void DropSceneTweens();

private:
    std::vector<std::shared_ptr<TweenState>> tweens;  // in start order
};

}  // namespace frelbix
