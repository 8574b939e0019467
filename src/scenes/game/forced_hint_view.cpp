/*
 * Watches HintManager in every late frame and shows or hides a shade and a hand as a forced hint
 * comes and goes. On its arrival the shade fades in and the hand starts to act out the swap, from
 * the hint's mover to its partner, over and over. The shade's active flag doubles as the memory of
 * what was last shown, so the shade and the hand have to be switched together.
 */
#include "scenes/game/forced_hint_view.h"

#include "board/hexa_object.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "scenes/depths.h"
#include "scenes/kit/kit.h"
#include "turn/hint_manager.h"

namespace frelbix {
namespace {

// In front of the nudged block.
constexpr float kHandDepth = -1300;
constexpr Vec2 kHandSize{112, 136};
// A pivot in fractions of the hand's size: 40 from the left of 112 is about 0.36, and 5 below the
// top of 136 is about 0.96. With it, the finger tip and not the picture's centre lands on a cell.
constexpr Vec2 kFingerTip{40 / kHandSize.x, 1 - 5 / kHandSize.y};
constexpr float kPressedScale = 0.85f;

constexpr float kFadeSeconds = 0.2f;
constexpr float kDragSeconds = 0.6f;
constexpr float kRestSeconds = 0.4f;

class ForcedHintView : public Component {
public:
    Ref<Node> shade;
    Ref<Node> hand;

private:
    void OnLateFrame() override {
        const HintManager& hints = *HintManager::Instance();
        // The flag alone isn't enough, since the list is read below and may be null.
        const bool isForced = hints.isForceHint && hints.nowHintList;
        if (isForced == shade->IsActive()) return;

        shade->SetActive(isForced);
        hand->SetActive(isForced);
        // Needed in both directions: the old gesture loops forever, so it would go on moving a
        // hidden hand or compete with a new one.
        gesture.Kill();
        if (!isForced) return;

        shade->tint.a = 0;
        Tween::Fade(shade, 1, kFadeSeconds);
        ShowGesture(hints.nowHintList->Mover()->node->WorldPosition(),
                    hints.nowHintList->Partner()->node->WorldPosition());
    }

    // Press, drag, lift, and back unseen.
    void ShowGesture(Vec2 from, Vec2 to) {
        hand->SetWorldXY(from);
        hand->localScale = Vec2(1);
        hand->tint.a = 0;
        // One round takes 1.8 seconds. The last move happens while the hand is transparent, and
        // leaves it at `from`, at full size and unseen, just as the round began, so the loop shows
        // no jump.
        gesture = Tween::Sequence()
                      .Append(Tween::Fade(hand, 1, kFadeSeconds))
                      .Append(Tween::Scale(hand, kPressedScale, kFadeSeconds))
                      .Append(Tween::WorldMove(hand, to, kDragSeconds).Ease(InOutSine))
                      .Append(Tween::Scale(hand, 1, kFadeSeconds))
                      .Append(Tween::Fade(hand, 0, kFadeSeconds))
                      .Append(Tween::WorldMove(hand, from, kRestSeconds))
                      .Loops(Tween::kForever);
    }

    Tween gesture;
};

}  // namespace

void BuildForcedHintView(Ref<Node> canvas) {
    const Ref<Node> layer = Kit::Layer(canvas, "ForcedHint");
    // Sits on the layer, not on the shade or the hand, which it switches off itself. Both must be
    // set before its first late frame.
    const Ref<ForcedHintView> view = layer->Add<ForcedHintView>();

    // A plain fill, so that the pause button and the tools behind it stay within reach.
    view->shade = Kit::Hidden(Kit::Fill(layer, "Shade", {0, 0, layer->size.x, layer->size.y}, Kit::kShade)->node);
    view->shade->localPosition.z = Depth::kTutorialShade;

    view->hand = Kit::Hidden(Kit::Panel(layer, "Hand", {0, 0, kHandSize.x, kHandSize.y}, "ui/hand")->node);
    view->hand->pivot = kFingerTip;
    view->hand->localPosition.z = kHandDepth;
}

}  // namespace frelbix
