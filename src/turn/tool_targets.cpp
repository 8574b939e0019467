/*
 * Decides block by block what a tool may hit, and lights the board to match. SetItemUse sends each
 * cell through LightCell, which brings a permitted block in front of the shade, or puts a fake
 * block on a bare paper tile so that there is something to aim at. InputManager::UseTool asks the
 * same CanUseToolOn before it acts, so a change there alters both what is lit and what is
 * accepted.
 */
#include "turn/tool_targets.h"

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "core/game_global_data.h"
#include "engine/node_state.h"
#include "level/game_manager.h"

namespace frelbix {
namespace {

// In front of the shade that covers the board while a tool is armed.
constexpr float kLitDepth = -500;

bool IsLooseObstacle(const HexaObject& block) {
    return block.Obstacle() == ObstacleType::TopSpin || block.Obstacle() == ObstacleType::Cushion;
}

bool IsTarget(Tool tool, const HexaObject& block, Ref<TileObject> tile) {
    return CanUseToolOn(tool, block) && (tool != Tool::Scissors || (tile && tile->isPaperTile));
}

// A bare paper tile that is also a color tile passes for the scissors alone; the two guns and the
// dart need isColorTile to be false.
bool ClearsBareTile(Tool tool, const TileObject& tile) {
    if (!tile.isPaperTile || tool == Tool::SandShovel) return false;
    return tool == Tool::Scissors || !tile.isColorTile;
}

// What a tutorial step has already brought further forward stays there, above the step's own shade.
bool IsBehindLitDepth(const Component& piece) {
    // Smaller z is nearer the viewer: a piece at 0 is behind -500 and gets moved, one at -700
    // keeps its depth.
    return LocalPosition(*piece.node).z > kLitDepth;
}

void LightCell(Tool tool, DataPos cell) {
    const Ref<HexaObject> block = BlockAt(cell);
    const Ref<TileObject> tile = TileAt(cell);
    if (block) {
        if (!IsTarget(tool, *block, tile)) return;
        if (IsBehindLitDepth(*block)) LocalPosition(*block->node).z = kLitDepth;
    } else {
        if (!tile || !ClearsBareTile(tool, *tile)) return;
        CreateManager::Instance()->MakeFakeBlock(cell);
    }
    if (tile && IsBehindLitDepth(*tile)) tile->SetItemTile();
}

}  // namespace

bool IsAbleToUseItem(const HexaObject& block) {
    const ObstacleType obstacle = block.Obstacle();
    // One condition is enough, so a block that is not removable itself still passes when it
    // carries a layer.
    return block.Attr().isRemoveAble || !block.IsUnlayered() || IsLooseObstacle(block) || IsBubbleFish(obstacle) ||
           obstacle == ObstacleType::Pierrot || obstacle == ObstacleType::Lego;
}

bool CanUseToolOn(Tool tool, const HexaObject& block) {
    const bool isRemovable = block.Attr().isRemoveAble;
    switch (tool) {
        case Tool::PunchGun:
        case Tool::NetGun:
        case Tool::Dart: return IsAbleToUseItem(block);
        case Tool::Scissors: return isRemovable && block.IsUnlayered();
        case Tool::SandShovel:
            // Unlike the scissors, the shovel accepts a bubble although it is a layer, and loose
            // obstacles although they are not removable.
            return (isRemovable || IsLooseObstacle(block)) && (block.IsUnlayered() || block.IsBubble());
        default: return false;
    }
}

std::vector<DataPos> CellsAlong(const DartRay& ray, Ref<HexaObject> target) {
    std::vector<DataPos> cells;
    ObjectUtils::GetPositionsOfDirection(target, ray.direction, cells);
    return cells;
}

BlockList GetDartBlocks(Ref<HexaObject> target) {
    BlockList blocks;
    for (const DartRay& ray : kDartRays) {
        for (const DataPos cell : CellsAlong(ray, target)) {
            if (const Ref<HexaObject> block = BlockAt(cell)) AddUnique(blocks, block);
        }
    }
    // At the board's edge a ray has listed it already.
    AddUnique(blocks, target);
    return blocks;
}

void GameManager::SetItemUse(bool isActive, Tool tool) {
    if (isActive) {
        // Set ahead of the slot check, so it holds even for a tool without a slot. Switching off
        // does not clear it; CancelItem does that itself.
        GameGlobalData.isCheckItemTurn = true;
        if (!Tools::HasSlot(tool)) return;
        for (const DataPos cell : BoardCellsByRow()) LightCell(tool, cell);
        return;
    }
    // Resets the whole board rather than the lit cells, so nothing has to remember which cells
    // LightCell chose.
    for (const Ref<HexaObject>& block : BoardBlocksByRow()) LocalPosition(*block->node).z = 0;
    for (const Ref<TileObject>& tile : BoardTilesByRow()) tile->initItemTile();
    CreateManager::Instance()->DeleteFakeBlocks();
}

}  // namespace frelbix
