#pragma once

#include "ui/popup/popup_singleton.h"

namespace frelbix {

// Asks for a review between two levels, again and again until its button has been pressed.
class ReviewPopup : public PopupSingleton<ReviewPopup> {
public:
    void ShowPopup();
    void ClickReview();
    // On to the next level.
    void Close();
};

}  // namespace frelbix
