/*
 * Books a won level and picks the scene that follows it. Both steps work on NowPlayLevel, which
 * LoadNextLevelOrLobby raises, so RecordLevelClear has to run first or the win would be booked on
 * the next level.
 */
#include "level/level_result.h"

#include "core/game_global_data.h"
#include "core/scene_names.h"
#include "level/game_options.h"
#include "level/score_manager.h"
#include "services/local_data_manager.h"
#include "services/network_manager.h"

namespace frelbix {

void RecordLevelClear() {
    const int level = GameGlobalData.NowPlayLevel;
    const ScoreManager& score = *ScoreManager::Instance();
    if (!IsTestPlay()) {
        LocalDataManager& saved = *LocalDataManager::Instance();
        // Only the newest level moves the progress on: with myLevel at 7, winning level 7 saves 8,
        // and winning level 3 again changes nothing.
        if (level == saved.myLevel) saved.SetMyLevelNum(++saved.myLevel);
        // A replay replaces the trophy, even by a lesser one.
        if (score.TrophyIndex > 0) saved.SetUserTrophy(level, score.TrophyIndex);
        NetworkManager::Instance()->GameResult(true, score.currentScore, level);
    }
}

void LoadNextLevelOrLobby() {
    if (IsTestPlay() || GameGlobalData.NowPlayLevel >= std::ssize(NetworkManager::Instance()->levelInfoList)) {
        return LeaveLevel();
    }
    ++GameGlobalData.NowPlayLevel;
    Scene::Load(kGameScene);
}

void LeaveLevel() {
    Scene::Load(IsTestPlay() ? kEditorScene : kLobbyScene);
}

}  // namespace frelbix
