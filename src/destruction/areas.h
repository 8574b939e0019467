// The shapes that special blocks take. The order of the rows is the order in which their cells are hit.
#pragma once

#include <array>

#include "board/data_pos.h"
#include "core/hexa_object_define.h"
#include "destruction/fences.h"

namespace frelbix {

// One cell of an area, as seen from its centre.
struct Reach {
    PositionType direction;
    int fenceCase = FenceCase::kNone;
};

// A rocket's line.
struct Axis {
    std::array<PositionType, 2> directions;
    float angle;                    // of its effects, from the vertical
    std::string_view effectSuffix;  // of those that are drawn once for each axis
};

namespace Area {

using enum PositionType;

// A wide, flat hexagon: the neighbours, and three cells on either side of those.
inline constexpr Reach kTnt[] = {
    {Top, 4},    {LeftTop, 9}, {LeftDown, 8}, {Down, 7},    {RightDown, 6}, {RightTop, 5},
    {LeftTopx2}, {LeftDownx2}, {RightDownx2}, {RightTopx2}, {LeftX2},       {RightX2},
};

// What a second TNT adds, above and below.
inline constexpr Reach kTntPairRim[] = {
    {RightTopTopRightTop, 17},  {RightTopTop, 18},  {Topx2, 19},  {LeftTopTop, 20},    {LeftTopTopLeftTop, 21},
    {LeftDownDownLeftDown, 22}, {LeftDownDown, 23}, {Downx2, 24}, {RightDownDown, 25}, {RightDownDownRightDown, 26},
};

inline constexpr PositionType kTurtleLines[] = {LeftTop, RightTop, Top, Down, LeftDown, RightDown};

// The cells of the second ring that lie between those lines.
inline constexpr Reach kBetweenTurtleLines[] = {
    {LeftTopTop, 15}, {LeftX2, 14}, {LeftDownDown, 13}, {RightDownDown, 12}, {RightX2, 11}, {RightTopTop, 10},
};

inline constexpr Axis kRocketAxes[] = {
    {{Top, Down}, 0, ""},
    {{LeftDown, RightTop}, -60, "R"},
    {{LeftTop, RightDown}, 60, "L"},
};

}  // namespace Area

// 0 to 2, for tables with a row for each kind of rocket.
constexpr int AxisIndex(BlockType rocket) {
    return static_cast<int>(rocket) - static_cast<int>(BlockType::Stripe1);
}

constexpr const Axis& AxisOf(BlockType rocket) {
    return Area::kRocketAxes[AxisIndex(rocket)];
}

}  // namespace frelbix
