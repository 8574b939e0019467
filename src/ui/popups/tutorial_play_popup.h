// An illustrated explanation, opened by a tutorial step or by the tool bar's help button.
#pragma once

#include "ui/popup/popup_singleton.h"

namespace frelbix {

class TutorialPlayPopup : public PopupSingleton<TutorialPlayPopup> {
public:
    // Set by the help button before it opens the popup: the close button shows at once.
    bool isShowButton = false;

    void ShowPopup();
    void Close();
};

}  // namespace frelbix
