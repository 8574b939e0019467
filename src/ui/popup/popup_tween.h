#pragma once

#include "engine/component.h"
#include "engine/guard.h"

namespace frelbix {

// The open and close animation of a popup. It sits on the popup's root, which stays active.
class PopupTween : public Component {
public:
    // The parts that move; each may be none.
    Ref<Node> MainBG;
    Ref<Node> Button1, Button2, Button3, Button4, Button5;
    Ref<Node> FriendList;
    Ref<Node> slide1, slide2;
    Ref<Node> CloseButton;

    // Completes after 0.2 s, while the panel and the buttons are still settling.
    void ShowPopup(Callback onComplete) { StartRoutine(ShowTweenStart(std::move(onComplete))); }
    // Completes after 0.2 s, or after 0.5 s with a slide.
    void ClosePopup(Callback onComplete);

    Routine ShowTweenStart(Callback onComplete);
    Routine ShowTweenClose(Callback onComplete);
};

}  // namespace frelbix
