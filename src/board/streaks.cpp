// Two questions share their shapes: whether a block stands in a match now, and whether one could be made around it.
#include <span>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"

namespace frelbix {
namespace {

using enum PositionType;

constexpr int kMatchLength = 3;
// A line of three cannot be rearranged into a match without a fourth block to move.
constexpr int kMovableLength = 4;

// The other three cells of a rhombus, each step taken from the cell before.
using Rhombus = std::array<PositionType, 3>;

constexpr Rhombus kRhombi[] = {
    // With the tested cell as a tip.
    {Top, RightTop, Down},
    {RightTop, Down, RightTop},
    {RightDown, Down, LeftTop},
    {Down, LeftDown, Top},
    {LeftDown, LeftTop, RightTop},
    {LeftTop, Top, RightDown},
    // With it in the middle pair.
    {RightTop, Down, LeftDown},
    {RightDown, LeftDown, LeftTop},
    {Down, LeftTop, Top},
    {LeftDown, Top, RightTop},
    // The search for room to shuffle leaves these two out.
    {Top, RightDown, Down},
    {LeftTop, RightTop, RightDown},
};
constexpr auto kRhombiForShuffle = std::span(kRhombi).first<10>();

// Takes the step, and says whether a block that qualifies stands there.
bool StepOnto(DataPos& cell, PositionType direction, auto qualifies) {
    cell = cell.Step(direction);
    const Ref<HexaObject> block = TileAt(cell) ? BlockAt(cell) : nullptr;
    return block && qualifies(block->Attr());
}

int RunLength(DataPos cell, PositionType direction, auto qualifies) {
    int length = 0;
    while (StepOnto(cell, direction, qualifies)) ++length;
    return length;
}

bool HasStreak(DataPos origin, int lineLength, std::span<const Rhombus> rhombi, auto qualifies) {
    for (const PositionType axis : {RightTop, LeftTop, Top}) {
        const int length = RunLength(origin, axis, qualifies) + 1 + RunLength(origin, Opposite(axis), qualifies);
        if (length >= lineLength) return true;
    }
    return std::ranges::any_of(rhombi, [&](const Rhombus& steps) {
        DataPos cell = origin;
        return std::ranges::all_of(steps, [&](PositionType step) { return StepOnto(cell, step, qualifies); });
    });
}

}  // namespace

bool ObjectUtils::isStreak_1(DataPos cell) {
    const Ref<HexaObject> block = BlockAt(cell);
    if (!block || !block->Attr().isRemoveAble || block->Color() == ColorType::None) return false;
    return HasStreak(cell, kMatchLength, kRhombi, [color = block->Color()](const HexaObjectAttribute& other) {
        return other.isRemoveAble && other.colorType == color;
    });
}

bool ObjectUtils::isStreak(DataPos cell) {
    return BlockAt(cell) && HasStreak(cell, kMovableLength, kRhombiForShuffle, [](const HexaObjectAttribute& other) {
               return other.isSwapAble && other.colorType != ColorType::None;
           });
}

bool ObjectUtils::isStreakForSpecial(DataPos cell) {
    return BlockAt(cell) && std::ranges::any_of(GetAroundPositionList(cell), [cell](DataPos neighbour) {
               const Ref<HexaObject> other = BlockAt(neighbour);
               return other && other->Attr().isSwapAble && IsOpenBetween(cell, neighbour);
           });
}

bool ObjectUtils::checkBlock(ColorType currentColor, DataPos cell) {
    const Ref<HexaObject> block = BlockAt(cell);
    return block && block->Color() == currentColor;
}

}  // namespace frelbix
