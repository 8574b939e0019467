/*
 * Shows the trophy, the stars and a running score for a won level, and chooses where the player
 * goes next. ShowPopup fills the fields, starts the count as a routine and records the result
 * before the popup opens. Both exits go through CloseThen: NextButton leads to the review popup or
 * onward, Close to the lobby.
 */
#include "ui/popups/level_clear_popup.h"

#include "core/game_utils.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/node_state.h"
#include "level/game_options.h"
#include "level/level_result.h"
#include "level/score_manager.h"
#include "services/admob_manager.h"
#include "services/local_data_manager.h"
#include "ui/popups/level_in_play.h"

namespace frelbix {
namespace {

constexpr int kFirstReviewLevel = 20;
// Forty steps of 0.05 seconds make the count last about two seconds, whatever the score.
constexpr int kScoreSteps = 40;
constexpr float kScoreStepTime = 0.05f;

bool IsReviewDue() {
    if (IsTestPlay()) return false;
    const Ref<LocalDataManager> saved = LocalDataManager::Instance();
    return saved->myLevel >= kFirstReviewLevel && saved->GetReviewpopup() == 0;
}

}  // namespace

void LevelClearPopup::ShowPopup() {
    if (!BeginShow(POPUP_LEVELCLEAR)) return;
    AdmobManager::ShowBanner("bottom");
    ShowLevelTitle(levelText);
    const int trophy = ScoreManager::Instance()->TrophyIndex;
    // The trophy counts from 1 and the pictures from 0, so trophy 2 takes spriteTrophy[1]. Outside
    // that range the picture stays as it was.
    if (trophy >= 1 && trophy <= std::ssize(spriteTrophy)) TrophyImage->picture = spriteTrophy[trophy - 1];
    for (int i = 0; i < std::ssize(stars); ++i) SetActive(*stars[i], i < trophy);
    StartRoutine(ShowScore());
    RecordLevelClear();
    Open();
}

void LevelClearPopup::NextButton() {
    CloseThen(Lift::IfNoneWaits, [] { IsReviewDue() ? POPUP_DEFINE.Add(POPUP_REVIEW) : LoadNextLevelOrLobby(); });
}

void LevelClearPopup::Close() {
    CloseThen(Lift::IfNoneWaits, LeaveLevel);
}

Routine LevelClearPopup::ShowScore() {
    for (int step = 1; step <= kScoreSteps; ++step) {
        co_await Seconds(kScoreStepTime);
        const int score = ScoreManager::Instance()->currentScore;
        // The last step is exact: rounding may leave forty fortieths a point short.
        const int shown = step == kScoreSteps ? score : static_cast<int>(float(score) / kScoreSteps * float(step));
        socreText->text = GameUtils::SetCommaText(shown);
    }
}

}  // namespace frelbix
