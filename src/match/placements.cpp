#include "match/placements.h"

namespace frelbix::Hex {
namespace {

// Two cells in a line that leads away from `root`.
constexpr Branch Leg(Step root, Step direction) {
    return {root + direction, root + 2 * direction};
}

constexpr Branch Leg(Step direction) {
    return Leg(0, direction);
}

// clang-format off

// A stem of three with two arms at one end.
constexpr Placement kY[] = {
    // Examined at the junction.
    {"CheckMatchYType_1_1", {LeftTop, RightTop, Down, 2 * Down}},
    {"CheckMatchYType_1_2", {Top, RightDown, LeftDown, 2 * LeftDown}},
    {"CheckMatchYType_1_3", {RightTop, Down, LeftTop, 2 * LeftTop}},
    {"CheckMatchYType_1_4", {RightDown, LeftDown, Top, 2 * Top}},
    {"CheckMatchYType_1_5", {Down, LeftTop, RightTop, 2 * RightTop}},
    {"CheckMatchYType_1_6", {LeftDown, Top, RightDown, 2 * RightDown}},
    // In the middle of the stem. A stem that forks at both ends is one shape of seven, so that is tried first.
    {"CheckMatchYType_2_1", {Top, Down, Top + RightTop, Top + LeftTop},
     {{Down + LeftDown, Down + RightDown}}},
    {"CheckMatchYType_2_1", {Top, Down},
     {{Top + RightTop, Top + LeftTop}, {Down + LeftDown, Down + RightDown}}},
    {"CheckMatchYType_2_2", {LeftTop, RightDown, LeftTop + Top, LeftTop + LeftDown},
     {{RightDown + RightTop, RightDown + Down}}},
    {"CheckMatchYType_2_2", {LeftTop, RightDown},
     {{LeftTop + Top, LeftTop + LeftDown}, {RightDown + RightTop, RightDown + Down}}},
    {"CheckMatchYType_2_3", {LeftDown, RightTop, LeftDown + LeftTop, LeftDown + Down},
     {{RightTop + Top, RightTop + RightDown}}},
    {"CheckMatchYType_2_3", {LeftDown, RightTop},
     {{LeftDown + LeftTop, LeftDown + Down}, {RightTop + Top, RightTop + RightDown}}},
    // At the foot of the stem.
    {"CheckMatchYType_3_1", {Top, 2 * Top, 2 * Top + RightTop, 2 * Top + LeftTop}},
    {"CheckMatchYType_3_2", {RightTop, 2 * RightTop, 2 * RightTop + Top, 2 * RightTop + RightDown}},
    {"CheckMatchYType_3_3", {RightDown, 2 * RightDown, 2 * RightDown + RightTop, 2 * RightDown + Down}},
    {"CheckMatchYType_3_4", {Down, 2 * Down, 2 * Down + LeftDown, 2 * Down + RightDown}},
    {"CheckMatchYType_3_5", {LeftDown, 2 * LeftDown, 2 * LeftDown + LeftTop, 2 * LeftDown + Down}},
    {"CheckMatchYType_3_6", {LeftTop, 2 * LeftTop, 2 * LeftTop + Top, 2 * LeftTop + LeftDown}},
};

// Two lines of three that share their middle cell.
constexpr Placement kX[] = {
    // Examined at the centre.
    {"CheckMatchXType_1", {LeftTop, LeftDown, RightTop, RightDown}},
    {"CheckMatchXType_2", {LeftTop, Top, Down, RightDown}},
    {"CheckMatchXType_3", {Top, RightTop, LeftDown, Down}},
    // At an arm; the centre comes first.
    {"CheckMatchXType_4", {LeftDown, LeftDown + LeftTop, 2 * LeftDown, Down}},
    {"CheckMatchXType_5", {RightDown, RightDown + RightTop, 2 * RightDown, Down}},
    {"CheckMatchXType_1_1", {RightDown, RightDown + Top, RightDown + Down, 2 * RightDown}},
    {"CheckMatchXType_1_2", {LeftDown, LeftDown + Top, LeftDown + Down, 2 * LeftDown}},
    {"CheckMatchXType_1_3", {LeftTop, LeftTop + Top, LeftTop + Down, 2 * LeftTop}},
    {"CheckMatchXType_1_4", {RightTop, RightTop + Top, RightTop + Down, 2 * RightTop}},
};

// Two legs of two cells that leave one apex at an angle.
constexpr Placement kV[] = {
    // Examined at the apex.
    {"CheckMatchVType_1", {Top, 2 * Top}, {Leg(RightTop), Leg(RightDown), Leg(LeftTop), Leg(LeftDown)}},
    {"CheckMatchVType_2", {RightTop, 2 * RightTop}, {Leg(Down), Leg(RightDown), Leg(LeftTop), Leg(Top)}},
    {"CheckMatchVType_3", {RightDown, 2 * RightDown}, {Leg(RightTop), Leg(Top), Leg(Down), Leg(LeftDown)}},
    {"CheckMatchVType_4", {Down, 2 * Down}, {Leg(RightTop), Leg(RightDown), Leg(LeftTop), Leg(LeftDown)}},
    {"CheckMatchVType_5", {LeftDown, 2 * LeftDown}, {Leg(Top), Leg(RightDown), Leg(Down), Leg(LeftTop)}},
    {"CheckMatchVType_6", {LeftTop, 2 * LeftTop}, {Leg(RightTop), Leg(Top), Leg(Down), Leg(LeftDown)}},
    // At the tip of a leg.
    {"CheckMatchVType_1_1", {RightDown, 2 * RightDown},
     {Leg(2 * RightDown, RightTop), Leg(2 * RightDown, Top), Leg(2 * RightDown, Down), Leg(2 * RightDown, LeftDown)}},
    {"CheckMatchVType_1_2", {LeftDown, 2 * LeftDown},
     {Leg(2 * LeftDown, LeftTop), Leg(2 * LeftDown, Top), Leg(2 * LeftDown, Down), Leg(2 * LeftDown, RightDown)}},
    // In the middle of a leg.
    {"CheckMatchVType_1_3", {LeftTop, RightDown},
     {Leg(RightDown, Top), Leg(RightDown, RightTop), Leg(RightDown, Down), Leg(RightDown, LeftDown)}},
    {"CheckMatchVType_1_4", {Top, Down},
     {Leg(Down, RightDown), Leg(Down, RightTop), Leg(Down, LeftDown), Leg(Down, LeftTop)}},
    {"CheckMatchVType_1_5", {LeftDown, RightTop},
     {Leg(RightTop, RightDown), Leg(RightTop, Down), Leg(RightTop, LeftTop), Leg(RightTop, Top)}},
};

// A crossbar of three with a tail of two from its centre.
constexpr Placement kT[] = {
    // Examined at the centre.
    {"CheckMatchTType_1", {LeftDown, RightTop}, {Leg(LeftTop), Leg(Top), Leg(Down), Leg(RightDown)}},
    {"CheckMatchTType_2", {Top, Down}, {Leg(LeftTop), Leg(LeftDown), Leg(RightTop), Leg(RightDown)}},
    {"CheckMatchTType_3", {LeftTop, RightDown}, {Leg(RightTop), Leg(Top), Leg(Down), Leg(LeftDown)}},
    // In the tail, next to the centre.
    {"CheckMatchTType_1_1", {LeftDown, RightTop, RightTop + Top, RightTop + Down}},
    {"CheckMatchTType_1_2", {RightDown, LeftTop, LeftTop + Top, LeftTop + Down}},
    // At an end of the crossbar.
    {"CheckMatchTType_1_3", {2 * Down, Down},
     {Leg(Down, RightTop), Leg(Down, RightDown), Leg(Down, LeftTop), Leg(Down, LeftDown)}},
    {"CheckMatchTType_1_4", {2 * RightDown, RightDown},
     {Leg(RightDown, Top), Leg(RightDown, Down), Leg(RightDown, RightTop), Leg(RightDown, LeftDown)}},
    // In the tail again; here the branches are crossbars.
    {"CheckMatchTType_1_5", {Top, Down}, {{Down + RightTop, Down + LeftDown}, {Down + RightDown, Down + LeftTop}}},
    {"CheckMatchTType_1_6", {LeftTop, RightDown},
     {{RightDown + RightTop, RightDown + LeftDown}, {RightDown + Top, RightDown + Down}}},
};

// Four in a line, examined at one of its two inner cells.
constexpr Placement kFour[] = {
    {"CheckMatch_4LineMatch_1_1", {Top, 2 * Top, Down}},
    {"CheckMatch_4LineMatch_1_2", {RightTop, 2 * RightTop, LeftDown}},
    {"CheckMatch_4LineMatch_1_3", {RightDown, 2 * RightDown, LeftTop}},
    {"CheckMatch_4LineMatch_1_4", {Down, 2 * Down, Top}},
    {"CheckMatch_4LineMatch_1_5", {LeftDown, 2 * LeftDown, RightTop}},
    {"CheckMatch_4LineMatch_1_6", {LeftTop, 2 * LeftTop, RightDown}},
};

// All twelve rhombi through a cell.
constexpr Placement kRhombus[] = {
    {"CheckMatchTwoByTwo_1_1", {LeftTop, LeftTop + LeftDown, LeftTop + Down}},
    {"CheckMatchTwoByTwo_1_2", {Top, Top + LeftDown, Top + RightDown}},
    {"CheckMatchTwoByTwo_1_3", {RightTop, RightTop + RightDown, RightTop + Down}},
    {"CheckMatchTwoByTwo_1_4", {Down, Down + LeftTop, Down + RightTop}},
    {"CheckMatchTwoByTwo_2_1", {RightDown, RightDown + Down, RightDown + LeftDown}},
    {"CheckMatchTwoByTwo_2_2", {LeftDown, LeftDown + Down, LeftDown + RightDown}},
    {"CheckMatchTwoByTwo_2_3", {RightTop, RightTop + Top, RightTop + LeftTop}},
    {"CheckMatchTwoByTwo_2_4", {LeftTop, LeftTop + RightTop, LeftTop + Top}},
    {"CheckMatchTwoByTwo_3_1", {Top, LeftTop, LeftDown}},
    {"CheckMatchTwoByTwo_3_2", {Top, RightTop, RightDown}},
    {"CheckMatchTwoByTwo_3_3", {Down, LeftDown, LeftTop}},
    {"CheckMatchTwoByTwo_3_4", {Down, RightDown, RightTop}},
};

// clang-format on

}  // namespace

constinit const Placements kYShapes = kY;
constinit const Placements kXShapes = kX;
constinit const Placements kVShapes = kV;
constinit const Placements kTShapes = kT;
constinit const Placements kInnerFours = kFour;
constinit const Placements kRhombi = kRhombus;

}  // namespace frelbix::Hex
