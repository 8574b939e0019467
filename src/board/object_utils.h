// Questions about the board's cells: their neighbours, their places on the screen, and the lines through them.
#pragma once

#include <optional>
#include <vector>

#include "board/block_list.h"
#include "board/data_pos.h"
#include "core/hexa_object_define.h"
#include "platform/geometry.h"

namespace frelbix {

class ObjectUtils {
public:
    using PositionType = frelbix::PositionType;

    // A block at rest stands this far above its cell's position.
    static constexpr float kBlockLift = 0.03f;

    // Neighbours.

    // The cell in that direction, if it has a tile.
    static std::optional<DataPos> GetPositionType(DataPos cell, PositionType direction);
    // The cell in that direction, tile or not; (0, 0) for the directions from LeftX2 on. A service of the board's
    // geometry in the game's design, which no code of today's needs.
    static DataPos GetPositionWithPositionType(DataPos cell, PositionType direction);
    // The neighbours that have a tile: Top, LeftTop, RightTop, RightDown, LeftDown, Down.
    static std::vector<DataPos> GetAroundPositionList(DataPos cell);
    static bool IsAroundPosition(DataPos a, DataPos b) { return SideTowards(a, b) >= 0; }
    // Whether the two are neighbours that have tiles, with no fence on either's side of their border.
    static bool IsOpenBetween(DataPos a, DataPos b);

    // Local positions on the board, each at the depth of what it is for.

    static Vec2 GetPos(DataPos cell);
    static Vec2 GetPosTile(DataPos cell);
    static Vec3 GetRestPos(DataPos cell);  // of a block: lifted, at depth 0
    static Vec3 GetPosFX(DataPos cell, float offsetY = 0);
    static Vec3 GetPosFXForGoal(DataPos cell, float offsetY = 0);
    static Vec3 GetPosCollectFX(DataPos cell, float offsetY = 0);
    static Vec3 GetPosFXTuto(DataPos cell, float offsetX = 0, float offsetY = 0);
    static Vec3 GetPosFXTutoFinger(DataPos cell, float offsetY = 0);
    static Vec3 GetPosFX_Tile(DataPos cell, float offsetY = 0);
    static Vec3 GetPosFX_TilePaper(DataPos cell, float offsetY = 0);

    // Lines to the board's edge, appended to `line`.

    // The cells with a tile, passing over holes. The block's own cell is listed only when the very first step leaves
    // the board. Any `additionalType` but -1 adds those neighbours of every step that are not yet listed; a step
    // itself is listed regardless, so a wide line holds some cells twice.
    static void GetPositionsOfDirection(Ref<HexaObject> block, PositionType direction, std::vector<DataPos>& line,
                                        int additionalType = -1);
    // `start` and every cell after it, tile or not, up to one past the board's right and lower edges.
    static void GetPositionsOfDirection_StarStripe(DataPos start, PositionType direction, std::vector<DataPos>& line);

    // Streaks.

    // The block stands in a match now: a line of three or a rhombus.
    static bool isStreak_1(DataPos cell);
    // There are enough movable blocks around the cell for a match, whatever their colours.
    static bool isStreak(DataPos cell);
    // The block has a swappable neighbour with no fence between them.
    static bool isStreakForSpecial(DataPos cell);
    static bool checkBlock(ColorType currentColor, DataPos cell);

    // The boomerang's target: never none, and the boomerang itself as the last resort.
    static Ref<HexaObject> GetRandomBlockByFly(Ref<HexaObject> flyBlock, const BlockList& exceptBlock);

    // Replaces a block by a special one of its colour and layer. `isUfo` puts the delete mark on the new block;
    // `isNoRandom`, despite its name, draws a rocket's axis anew.
    static Ref<HexaObject> ChangeBlock(Ref<HexaObject> block, BlockType blockType, bool isUfo, bool isNoRandom);
};

}  // namespace frelbix
