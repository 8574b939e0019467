/*
 * Plays the timed sequences around a level: the start popup, the finale banner and the failure.
 * The first two run on timers that nothing here cancels, while the failure is a routine whose
 * handle is kept so that SkipFailAnimation can cut it short. Both ways through a failure unblock
 * the board and end in OpenFailPopup.
 */
#include "level/slide_manager.h"

#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/pools.h"
#include "destruction/destroy_manager.h"
#include "engine/node.h"
#include "engine/timer.h"
#include "level/game_manager.h"
#include "ui/popups/in_game_start_popup.h"
#include "ui/popups/level_fail_popup.h"

namespace frelbix {
namespace {

constexpr float kFinaleBannerSeconds = 3.5f;

void PlayLevelMusic(bool ignoreAlreadyPlaying) {
    AudioManager::PlayBGM(GameGlobalData.isTreauseLevel ? SoundCommon::INGAME_BGM_TREASURE : SoundCommon::INGAME_BGM,
                          ignoreAlreadyPlaying);
}

void BlockBoard(bool blocked) {
    DestroyManager::Instance()->BlockBlocker->SetActive(blocked);
}

}  // namespace

void SlideManager::ShowSlide_GameStart() {
    // All three delays run from this call, not from one another: the popup opens at 0.3 s, is
    // closed at 1.8 s, and play is handed over at 2.6 s.
    Timer::After(0.3f, [] {
        AudioManager::PlayEffect(SoundCommon::INGAME_START_POPUP);
        InGameStartPopup::Instance()->ShowPopup();
    });
    Timer::After(1.8f, [] {
        AudioManager::PlayEffect(SoundCommon::POPUP_CLOSE);
        InGameStartPopup::Instance()->Close();
    });
    Timer::After(2.6f, [] {
        // A challenge is started by whatever set it.
        if (GameGlobalData.isChallenge) return;
        PlayLevelMusic(false);
        SetPhase(EventType::ReadyToStart);
    });
}

void SlideManager::ShowFinaleEffect() {
    AudioManager::StopAll();
    AudioManager::PlayEffect(SoundCommon::FINALE_GAMBOLIN);
    // The board is still blocked when the timer hands over to ShowFinaleReal.
    BlockBoard(true);
    GameUIPool().SpawnFor(kFinaleBannerSeconds, "FX_Finale_SA", {0, 0, -1300})->localScale = Vec2(0.9f);
    GameUIPool().SpawnFor(kFinaleBannerSeconds, "FX_Finale", {0, 0, -1000})->localScale = Vec2(0.01f);
    Timer::After(kFinaleBannerSeconds, [] {
        PlayLevelMusic(true);
        GameManager::Instance()->ShowFinaleReal();
    });
}

void SlideManager::ShowFailEffect() {
    AudioManager::PlayEffect(SoundCommon::FAIL_ANIMATION);
    failAnimation = StartRoutine(startFailAnimation());
}

Routine SlideManager::startFailAnimation() {
    co_await Seconds(0.1f);
    BlockBoard(false);
    // Comes before OpenFailPopup, which starts its own music; the other way round that music would
    // be silenced.
    AudioManager::StopAll();
    OpenFailPopup();
}

void SlideManager::SkipFailAnimation() {
    // Without this the waiting routine would go on and open the popup a second time.
    failAnimation.Stop();
    BlockBoard(false);
    OpenFailPopup();
}

void SlideManager::OpenFailPopup() {
    AudioManager::PlayBGM(SoundCommon::INGAME_FAIL_POPUP);
    LevelFailPopup::Instance()->ShowPopup();
}

}  // namespace frelbix
