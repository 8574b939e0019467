#pragma once

#include "core/singleton.h"
#include "ui/popup/popup_skeleton.h"

namespace frelbix {

class Text;

// The update message of the server's version check. It stands in the scene instead of coming from the popup pool.
class ForceUpdatePopup : public Singleton<ForceUpdatePopup>, public PopupSkeleton {
public:
    Ref<Text> titleText, desText;
    // Hidden when the update is mandatory.
    Ref<Node> CloseObject;

    void ShowPopup(Callback onClose = {});
    void UpdateButton();
    void Close() { CloseThen(Lift::Never, onCloseHandler); }

private:
    Callback onCloseHandler;
};

}  // namespace frelbix
