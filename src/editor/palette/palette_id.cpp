/*
 * Decodes palette numbers into blocks, layers, table entries and display names. BoardBlock builds
 * the full record of a block or an obstacle, and ExtraBlock starts from that result and overrides
 * what a queued block stores differently. DropKind and GoalKind reduce the same numbers to the
 * kinds used by the two tables, which IsSameKind compares. They share the range tests at the top,
 * so a change to a family's limits reaches them together. Nothing here keeps state.
 */
#include "editor/palette/palette_id.h"

#include <fmt/format.h>

#include <cctype>

namespace frelbix::PaletteId {
namespace {

constexpr int kFamilySize = 100;
constexpr int kPocketBallIds = 10;
constexpr int kSlimeLevels = 5;

struct Family {
    int first;
    ObstacleType obstacle;
    bool isSwappable;
    bool isDroppable;
};

// clang-format off
constexpr Family kObstacles[] = {
    {kPocketBall, ObstacleType::PocketBall, false, true},
    {kJack,       ObstacleType::Pierrot,    false, false},
    {kTop,        ObstacleType::TopSpin,    true,  true},
    {kLego,       ObstacleType::Lego,       false, false},
    {kSlimeBear,  ObstacleType::Pack,       false, false},
};
// clang-format on

bool IsIn(int first, int id) {
    // Pocket balls have only the ids 300 to 309, while the other families run for a full hundred.
    return id >= first && id < first + (first == kPocketBall ? kPocketBallIds : kFamilySize);
}

bool IsBlock(int id) {
    return id >= 0 && id < kWildBlock + kColorsPerType;
}

ColorType ColorOf(int id) {
    // Drops the hundreds, then wraps at eight colours: 403 gives colour 3, and 409 gives 9 % 8 =
    // 1.
    return ColorType(id % kFamilySize % kColorsPerType);
}

ObjectType BlockKind(int id) {
    // Block types run one behind the rows: id 10 lies in row 1 and gives type 0 with colour 2.
    return {BlockType(id / kColorsPerType - 1), ColorType(id % kColorsPerType), ObstacleType::None};
}

ObjectType ObstacleKind(ObstacleType obstacle, ColorType color = ColorType::None) {
    return {BlockType::Blank, color, obstacle};
}

// Points into the constant table. Ropes and slime are layers, not obstacles of their own, so they
// give null.
const Family* ObstacleFamily(int id) {
    for (const Family& family : kObstacles) {
        if (IsIn(family.first, id)) return &family;
    }
    return nullptr;
}

std::string Colored(ColorType color, std::string_view thing) {
    std::string name = fmt::format("{} {}", IsRealColor(color) ? PaletteName(color) : "random", thing);
    name[0] = static_cast<char>(std::toupper(name[0]));
    return name;
}

std::string TileName(TileType type) {
    constexpr const char* kBare[] = {"Blank tile", "Tile", "Pogo start", "Pogo path", "Pogo end"};
    const std::string path = IsPogoPathTile(type) ? " on the pogo path" : "";
    if (IsColorTile(type)) return Colored(TileColor(type), "tile") + path;
    if (IsSandTile(type)) return fmt::format("Sand {}{}", SandLayers(type), path);
    // Colour and sand tiles must have returned by now, since the table has names for only five
    // types.
    return kBare[static_cast<int>(type) - kBlankTile];
}

}  // namespace

std::optional<BlockDataObject> BoardBlock(int id, DataPos cell) {
    BlockDataObject block = BlockDataObject::Plain(cell, ColorType::None);
    if (IsBlock(id)) {
        block.blockType = BlockKind(id).blockType;
        // A wild block keeps the colour None that it was created with, whichever id of its row was
        // used.
        if (block.blockType != BlockType::Rainbow) block.colorType = ColorOf(id);
        return block;
    }
    const Family* family = ObstacleFamily(id);
    if (!family) return std::nullopt;
    block.blockType = BlockType::Blank;
    block.obstacleType = family->obstacle;
    block.isObstacle = true;
    block.isSwappable = family->isSwappable;
    block.isShufflable = false;
    block.isDroppable = family->isDroppable;
    // The first jack id has no colour, but those after it do: 400 stays at None and 401 gets
    // colour 1.
    if (IsIn(kPocketBall, id) || (IsIn(kJack, id) && id != kJack)) block.colorType = ColorOf(id);
    // The offset in the family is the variant, so 603 stores 3.
    if (IsIn(kTop, id) || IsIn(kLego, id)) block.modeIndex = id - family->first;
    return block;
}

// Stored levels have queued blocks written this way: no strength, no layer, and a top's variant as its colour.
std::optional<BlockDataObject> ExtraBlock(int id, int column, int row) {
    std::optional<BlockDataObject> block = BoardBlock(id, {column, row});
    if (!block || IsIn(kSlimeBear, id)) return std::nullopt;
    block->obstacleLayerType = ObstacleLayerType::Blank;
    block->modeIndex = 0;
    // Top 502 left BoardBlock with modeIndex 2; here that is already zeroed, and the 2 goes into
    // the colour instead.
    if (IsIn(kJack, id) || IsIn(kTop, id)) {
        block->colorType = ColorOf(id);
        block->isSwappable = block->isDroppable = false;
    }
    return block;
}

std::optional<ObstacleLayerType> Layer(int id) {
    if (IsIn(kRope, id)) return ObstacleLayerType::Tick_1;
    if (!IsIn(kSlime, id)) return std::nullopt;
    // Ids 805 to 899 are still layer items and give the layer None, which differs from the empty
    // result for an id that is no layer.
    if (id >= kSlime + kSlimeLevels) return ObstacleLayerType::None;
    // Relies on the Pack layers being consecutive: 800 gives Pack_1 and 804 the fourth value after
    // it.
    return ObstacleLayerType(static_cast<int>(ObstacleLayerType::Pack_1) + id - kSlime);
}

std::optional<ObjectType> DropKind(int id) {
    // Every top id gives the same kind, since the drop table does not tell variants apart.
    if (IsIn(kTop, id)) return ObstacleKind(ObstacleType::TopSpin);
    // The first brick gives the block type 74, which stored levels use and the game reads as a plain block.
    if (IsBlock(id) || id == kLego) return BlockKind(id);
    return std::nullopt;
}

std::optional<ObjectType> GoalKind(int id) {
    if (IsBlock(id)) return BlockKind(id);
    // Ropes have no row in kObstacles, so they need their own case before the family lookup.
    if (IsIn(kRope, id)) return ObstacleKind(ObstacleType::Tick);
    const Family* family = ObstacleFamily(id);
    if (!family) return std::nullopt;
    return ObstacleKind(family->obstacle, IsIn(kPocketBall, id) || IsIn(kJack, id) ? ColorOf(id) : ColorType::None);
}

bool IsSameKind(const ObjectType& one, const ObjectType& other) {
    // Looking at one side is enough, because the result also requires equal block and obstacle
    // types.
    const bool isColorless = one.blockType == BlockType::Rainbow || one.obstacleType == ObstacleType::Pierrot;
    return one.blockType == other.blockType && one.obstacleType == other.obstacleType &&
           (isColorless || one.colorType == other.colorType);
}

std::string Name(int id) {
    constexpr const char* kBlocks[] = {"block",         "boomerang",      "turtle", "upright rocket",
                                       "rising rocket", "falling rocket", "TNT"};
    // The wild row is tested first because 56 / 8 = 7 would index past the seven names.
    if (IsBlock(id)) return id >= kWildBlock ? "Wild block" : Colored(ColorOf(id), kBlocks[id / kColorsPerType]);
    if (IsTile(id)) return TileName(TileType(id));
    if (IsWarp(id)) return id == kWarpStart ? "Warp entrance" : "Warp exit";
    if (IsIn(kPocketBall, id)) return Colored(ColorOf(id), "pocket ball");
    if (IsIn(kJack, id)) return "Jack-in-the-box";
    if (IsIn(kTop, id)) return id == kTop ? "Top" : "Spinning top";
    if (IsIn(kLego, id)) return fmt::format("Brick {}", id - kLego + 1);
    if (IsIn(kRope, id)) return "Rope";
    if (IsIn(kSlime, id)) return fmt::format("Slime {}", id - kSlime + 1);
    if (IsIn(kSlimeBear, id)) return "Slime bear";
    if (id == kErase) return "Erase the cell";
    return id == kRemoveBlock ? "Remove the block" : "Nothing selected";
}

}  // namespace frelbix::PaletteId
