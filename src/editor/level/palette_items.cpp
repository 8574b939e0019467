/*
 * Translates between palette ids and the tile types, block records, layers and object kinds that a
 * level stores. Most of it is arithmetic on an item's offset within its group, so the tables here
 * must stay in step with the id ranges of the header. RecordOf and OfBlock are the two directions
 * for blocks, and both rest on kObstacles; drops and goals are built on top of them. Ids going out
 * are expected to be in the right range, while stored values coming back may be anything and end
 * as kForeign.
 */
#include "editor/level/palette_items.h"

#include <fmt/format.h>

#include <algorithm>

namespace frelbix::Item {
namespace {

// clang-format off
constexpr int kTileTypes[kTiles.end] = {
    101, 105, 106, 111, 112, 113, 114, 115, 116, 117,            // plain, sand, colours
    102, 104, 103, 109, 110, 118, 119, 120, 121, 122, 123, 124,  // the pogo's start and end, then the same on its path
};
// clang-format on

constexpr ObstacleLayerType kLayers[] = {
    ObstacleLayerType::Pack_1, ObstacleLayerType::Pack_2, ObstacleLayerType::Pack_3, ObstacleLayerType::Pack_4,
    ObstacleLayerType::Pack_5, ObstacleLayerType::Tick_1, ObstacleLayerType::Tick_2};

// Stored levels have this where other colourless obstacles have None.
constexpr ColorType kJackColor{-4};

// What tells the items of a group apart.
enum class Varies { Nothing, Color, Mode };

// One row for each obstacle type, which OfBlock finds by type and GroupOf by item. `refills`
// decides whether it may stand in a drop line and is separate from isDroppable: a pocket ball is
// droppable without refilling, and the slime bear is the reverse.
struct ObstacleGroup {
    Range items;
    ObstacleType type;
    Varies varies;
    bool isSwappable, isDroppable, refills;
};

// clang-format off
constexpr ObstacleGroup kObstacles[] = {
    {{kJack, kBall},         ObstacleType::Pierrot,    Varies::Nothing, false, false, false},
    {kBalls,                 ObstacleType::PocketBall, Varies::Color,   false, true,  false},
    {{kLego, kTopSpin},      ObstacleType::Lego,       Varies::Mode,    false, false, false},
    {{kTopSpin, kCushion},   ObstacleType::TopSpin,    Varies::Mode,    true,  true,  true},
    {{kCushion, kRandomBox}, ObstacleType::Cushion,    Varies::Nothing, true,  true,  true},
    {kRandomBoxes,           ObstacleType::RandomBox,  Varies::Color,   true,  true,  true},
    {{kHoney, kSlime},       ObstacleType::Pack,       Varies::Nothing, false, false, true},
};
// clang-format on

const ObstacleGroup* GroupOf(int item) {
    // Null for the ordinary blocks and the wild block, and also for tiles, overlays and the warp,
    // so callers that may get those have to check the range themselves.
    const auto group = std::ranges::find_if(kObstacles, [item](const auto& each) { return each.items.Has(item); });
    return group == std::end(kObstacles) ? nullptr : group;
}

int Within(Range range, int offset) {
    // The offset comes from stored data and may be negative or too large. In a group of five,
    // offsets 0 to 4 fit and 5 gives kForeign.
    return Range{0, range.end - range.first}.Has(offset) ? range.first + offset : kForeign;
}

template <class Table, class Value>
int PlaceIn(const Table& table, Value value, int firstItem) {
    // The position in the table is the offset in the palette, so reordering a table would change
    // what each item stores.
    const auto found = std::ranges::find(table, value);
    return found == std::end(table) ? kForeign : firstItem + static_cast<int>(found - table);
}

ObjectType KindOf(const BlockDataObject& record) {
    // The mode is left out, so the two tops have the same kind.
    return {record.blockType, record.colorType, record.obstacleType};
}

// {0} counts from 1, {1} is a colour from the random one on, and {2} a colour from red on.
// clang-format off
constexpr std::pair<int, const char*> kNames[] = {
    {kPlainTile, "Plain tile"}, {kSand, "Sand {0}"}, {kColorTile, "Colour tile, {2}"},
    {kPogoStart, "Pogo stick"}, {kPogoEnd, "Pogo goal"}, {kPath, "Pogo path"},
    {kPathSand, "Pogo path under sand {0}"}, {kPathColorTile, "Pogo path under a colour tile, {2}"},
    {kBlock, "Block, {1}"}, {kBoomerang, "Boomerang, {1}"}, {kTurtle, "Turtle, {1}"},
    {kRocket, "Upright rocket, {1}"}, {kRocket + kColors, "Rising rocket, {1}"},
    {kRocket + 2 * kColors, "Falling rocket, {1}"}, {kTnt, "TNT, {1}"}, {kWild, "Wild block"},
    {kJack, "Jack-in-the-box"}, {kBall, "Pocket ball, {1}"}, {kLego, "Brick {0}"},
    {kTopSpin, "Top, still"}, {kTopSpin + 1, "Top, spinning"}, {kCushion, "Cushion"}, {kRandomBox, "Random box, {1}"},
    {kHoney, "Slime bear"}, {kSlime, "Slime {0}"}, {kRope, "Rope {0}"}, {kWarp, "Warp hole"},
};
// clang-format on

}  // namespace

std::string Name(int item) {
    // Finds the last entry that starts at or before the item, which needs kNames sorted by id and
    // an item of at least 0. Item 33 lies past kBoomerang (30) and before kTurtle (38), so it is a
    // boomerang with offset 3.
    const auto& [first, pattern] =
        *std::prev(std::ranges::upper_bound(kNames, item, {}, [](auto n) { return n.first; }));
    const int offset = item - first;
    const std::string_view color = offset == 0 ? "random colour" : PaletteName(ColorType(offset));
    // The pattern is picked at run time, so fmt cannot check it while compiling. Each pattern
    // takes the arguments it needs by position.
    return fmt::format(fmt::runtime(pattern), offset + 1, color, PaletteName(ColorType(offset + 1)));
}

TileType TileTypeOf(int tile) {
    return TileType(kTileTypes[tile]);
}

BlockDataObject RecordOf(int block) {
    BlockDataObject record = BlockDataObject::Plain({}, ColorType::None);
    const ObstacleGroup* group = GroupOf(block);
    if (!group) {
        // The block types from Normal on have to follow the palette's order, eight ids apiece.
        // Item 47 is 25 past kBlock: 25 / 8 = 3 gives the third type after Normal, and 25 % 8 = 1
        // its colour.
        record.blockType = BlockType((block - kBlock) / kColors + static_cast<int>(BlockType::Normal));
        // The wild block has a single id and keeps ColorType::None.
        if (block != kWild) record.colorType = ColorType((block - kBlock) % kColors);
        return record;
    }
    record.blockType = BlockType::Blank;
    record.obstacleType = group->type;
    if (group->type == ObstacleType::Pierrot) record.colorType = kJackColor;
    if (group->varies == Varies::Color) record.colorType = ColorType(block - group->items.first);
    if (group->varies == Varies::Mode) record.modeIndex = block - group->items.first;
    record.isObstacle = true;
    record.isSwappable = group->isSwappable;
    record.isShufflable = false;
    record.isDroppable = group->isDroppable;
    return record;
}

ObstacleLayerType LayerOf(int overlay) {
    // The first overlay is 112, so item 117 takes entry 5, Tick_1. Any other kind of item would
    // index outside the table.
    return kLayers[overlay - kOverlays.first];
}

ObjectType DropObjectTranslation(int item) {
    const ObstacleGroup* group = GroupOf(item);
    // The range is tested as well, since a tile or an overlay has no group either and would pass
    // for an ordinary block.
    if (!kBlocks.Has(item) || (group && !group->refills)) return {};
    return KindOf(RecordOf(item));
}

ObjectType CollectObjectTranslation(int item) {
    // Both ropes become the same goal.
    if (kOverlays.Has(item) && IsRope(LayerOf(item))) return {.obstacleType = ObstacleType::Tick};
    if (!kBlocks.Has(item) || kRandomBoxes.Has(item)) return {};
    const ObstacleGroup* group = GroupOf(item);
    // An obstacle is collected by type alone, whatever its colour or mode; an ordinary block keeps
    // its colour.
    return group ? ObjectType{.obstacleType = group->type} : KindOf(RecordOf(item));
}

int OfTile(TileType type) {
    return PlaceIn(kTileTypes, static_cast<int>(type), kTiles.first);
}

int OfBlock(const BlockDataObject& record) {
    const int color = static_cast<int>(record.colorType);
    // Tested before the colour is looked at, because the wild block has none of the eight.
    if (record.blockType == BlockType::Rainbow) return kWild;
    if (record.blockType == BlockType::Normal || IsSpecial(record.blockType)) {
        const int first = kBlock + kColors * (static_cast<int>(record.blockType) - static_cast<int>(BlockType::Normal));
        // A stored colour outside 0 to 7 gives kForeign.
        return Within({first, first + kColors}, color);
    }
    const auto group = std::ranges::find(kObstacles, record.obstacleType, &ObstacleGroup::type);
    if (group == std::end(kObstacles)) return kForeign;
    // Groups that vary in nothing go by the mode as well, so a cushion is known only with mode 0.
    return Within(group->items, group->varies == Varies::Color ? color : record.modeIndex);
}

int OfLayer(ObstacleLayerType layer) {
    // Tested first, so that a cell without a layer is not taken for one with a foreign layer.
    return IsUnlayered(layer) ? kNone : PlaceIn(kLayers, layer, kOverlays.first);
}

int OfDrop(const ObjectType& kind) {
    // Only the three fields of a kind are filled in; the mode keeps its default.
    return OfBlock({kind.blockType, kind.colorType, kind.obstacleType});
}

int OfGoal(const ObjectType& kind) {
    if (kind.obstacleType == ObstacleType::Tick) return kRope;
    // A ball goal is stored without a colour, so it is pictured by the first ball of the group.
    return kind.obstacleType == ObstacleType::PocketBall ? kBall : OfDrop(kind);
}

}  // namespace frelbix::Item
