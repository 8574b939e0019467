/*
 * Fills the goal area according to the game mode and opens without raising the blocker. InitPopup
 * clears the area first, then a mode picks a layout and fills its slots with an icon and a number.
 * In the tile mode the first slot holds the tiles to clear, counted on the board and in the
 * sub-levels, and the collect goals follow.
 */
#include "ui/popups/in_game_start_popup.h"

#include <algorithm>

#include "board/create_manager.h"
#include "board/data_parsing_manager.h"
#include "board/tile_object.h"
#include "core/game_global_data.h"
#include "core/image_manager.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/node_state.h"
#include "goals/goal_manager.h"
#include "platform/log.h"
#include "services/locale_manager.h"
#include "services/network_manager.h"
#include "ui/popups/level_in_play.h"

namespace frelbix {
namespace {

void Fill(const GoalLayouts::Slot& slot, Picture icon, int count) {
    slot.icon->picture = icon;
    slot.count->text = std::to_string(count);
}

// One slot for each of the level's goals, or none at all.
void FillFromGoals(std::span<const GoalLayouts::Slot> slots) {
    // The slots must not outnumber the collect goals, since the same index reads both. Both
    // callers keep to this: one asks for as many slots as goals, the other drops the extra tile
    // slot first.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Bound by reference, so the pocket ball count is written back into the global goal list
        // as well as shown.
        auto& [kind, count] = GameGlobalData.collectList[i];
        if (kind.obstacleType == ObstacleType::PocketBall) {
            count = static_cast<std::int16_t>(GameGlobalData.pocketBallCount);
        }
        Fill(slots[i], GoalManager::GetImageName(kind.blockType, kind.colorType, kind.obstacleType), count);
    }
}

// Adds up the covered tiles in the stored data of the current level's sub-levels. Rows of other
// levels and rows without tile data are skipped.
int CoveredTilesOfSubLevels() {
    int count = 0;
    for (const SubGameInfo_Json& row : NetworkManager::Instance()->subLevelInfo) {
        if (row.gid != GameGlobalData.NowPlayLevel || row.tile_data.empty()) continue;
        try {
            const auto tiles = DataParsingManager::ConvertTextToTileDataObjectList(row.tile_data);
            count += static_cast<int>(std::ranges::count_if(tiles, IsCoveredTile, &TileDataObject::tileType));
        } catch (const ParseError& error) {
            // A row that cannot be parsed is logged and adds nothing, while the other rows still
            // count.
            Log::Error("[InGameStartPopup] sub-level {} of level {}: {}", row.order, row.gid, error.what());
        }
    }
    return count;
}

}  // namespace

void InGameStartPopup::ShowPopup() {
    if (!BeginShow(POPUP_INGAMESTART, Block::Nothing)) return;
    InitPopup();
    Open();
}

void InGameStartPopup::InitPopup() {
    ShowLevelTitle(levelText);
    // No goals are shown for now, and the score object is off too. A mode without a case below
    // leaves the area like this.
    goals.Show(0);
    switch (GameGlobalData.GAME_MODE) {
        case GAME_COLLECT: return FillFromGoals(goals.Show(GameGlobalData.collectList.size()));
        case GAME_TILE: return ShowTileGoals();
        case GAME_POGOSTIC:
            // front() needs a layout with exactly one slot to exist in the template.
            return Fill(goals.Show(1).front(), ImageManager::Instance()->GoalUIImage[ImageManager::kPogoGoal], 1);
        case GAME_SCORE:
            SetActive(*goals.ScoreObj, true);
            ScoreGoalText->text =
                LocaleManager::Instance()->GetStr("Start_ScoreGoal", {std::to_string(GameGlobalData.star_point_1)});
    }
}

void InGameStartPopup::ShowTileGoals() {
    // One slot more than there are collect goals: with 2 goals the layout has 3 slots, the first
    // for the tiles and the other two for the goals. With 4 goals no layout has 5 slots, so
    // nothing is filled.
    const auto slots = goals.Show(GameGlobalData.collectList.size() + 1);
    if (slots.empty()) return;
    // This must run before the icon is chosen, because GetSandTileCount also sets isColorTile.
    const int count = CoveredTilesOfSubLevels() + GetSandTileCount();
    const int icon = isColorTile ? ImageManager::kColorTileGoal : ImageManager::kSandGoal;
    Fill(slots.front(), ImageManager::Instance()->GoalUIImage[icon], count);
    FillFromGoals(slots.subspan(1));
}

// Plain sand on a pogo path is no goal.
int InGameStartPopup::GetSandTileCount() {
    int count = 0;
    for (const Ref<TileObject>& tile : BoardTilesByRow()) {
        const TileType type = tile->Type();
        // One color tile anywhere on the board is enough to choose the color icon for the shared
        // slot, even if sand is counted in it too.
        isColorTile = isColorTile || IsColorTile(type);
        // A color tile counts on a pogo path as well; only sand is left out there.
        if (IsColorTile(type) || (IsSandTile(type) && !IsPogoPathTile(type))) ++count;
    }
    return count;
}

}  // namespace frelbix
