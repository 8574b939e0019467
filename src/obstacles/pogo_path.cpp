// The pogo path: numbered tiles from beside the start tile to beside the end tile. Each learns which way its
// neighbours on the path lie, as a direction code: 1 + the side, or 0 for none.
#include <algorithm>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "core/image_manager.h"
#include "core/pools.h"
#include "engine/node.h"
#include "level/game_manager.h"
#include "level/game_options.h"
#include "platform/log.h"

namespace frelbix {
namespace {

constexpr int kNoDirection = 0;
constexpr float kLightStepSeconds = 0.05f;
constexpr float kLightHoldSeconds = 1;

// The two direction codes that each of ImageManager::PogoTile joins: the straight pieces, the bends, the sharp turns.
constexpr std::pair<int, int> kPieces[] = {{1, 4}, {3, 6}, {2, 5}, {1, 3}, {2, 4}, {1, 5}, {2, 6}, {3, 5},
                                           {4, 6}, {2, 3}, {5, 6}, {1, 2}, {1, 6}, {4, 5}, {3, 4}};

// By direction code, the turn that points an effect's up axis that way.
constexpr float kDegreesTowards[] = {0, 0, -60, -120, 180, 120, 60};

constexpr int CodeOf(int side) {
    return side + 1;
}

// The code of the last neighbour, clockwise from the top, that `accept(neighbour, side)` takes.
template <class Accept>
int FindNeighbour(Ref<TileObject> tile, Accept accept) {
    int code = kNoDirection;
    for (int side = 0; side < kSideCount; ++side) {
        const Ref<TileObject> neighbour = TileAt(tile->Cell().Step(kSideDirections[side]));
        if (neighbour && accept(*neighbour, side)) code = CodeOf(side);
    }
    return code;
}

int FindPathNeighbour(Ref<TileObject> tile, int number) {
    return FindNeighbour(
        tile, [number](const TileObject& other, int) { return other.isPogoTile && other.Attr().tileIndex == number; });
}

Ref<Node> LightUp(Ref<TileObject> tile) {
    const Ref<Node> arrow = BlockPool().Spawn("FX_BallPoolRoad", CreateManager::Instance()->Blocks);
    arrow->localPosition = ObjectUtils::GetPosFX_Tile(tile->Cell());
    arrow->rotation = kDegreesTowards[tile->pogoBeforIDX];
    return arrow;
}

}  // namespace

void GameManager::SettingPogoTile() {
    PogoTileList = BoardTilesByRow();
    std::erase_if(PogoTileList, [](Ref<TileObject> tile) { return !IsPogoPathTile(tile->Type()); });
    pogoTileCount = static_cast<int>(PogoTileList.size());
    for (const Ref<HexaObject>& block : BoardBlocksByRow()) {
        if (block->Obstacle() == ObstacleType::PogoStick_Start) pogoObject = block;
        if (block->Obstacle() == ObstacleType::PogoStick_End) pogoGoalObject = block;
    }

    for (const Ref<TileObject>& tile : PogoTileList) {
        const int before = FindBeforTile(tile);
        SetPogoTileImage(tile, before, FindAfterTile(tile, tile->Attr().tileIndex == pogoTileCount));
    }
    if (HasPogoCourse()) return;
    // A designer tries a level out long before its path is finished; a level that ships is checked for one.
    constexpr const char* kLacking = "[Pogo] The level lacks its path, stick, goal or end tile; the stick stays put";
    IsTestPlay() ? Log::Warning(kLacking) : Log::Error(kLacking);
}

bool GameManager::HasPogoCourse() const {
    return !PogoTileList.empty() && PogoEndTile && pogoObject && pogoGoalObject;
}

int GameManager::FindBeforTile(Ref<TileObject> tile) {
    const int number = tile->Attr().tileIndex;
    if (number != 1) return FindPathNeighbour(tile, number - 1);
    return FindNeighbour(tile, [](TileObject& start, int side) {
        if (start.Type() != TileType::Pogo_Tile_Start) return false;
        start.SetPogoStartTile(side);
        return true;
    });
}

int GameManager::FindAfterTile(Ref<TileObject> tile, bool isEnd) {
    if (!isEnd) return FindPathNeighbour(tile, tile->Attr().tileIndex + 1);
    return FindNeighbour(tile, [this](TileObject& end, int side) {
        if (end.Type() != TileType::Pogo_Tile_End) return false;
        end.pogoBeforIDX = CodeOf(OppositeSide(side));
        PogoEndTile = &end;
        return true;
    });
}

void GameManager::SetPogoTileImage(Ref<TileObject> tile, int beforIdx, int AfterIdx) {
    tile->pogoBeforIDX = beforIdx;
    const auto* piece = std::ranges::find(kPieces, std::pair<int, int>(std::minmax(beforIdx, AfterIdx)));
    if (piece == std::end(kPieces)) return;

    const Picture picture = ImageManager::Instance()->PogoTile[static_cast<int>(piece - kPieces)];
    if (tile->Type() == TileType::Pogo_Tile) {
        tile->SetFloorPicture(picture);
    } else {
        tile->tempPogoImage = picture;
    }
}

void GameManager::ShowPogoLoad() {
    StartRoutine(ShowLoadEffect());
}

// Always the whole path, wherever the stick stands.
Routine GameManager::ShowLoadEffect() {
    if (!HasPogoCourse()) co_return;
    std::vector<Ref<Node>> arrows;
    for (int number = 1; number <= pogoTileCount; ++number) {
        const auto tile =
            std::ranges::find(PogoTileList, number, [](Ref<TileObject> step) { return step->Attr().tileIndex; });
        if (tile != PogoTileList.end()) arrows.push_back(LightUp(*tile));
        co_await Seconds(kLightStepSeconds);
    }
    arrows.push_back(LightUp(PogoEndTile));
    co_await Seconds(kLightHoldSeconds);

    resetPogoFX();
    for (const Ref<Node>& arrow : arrows) BlockPool().Despawn(arrow);
}

}  // namespace frelbix
