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

    void OnBgm() { SwitchMusic(true); }
    void OffBgm() { SwitchMusic(false); }
    void OnEffect() { SwitchEffects(true); }
    void OffEffect() { SwitchEffects(false); }

    // Ends the program in the lobby; abandons a level.
    void QuitButton();
    void RetryButton();

private:
    void SwitchMusic(bool on);
    void SwitchEffects(bool on);
    void ShowSwitches() const;
};

}  // namespace frelbix
