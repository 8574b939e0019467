/*
 * Turns cells into places on the screen and answers which cells adjoin or lie in a line. Positions
 * go through PlaceOnGrid, with the block or the tile measures, and Raised then adds an offset and
 * the depth for their use. Neighbours and lines are found with Step and checked against the tiles.
 * Nothing is stored here, so the answers follow the board as it stands at the call.
 */
#include "board/object_utils.h"

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/tile_object.h"

namespace frelbix {
namespace {

using Grid = GlobalDataManager;
using enum PositionType;

// These depths keep the kinds of effects apart; each value in the list lies further from 0 than
// the one before.
constexpr float kPaperDepth = -300;
constexpr float kPathDepth = -350;
constexpr float kEffectDepth = -750;
constexpr float kGoalFlightDepth = -800;
constexpr float kCollectDepth = -1400;
constexpr float kPointerDepth = -1401;
constexpr float kFingerOffsetX = 0.3f;

Vec2 PlaceOnGrid(DataPos cell, float width, float height) {
    // Odd rows stand half a width to the right: cell (2, 3) lies 2.5 widths from the left anchor
    // and 3 heights below the upper one. The bit test also holds for row -1, just above the board.
    const float shift = cell.y & 1 ? width / 2 : 0;
    return {width * cell.x - Grid::TilePosAnchor_X + shift, Grid::TilePosAnchor_Y - height * cell.y};
}

Vec3 Raised(Vec2 position, float offsetY, float depth) {
    return {position.x, position.y + offsetY, depth};
}

// Lines run one column and one half-row past the board, where nothing stands.
bool IsWithinLineReach(DataPos cell) {
    return cell.x >= 0 && cell.x <= kBoardColumns && cell.y >= 0 &&
           cell.y <= CreateManager::Instance()->maxPositionY + 1;
}

}  // namespace

std::optional<DataPos> ObjectUtils::GetPositionType(DataPos cell, PositionType direction) {
    const DataPos target = cell.Step(direction);
    return TileAt(target) ? std::optional(target) : std::nullopt;
}

DataPos ObjectUtils::GetPositionWithPositionType(DataPos cell, PositionType direction) {
    // Relies on the order of the enum, where the directions to the neighbours come before LeftX2.
    return direction < LeftX2 ? cell.Step(direction) : DataPos{};
}

std::vector<DataPos> ObjectUtils::GetAroundPositionList(DataPos cell) {
    std::vector<DataPos> around;
    for (const PositionType direction : {Top, LeftTop, RightTop, RightDown, LeftDown, Down}) {
        if (const auto neighbour = GetPositionType(cell, direction)) around.push_back(*neighbour);
    }
    return around;
}

bool ObjectUtils::IsOpenBetween(DataPos a, DataPos b) {
    const int side = SideTowards(a, b);
    const Ref<TileObject> from = TileAt(a);
    const Ref<TileObject> to = TileAt(b);
    // The side is tested first, since it is negative for cells that do not adjoin and must not
    // index isFence. Both tiles are asked because either may hold the fence of their common
    // border.
    return side >= 0 && from && to && !from->isFence[side] && !to->isFence[OppositeSide(side)];
}

Vec2 ObjectUtils::GetPos(DataPos cell) {
    return PlaceOnGrid(cell, Grid::BlockWidth, Grid::BlockHeight);
}

Vec2 ObjectUtils::GetPosTile(DataPos cell) {
    return PlaceOnGrid(cell, Grid::TileWidth, Grid::TileHeight);
}

Vec3 ObjectUtils::GetRestPos(DataPos cell) {
    return Raised(GetPos(cell), kBlockLift, 0);
}

Vec3 ObjectUtils::GetPosFX(DataPos cell, float offsetY) {
    return Raised(GetPos(cell), offsetY, kEffectDepth);
}

Vec3 ObjectUtils::GetPosFXForGoal(DataPos cell, float offsetY) {
    return Raised(GetPos(cell), offsetY, kGoalFlightDepth);
}

Vec3 ObjectUtils::GetPosCollectFX(DataPos cell, float offsetY) {
    return Raised(GetPos(cell), offsetY, kCollectDepth);
}

Vec3 ObjectUtils::GetPosFXTuto(DataPos cell, float offsetX, float offsetY) {
    return Raised(GetPos(cell) + Vec2(offsetX, 0), offsetY, kPointerDepth);
}

Vec3 ObjectUtils::GetPosFXTutoFinger(DataPos cell, float offsetY) {
    return GetPosFXTuto(cell, kFingerOffsetX, offsetY);
}

Vec3 ObjectUtils::GetPosFX_Tile(DataPos cell, float offsetY) {
    return Raised(GetPosTile(cell), offsetY, kPathDepth);
}

Vec3 ObjectUtils::GetPosFX_TilePaper(DataPos cell, float offsetY) {
    return Raised(GetPosTile(cell), offsetY, kPaperDepth);
}

void ObjectUtils::GetPositionsOfDirection(Ref<HexaObject> block, PositionType direction, std::vector<DataPos>& line,
                                          int additionalType) {
    if (!block) return;
    const auto widen = [&](DataPos centre) {
        if (additionalType == -1) return;
        for (const DataPos neighbour : GetAroundPositionList(centre)) AddUnique(line, neighbour);
    };

    DataPos current = block->Cell();
    // When the loop ends, current is the last cell within reach, or the block's own if the first
    // step already left it. Steps without a tile are not listed, but they still widen the line.
    for (DataPos next; IsWithinLineReach(next = current.Step(direction)); current = next) {
        if (TileAt(next)) line.push_back(next);
        widen(next);
    }
    // A cell that the loop has reached is already in the line, so AddUnique adds something only
    // when no step was taken.
    if (BlockAt(current)) AddUnique(line, current);
    // The first step out of reach widens the line too, which brings in edge cells that adjoin it.
    widen(current.Step(direction));
}

void ObjectUtils::GetPositionsOfDirection_StarStripe(DataPos start, PositionType direction,
                                                     std::vector<DataPos>& line) {
    // Listed without a check, even if it has no tile or is already in the line.
    line.push_back(start);
    for (DataPos cell = start.Step(direction); IsWithinLineReach(cell); cell = cell.Step(direction)) {
        line.push_back(cell);
    }
}

}  // namespace frelbix
