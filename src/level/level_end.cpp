// From the end of play to the popup that follows it. These open their popups directly, not through the popup stack.
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/popup_define.h"
#include "engine/game_time.h"
#include "engine/node_state.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "level/game_options.h"
#include "level/level_result.h"
#include "level/slide_manager.h"
#include "turn/shuffle_manager.h"
#include "ui/ingame/ui_manager.h"
#include "ui/popups/comtinue_popup.h"
#include "ui/popups/level_clear_popup.h"

namespace frelbix {
namespace {

void EndSkip() {
    Time::SetScale(1);
    UIManager::Instance()->HideSkipButton();
}

}  // namespace

Routine GameManager::ShowClearPopup() {
    co_await Seconds(0.5f);
    if (OptionCoversLevel("skip_success_popup_level")) co_return ClearWithoutPopup();

    EndSkip();
    AudioManager::StopAll();
    AudioManager::PlayBGM(SoundCommon::INGAME_CLEAR_POPUP);
    LevelClearPopup::Instance()->ShowPopup();
}

// The popup is what stores and reports a win, so an ending without it has to do both.
void GameManager::ClearWithoutPopup() {
    EndSkip();
    RecordLevelClear();
    LoadNextLevelOrLobby();
}

Routine GameManager::ShowContinuePopup() {
    AudioManager::StopAll();
    co_await Seconds(0.7f);
    // The last move may have sprung a jack, whose points come after the board has settled, and won the level.
    if (GoalManager::Instance()->isMissionSuccess()) {
        GameGlobalData.INGAME_STATE = GAME_PLAY;
        SetPhase(EventType::CheckMatch_End);
        co_return;
    }
    AudioManager::PlayEffect(SoundCommon::INGAME_OUTFOMOVE);
    // A shop that the player opened during the last turn may still be up. Opened over it, the offer would share the
    // screen with it, and the shop's close would then clear the popup state that the offer holds: the board would take
    // presses under it and the level's end would never be reached. Queued at the bottom, the offer opens once the shop,
    // and whatever the shop queued in its turn, has closed.
    if (POPUP_DEFINE.IsDisplayed()) {
        if (!POPUP_DEFINE.IsContain(POPUP_CONTINUE)) POPUP_DEFINE.Insert(0, POPUP_CONTINUE);
    } else {
        ComtinuePopup::Instance()->ShowPopup();
    }
}

Routine GameManager::ShowNoMoreMatch() {
    co_await ShuffleManager::Instance()->SlideBanner();
    SetActive(*ShuffleManager::Instance()->ShuffleText, false);
    AudioManager::StopAll();
    SlideManager::OpenFailPopup();
}

}  // namespace frelbix
