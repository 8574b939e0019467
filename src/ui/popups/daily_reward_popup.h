#pragma once

#include <array>

#include "platform/picture.h"
#include "ui/popup/popup_singleton.h"

namespace frelbix {

class Image;

// Gives one random tool as it opens.
class DailyRewardPopup : public PopupSingleton<DailyRewardPopup> {
public:
    // Punch gun, sand shovel, dart, net gun, scissors.
    std::array<Picture, 5> itemImages;
    Ref<Image> itemTmage;

    void ShowPopup();
    void Close() { CloseThen(Lift::Always); }
};

}  // namespace frelbix
