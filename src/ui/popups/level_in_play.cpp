/*
 * Fills a popup's level title and reports a lost level, both for the level number held in
 * GameGlobalData.NowPlayLevel.
 */
#include "ui/popups/level_in_play.h"

#include "core/game_global_data.h"
#include "engine/draw/text.h"
#include "level/game_options.h"
#include "level/score_manager.h"
#include "services/locale_manager.h"
#include "services/network_manager.h"

namespace frelbix {

void ShowLevelTitle(Ref<Text> field) {
    const Ref<LocaleManager> locale = LocaleManager::Instance();
    locale->UpdateFont(field);
    field->text = locale->GetStr("Popup_Level", {std::to_string(GameGlobalData.NowPlayLevel)});
}

void ReportLevelFailed() {
    // This check comes first, so a test play leaves no result on the server.
    if (IsTestPlay()) return;
    NetworkManager::Instance()->GameResult(false, ScoreManager::Instance()->currentScore, GameGlobalData.NowPlayLevel);
}

}  // namespace frelbix
