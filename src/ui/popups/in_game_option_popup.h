#pragma once

#include "ui/popup/popup_singleton.h"

namespace frelbix {

// The sound switches and the ways out, in the lobby and in a level.
class InGameOptionPopup : public PopupSingleton<InGameOptionPopup> {
public:
    Ref<Node> bgmOnObj, bgmOffObj;
    Ref<Node> sfxOnObj, sfxOffObj;
    Ref<Node> RetryObject;

    void ShowPopup();
    void Close() { CloseThen(Lift::IfNoneWaits); }

    void OnBgm();
    void OffBgm();
    void OnEffect();
    void OffEffect();

    // Ends the program in the lobby; abandons a level.
    void QuitButton();
    void RetryButton();

private:
    void ShowSwitches() const;
};

}  // namespace frelbix
