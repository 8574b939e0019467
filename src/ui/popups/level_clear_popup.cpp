#include "ui/popups/level_clear_popup.h"

#include "core/game_global_data.h"
#include "core/game_utils.h"
#include "core/scene_names.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "level/score_manager.h"
#include "services/admob_manager.h"
#include "services/local_data_manager.h"
#include "services/network_manager.h"
#include "ui/popups/level_in_play.h"

namespace frelbix {
namespace {

constexpr int kFirstReviewLevel = 20;
constexpr int kScoreSteps = 40;
constexpr float kScoreStepTime = 0.05f;

bool IsReviewDue() {
    const Ref<LocalDataManager> saved = LocalDataManager::Instance();
    return saved->myLevel >= kFirstReviewLevel && saved->GetReviewpopup() == 0;
}

bool IsTrophy(int index) {
    return index >= 1 && index <= 3;
}

void SaveProgress(int level, int trophy) {
    const Ref<LocalDataManager> saved = LocalDataManager::Instance();
    if (level == saved->myLevel) saved->SetMyLevelNum(++saved->myLevel);
    if (IsTrophy(trophy)) saved->SetUserTrophy(level, trophy);
}

}  // namespace

void LevelClearPopup::ShowPopup() {
    if (!BeginShow(POPUP_LEVELCLEAR)) return;
    AdmobManager::ShowBanner("bottom");
    ShowLevelTitle(levelText);
    const int trophy = ScoreManager::Instance()->TrophyIndex;
    if (IsTrophy(trophy)) TrophyImage->picture = spriteTrophy[trophy - 1];
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < trophy);
    StartRoutine(ShowScore());
    RecordClear();
    Open();
}

void LevelClearPopup::NextButton() {
    CloseThen(Lift::IfNoneWaits, GoOn);
}

void LevelClearPopup::Close() {
    CloseThen(Lift::IfNoneWaits, [] { Scene::Load(kLobbyScene); });
}

void LevelClearPopup::RecordClear() {
    const Ref<ScoreManager> score = ScoreManager::Instance();
    const bool isTestPlay = !GameGlobalData.mapToolData.empty();
    if (!isTestPlay) SaveProgress(GameGlobalData.NowPlayLevel, score->TrophyIndex);
    NetworkManager::Instance()->GameResult(true, score->currentScore, GameGlobalData.NowPlayLevel);
}

void LevelClearPopup::GoOn() {
    if (IsReviewDue()) return POPUP_DEFINE.Add(POPUP_REVIEW);
    Scene::Load(AdvanceToNextLevel() ? kGameScene : kLobbyScene);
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
