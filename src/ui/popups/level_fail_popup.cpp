/*
 * Shows a lost level's title, reports the failure and leads to a retry or the lobby, with both
 * exits ignored while isTween is set.
 */
#include "ui/popups/level_fail_popup.h"

#include "core/audio_manager.h"
#include "core/scene_names.h"
#include "level/level_result.h"
#include "services/admob_manager.h"
#include "ui/popups/level_in_play.h"
#include "ui/reward/goods_earn_manager.h"

namespace frelbix {

void LevelFailPopup::ShowPopup() {
    if (!BeginShow(POPUP_LEVELFAIL)) return;
    AdmobManager::ShowBanner("bottom");
    ShowLevelTitle(levelText);
    ReportLevelFailed();
    Open();
}

void LevelFailPopup::RetryButton() {
    if (isTween) return;
    AudioManager::PlayEffect(SoundCommon::BUTTON_CLICK);
    CloseThen(Lift::IfNoneWaits, [] { Scene::Load(kGameScene); });
}

void LevelFailPopup::Close() {
    if (isTween) return;
    // Listed reward pieces still in flight land now, so their arrival callbacks run before the
    // level is left.
    GoodsEarnManager::Instance()->CancelEarnEffect();
    CloseThen(Lift::Always, LeaveLevel);
}

}  // namespace frelbix
