/*
 * Shows the title and message of the update that the network manager holds, and opens its link on
 * request. Without an update the popup still opens, with its texts and close button left as they
 * are.
 */
#include "ui/popups/force_update_popup.h"

#include "core/audio_manager.h"
#include "engine/node_state.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/locale_manager.h"
#include "services/network_manager.h"

namespace frelbix {

void ForceUpdatePopup::ShowPopup(Callback onClose) {
    if (!BeginShow(POPUP_FORCEUPDATE, Block::Nothing)) return;
    // Kept as a member because Close needs it later as the follow-up that runs after the
    // animation.
    onCloseHandler = std::move(onClose);
    if (const auto& update = NetworkManager::Instance()->forceUpdate) {
        LocaleManager::Instance()->SetString(titleText, update->title);
        LocaleManager::Instance()->SetString(desText, update->message);
        // Only a force value of 1 hides the close button.
        SetActive(*CloseObject, update->force != 1);
    }
    Open();
}

void ForceUpdatePopup::UpdateButton() {
    AudioManager::PlayEffect(SoundCommon::BUTTON_CLICK);
    if (const auto& update = NetworkManager::Instance()->forceUpdate) ThePlatform().device->OpenWebPage(update->link);
}

}  // namespace frelbix
