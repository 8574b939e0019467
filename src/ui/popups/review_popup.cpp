/*
 * Opens the store page for a review and, on closing, moves on to the next level.
 */
#include "ui/popups/review_popup.h"

#include "core/game_global_data.h"
#include "core/scene_names.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/local_data_manager.h"
#include "services/network_manager.h"

namespace frelbix {

void ReviewPopup::ShowPopup() {
    if (BeginShow(POPUP_REVIEW)) Open();
}

void ReviewPopup::ClickReview() {
    if (isTween) return;
    // The press itself is what gets stored, whether or not a review is then written.
    LocalDataManager::Instance()->SetReviewpopup();
    ThePlatform().device->OpenStorePage();
}

void ReviewPopup::Close() {
    // With 50 levels in the list, 49 becomes 50, while 50 stays 50.
    CloseThen(Lift::Always, [] {
        // After the last level, that one is played again.
        if (GameGlobalData.NowPlayLevel < std::ssize(NetworkManager::Instance()->levelInfoList))
            ++GameGlobalData.NowPlayLevel;
        Scene::Load(kGameScene);
    });
}

}  // namespace frelbix
