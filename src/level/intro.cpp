/*
 * Plays the opening of a level and scans the board for cushions and color tiles. The backdrop zoom
 * runs by itself while the routine either moves to the first sub level or hides the board, shows
 * the start slide and pops the pieces in. Build has to come first, since it settles subLevelCount
 * and fills the board that the scans and the pop-in walk.
 */
#include <algorithm>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/tile_object.h"
#include "engine/node.h"
#include "level/game_manager.h"
#include "level/game_play.h"
#include "level/slide_manager.h"

namespace frelbix {
namespace {

constexpr Vec2 kBackdropStartScale{1.1f, 1.5f};
constexpr float kBackdropZoomSeconds = 2;
// Slightly longer than the zoom of 2 seconds, so the backdrop is at rest when the pieces appear.
constexpr float kBoardHiddenSeconds = 2.2f;
constexpr float kPopInSeconds = 0.2f;

void ShowBoard(bool shown) {
    GameManager::Instance()->BlocksObject->SetActive(shown);
    GameManager::Instance()->TilesObject->SetActive(shown);
}

void PopIn(Ref<Node> node) {
    node->localScale = Vec2(0.01f);
    Tween::Scale(node, 1.0f, kPopInSeconds);
}

// Generic because the scans hand it different types; anything with an obstacleType will do.
constexpr auto IsCushion = [](const auto& kind) { return kind.obstacleType == ObstacleType::Cushion; };

}  // namespace

Routine GamePlay::showBackGroundAnimation() {
    BackImage->localScale = kBackdropStartScale;
    Tween::Scale(BackImage, kBackdropScale, kBackdropZoomSeconds);
    if (subLevelCount > 0) {
        co_await MoveToFirstSubLevel();
        co_return;
    }

    ShowBoard(false);
    SetPhase(EventType::StartSlide);
    SlideManager::Instance()->ShowSlide_GameStart();
    co_await Seconds(kBoardHiddenSeconds);

    ShowBoard(true);
    // The pieces shrink to a hundredth only after the board is shown again, and all grow together
    // over 0.2 seconds.
    for (const Ref<HexaObject>& block : BoardBlocksByRow()) PopIn(block->node);
    for (const Ref<TileObject>& tile : BoardTilesByRow()) PopIn(tile->node);
}

void GamePlay::CheckShieldAndColorPaper() {
    // Both flags are a snapshot: they do not follow later changes to the board until this runs
    // again.
    hasShieldObstacle = HasShieldObstacleNowMap();
    hasColoPaperObstacle = HasColorPaperNowMap();
}

// A cushion is on the board, or can come onto it.
bool GamePlay::HasShieldObstacleNowMap() {
    using std::ranges::any_of;
    const GameManager& level = *GameManager::Instance();
    return any_of(BoardBlocksByRow(), IsCushion, &HexaObject::Attr) ||
           any_of(std::views::join(level.dropAddList), IsCushion) ||
           any_of(std::views::join(level.dropPointList), IsCushion, &DropRateObject::dropObjectType) ||
           any_of(level.randomBlockList, IsCushion);
}

bool GamePlay::HasColorPaperNowMap() {
    return std::ranges::any_of(BoardTilesByRow(), IsColorTile, &TileObject::Type);
}

}  // namespace frelbix
