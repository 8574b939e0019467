#include "ui/popups/review_popup.h"

#include "core/scene_names.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/local_data_manager.h"
#include "ui/popups/level_in_play.h"

namespace frelbix {

void ReviewPopup::ShowPopup() {
    if (BeginShow(POPUP_REVIEW)) Open();
}

void ReviewPopup::ClickReview() {
    if (isTween) return;
    LocalDataManager::Instance()->SetReviewpopup();
    ThePlatform().device->OpenStorePage();
}

void ReviewPopup::Close() {
    CloseThen(Lift::Always, [] {
        AdvanceToNextLevel();
        Scene::Load(kGameScene);
    });
}

}  // namespace frelbix
