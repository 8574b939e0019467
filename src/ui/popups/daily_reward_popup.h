#pragma once

#include "level/tool.h"
#include "platform/picture.h"
#include "ui/popup/popup_singleton.h"

namespace frelbix {

class Image;

// Gives one random tool as it opens.
class DailyRewardPopup : public PopupSingleton<DailyRewardPopup> {
public:
    PerTool<Picture> itemImages;
    Ref<Image> itemTmage;

    void ShowPopup();
    void Close() { CloseThen(Lift::Always); }
};

}  // namespace frelbix
