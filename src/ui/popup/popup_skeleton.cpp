/*
 * Runs the show and close of a popup around one flag, isTween, which is raised before an animation
 * starts and cleared in its completion callback. A show goes through BeginShow, then the popup's
 * own filling, then Open.
 */
#include "ui/popup/popup_skeleton.h"

#include "core/game_utils.h"
#include "engine/node_state.h"
#include "ui/popup/popup_tween.h"

namespace frelbix {

bool PopupSkeleton::BeginShow(PopupId id, Block block) {
    if (isTween) return false;
    if (block == Block::Scene) GameUtils::ShowPopupBlocker(true);
    POPUP_DEFINE.POPUP_STATE = id;
    return true;
}

void PopupSkeleton::Open(Callback onOpened) {
    isTween = true;
    SetActive(*Switch, true);
    tween->ShowPopup([this, onOpened = std::move(onOpened)] {
        isTween = false;
        if (onOpened) onOpened();
    });
}

void PopupSkeleton::CloseThen(Lift lift, Callback followUp) {
    if (!isTween) ForceCloseThen(lift, std::move(followUp));
}

void PopupSkeleton::ForceCloseThen(Lift lift, Callback followUp) {
    isTween = true;
    tween->ClosePopup([this, lift, followUp = std::move(followUp)] {
        isTween = false;
        SetActive(*Switch, false);
        POPUP_DEFINE.POPUP_STATE = 0;
        // The queue is read when the animation ends, not when the close is asked for. A popup
        // queued right after the close call therefore still counts as waiting and keeps the
        // blocker up under IfNoneWaits.
        const bool lifts = lift == Lift::Always || (lift == Lift::IfNoneWaits && POPUP_DEFINE.IsEmpty());
        if (lifts) GameUtils::ShowPopupBlocker(false);
        if (followUp) followUp();
    });
}

}  // namespace frelbix
