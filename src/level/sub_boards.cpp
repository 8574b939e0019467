/*
 * Builds a level's further boards ahead of play and exchanges them with the one in the managers.
 * Add swaps a set of empty registries in, lets CreateManager spawn into it and swaps it out again,
 * while Enter swaps once and leaves the board in play. LineUp only sets where the waiting boards
 * stand and how large they look.
 */
#include "level/sub_boards.h"

#include "board/create_manager.h"
#include "core/game_global_data.h"
#include "core/text_parse.h"
#include "engine/node.h"
#include "level/game_manager.h"
#include "platform/log.h"
#include "services/network_manager.h"

namespace frelbix {
namespace {

// The main board is number 1.
constexpr int kFirstSubOrder = 2;

// A missing row and an unreadable one both give nothing, and differ only in the log. The first row
// that matches decides, so a later duplicate is not tried.
std::optional<LevelPlan> ReadSubLevel(int order) {
    const int level = GameGlobalData.NowPlayLevel;
    for (const SubGameInfo_Json& row : NetworkManager::Instance()->subLevelInfo) {
        if (row.gid != level || row.order != order) continue;
        try {
            return ReadLevel(row);
        } catch (const ParseError& error) {
            Log::Error("[GamePlay] Cannot play board {} of level {}: {}", order, level, error.what());
            return std::nullopt;
        }
    }
    Log::Warning("[GamePlay] Level {} has no board {}, and ends before it", level, order);
    return std::nullopt;
}

}  // namespace

// The swap is its own inverse: done twice, it restores both sides. Whatever spawning a board fills
// in the managers has to be listed here, or it would mix with the main board's.
void SubBoards::Contents::SwapWithBoardInPlay() {
    std::swap(blockParent, CreateManager::Instance()->Blocks);
    std::swap(tileParent, CreateManager::Instance()->backgroundTiles);
    std::swap(blocks, GlobalDataManager::Instance()->BlockDataList);
    std::swap(tiles, GlobalDataManager::Instance()->TileDataList);
    std::swap(warpStarts, GlobalDataManager::Instance()->StartWarp);
    std::swap(jacks, GameManager::Instance()->JackBlockList);
    std::swap(bunnies, GameManager::Instance()->BunnyObjects);
    std::swap(fish, GameManager::Instance()->BubbleFishObject);
    std::swap(pocketBalls, GameGlobalData.pocketBallCount);
}

int SubBoards::Build(int count) {
    for (int index = 0; index < count; ++index) {
        std::optional<LevelPlan> plan = ReadSubLevel(kFirstSubOrder + index);
        // The index equals the number of boards built so far. If count is 3 and order 3 is
        // missing, order 2 stays and 1 is returned.
        if (!plan) return index;
        Add(std::move(*plan));
    }
    return count;
}

// The board stands in for the one in play just long enough to be spawned.
void SubBoards::Add(LevelPlan plan) {
    const GameManager& level = *GameManager::Instance();
    Contents contents;
    contents.blockParent = level.BlocksObject->AddChild("SubBoard");
    contents.tileParent = level.TilesObject->AddChild("SubBoard");

    contents.SwapWithBoardInPlay();
    // This list is not part of Contents, so it is emptied instead of swapped.
    GameGlobalData.randomColorList.clear();
    CreateManager::Instance()->SetBackgroundTiles(plan.tiles);
    CreateManager::Instance()->SetBlocks(plan.blocks);
    CreateManager::Instance()->ResetMakeBlockPosition();
    contents.SwapWithBoardInPlay();

    // The zoom is read now because building the main board sets its own later.
    boards.push_back({std::move(plan), std::move(contents), level.BlocksObject->localScale});
}

void SubBoards::LineUp() const {
    const Vec2 mainZoom = GameManager::Instance()->BlocksObject->localScale;
    float x = 0;
    for (const Board& board : boards) {
        x += kSpacing;
        for (const Ref<Node>& parent : {board.contents.blockParent, board.contents.tileParent}) {
            // The parents hang under the zoomed main nodes, so their values are divided by that
            // zoom. At a zoom of 0.5 the first board gets a local x of 20 to stand 10 units away.
            parent->localPosition.x = x / mainZoom.x;
            parent->localScale = board.zoom / mainZoom;
        }
    }
}

const LevelPlan& SubBoards::Enter(int index) {
    Board& board = boards.at(index);
    // Afterwards this entry holds the board that was in play before, so entering the same index
    // again would bring that one back.
    board.contents.SwapWithBoardInPlay();
    return board.plan;
}

}  // namespace frelbix
