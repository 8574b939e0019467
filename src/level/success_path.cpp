// A won level ends in stages: the next sub-board if there is one; else the banner, the special blocks that are left,
// the finale, and the clear popup. Each stage ends by settling the board, which finds the goals met and comes back
// here.
#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/popup_define.h"
#include "destruction/destroy_manager.h"
#include "engine/node.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"
#include "level/game_options.h"
#include "level/game_play.h"
#include "services/network_manager.h"
#include "turn/hint_manager.h"
#include "turn/move_manager.h"
#include "ui/ingame/ui_manager.h"

namespace frelbix {
namespace {

constexpr float kPollSeconds = 0.1f;
// Longer than any flight: a number that still stands by then has no piece on its way.
constexpr int kMaxPolls = 40;
constexpr float kBannerTravel = 1000;

}  // namespace

Routine GameManager::SuccessProcessRoutine() {
    if (std::exchange(isSuccessStageRunning, true)) co_return;
    for (int polls = 0; polls < kMaxPolls && !CheckIsText(); ++polls) co_await Seconds(kPollSeconds);
    GoalManager::Instance()->ChangeGoalText();
    SuccessProcess();
}

void GameManager::SuccessProcess() {
    if (showedSubLevelCount < GamePlay::Instance()->subLevelCount) {
        GameGlobalData.INGAME_STATE = GAME_PLAY;
        StartRoutine(MoveLevel(showedSubLevelCount++));
        return;
    }

    UIManager& toolBar = *UIManager::Instance();
    if (!toolBar.SkipObject->IsActive()) toolBar.ShowSkipButton();

    if (!std::exchange(isShowSuceesSlide, true)) {
        MoveManager::Instance()->StopWarningBlink();
        StartRoutine(ShowLevelClearText());
        return;
    }

    BlockList specials = BoardBlocksByRow();
    std::erase_if(specials, [](Ref<HexaObject> block) { return !block->Attr().isSpecialBlock; });
    if (!specials.empty()) return FireAndSettle(std::move(specials));

    if (!GameGlobalData.isFinale && MoveManager::Instance()->moveCount > 0) return ShowFinaleReal();

    // The last stage is never marked as done, so the level cannot end twice.
    GameGlobalData.isFinale = false;
    SetPhase(EventType::GameSuccessEnd);
}

// Ends the running stage. The refill after a destroy pass settles the board by itself.
void GameManager::FireAndSettle(BlockList specials) {
    isSuccessStageRunning = false;
    if (specials.empty()) return initGames();
    HintManager::Instance()->ResetHintList();
    DestroyManager::Instance()->DestoryBlocks_re(std::move(specials));
}

Routine GameManager::ShowLevelClearText() {
    const auto show = [this](bool shown) {
        DestroyManager::Instance()->BlockBlocker->SetActive(shown);
        levelClearObject->SetActive(shown);
        isLevelClear = shown;
    };

    co_await Seconds(0.6f);
    AudioManager::PlayEffect(SoundCommon::LEVEL_CLEAR);
    levelClearObject->SetLocalXY({0, kBannerTravel});
    levelClearObject->localScale = Vec2(0.01f);
    show(true);
    Tween::LocalY(levelClearObject, 0, 1.0f).Ease(OutQuart);
    Tween::Scale(levelClearObject, 1.0f, 0.9f);

    co_await Seconds(1.6f);
    Tween::LocalY(levelClearObject, -kBannerTravel, 0.3f).Ease(OutQuart);

    co_await Seconds(0.8f);
    show(false);
    if (OptionCoversLevel("skip_finale_level")) {
        ++NetworkManager::Instance()->userInfo->game_level;
        ClearWithoutPopup();
    } else {
        FireAndSettle({});
    }
}

}  // namespace frelbix
