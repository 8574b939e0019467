// The show and close that all popups share. A popup is built once a scene and then only switched on and off.
//
//     void ShopPopup::ShowPopup() {
//         if (!BeginShow(POPUP_COINSHOP)) return;
//         FillPrices();
//         Open();
//     }
//     void ShopPopup::Close() { CloseThen(Lift::IfNoneWaits); }
#pragma once

#include "core/popup_define.h"
#include "engine/guard.h"
#include "engine/ref.h"

namespace frelbix {

class Node;

class PopupTween;

class PopupSkeleton {
public:
    // The content, active while the popup is shown.
    Ref<Node> Switch;
    Ref<PopupTween> tween;
    // An open or close animation runs: shows, closes and most buttons are ignored.
    bool isTween = false;

protected:
    enum class Block { Scene, Nothing };
    // What the end of a close does with the scene's blocker. It stays up between chained popups with IfNoneWaits.
    enum class Lift { Always, IfNoneWaits, Never };

    // False during an animation. Otherwise raises the scene's blocker and becomes the popup on screen.
    bool BeginShow(PopupId id, Block block = Block::Scene);
    void Open(Callback onOpened = {});

    // Ignored during an animation. `followUp` runs once the popup is off the screen.
    void CloseThen(Lift lift, Callback followUp = {});
    // The same, whatever animation runs.
    void ForceCloseThen(Lift lift, Callback followUp = {});
};

}  // namespace frelbix
