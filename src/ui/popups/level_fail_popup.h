#pragma once

#include "ui/popup/popup_singleton.h"

namespace frelbix {

class Text;

// The end of a lost level: it reports the failure and offers another try.
class LevelFailPopup : public PopupSingleton<LevelFailPopup> {
public:
    Ref<Text> levelText;

    void ShowPopup();
    void RetryButton();
    // Back to the lobby.
    void Close();
};

}  // namespace frelbix
