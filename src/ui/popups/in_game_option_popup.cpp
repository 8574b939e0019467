/*
 * Switches music and effects, and leaves or restarts the level. Each switch updates the local data
 * and the global flag, then redraws the on and off objects from that flag. Quit and retry in a
 * level both go through AbandonLevel.
 */
#include "ui/popups/in_game_option_popup.h"

#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/game_utils.h"
#include "core/scene_names.h"
#include "engine/node_state.h"
#include "level/level_result.h"
#include "services/admob_manager.h"
#include "services/local_data_manager.h"
#include "ui/popups/level_in_play.h"

namespace frelbix {
namespace {

// The popup is not closed with its animation here, so the state that a close would reset is
// cleared by hand. The failure is reported before `then` leaves the scene.
void AbandonLevel(const Callback& then) {
    POPUP_DEFINE.POPUP_STATE = 0;
    ReportLevelFailed();
    then();
}

}  // namespace

void InGameOptionPopup::ShowPopup() {
    if (!BeginShow(POPUP_INGAMEOPTION)) return;
    ShowSwitches();
    // In the lobby there is no level to retry.
    SetActive(*RetryObject, !GameUtils::IsLobbyScene());
    Open();
}

void InGameOptionPopup::ShowSwitches() const {
    SetActive(*bgmOnObj, GameGlobalData.isBGM);
    SetActive(*bgmOffObj, !GameGlobalData.isBGM);
    SetActive(*sfxOnObj, GameGlobalData.isEffect);
    SetActive(*sfxOffObj, !GameGlobalData.isEffect);
}

void InGameOptionPopup::SwitchMusic(bool on) {
    LocalDataManager::Instance()->SetBGM(on);
    // The flag must be set before ShowSwitches, which reads it.
    GameGlobalData.isBGM = on;
    ShowSwitches();
    if (!on) return AudioManager::StopAll();
    // Switching the music on starts the track of the current scene, so the popup works in both.
    AudioManager::PlayBGM(GameUtils::IsLobbyScene() ? SoundCommon::LOBBY_BGM : SoundCommon::INGAME_BGM);
}

void InGameOptionPopup::SwitchEffects(bool on) {
    LocalDataManager::Instance()->SetEffect(on);
    GameGlobalData.isEffect = on;
    ShowSwitches();
}

void InGameOptionPopup::QuitButton() {
    // Returns before the ad and the failure report, which belong to a level only.
    if (GameUtils::IsLobbyScene()) return Scene::RequestQuit();
    AdmobManager::ShowInterstitial();
    AbandonLevel(LeaveLevel);
}

void InGameOptionPopup::RetryButton() {
    AbandonLevel([] { Scene::Load(kGameScene); });
}

}  // namespace frelbix
