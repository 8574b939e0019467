#include "destruction/fences.h"

#include <string_view>

#include "board/create_manager.h"
#include "board/tile_object.h"
#include "destruction/destroy_manager.h"

namespace frelbix {
namespace {

using enum PositionType;

// Sides are digits, clockwise from 0 at the top.
struct NeighbourSides {
    PositionType direction = Top;
    std::string_view sides;
};

struct Case {
    std::string_view ownSides;
    NeighbourSides neighbours[kSideCount] = {};
};

// A fence may be recorded on either of the two tiles that it parts, so both facing sides must be opened by some case.
// clang-format off
constexpr Case kCases[] = {
    // Lines.
    /*  1 */ {"03",    {{Top, "3"}, {Down, "0"}}},
    /*  2 */ {"14",    {{RightTop, "4"}, {LeftDown, "1"}}},
    /*  3 */ {"25",    {{RightDown, "5"}, {LeftTop, "2"}}},
    // A TNT's neighbours, clockwise from the top.
    /*  4 */ {"234",   {{Down, "012345"}}},
    /*  5 */ {"12345", {{RightTop, "34"}}},
    /*  6 */ {"01245", {{RightTop, "0345"}, {RightDown, "05"}}},
    /*  7 */ {"015"},
    /*  8 */ {"01245", {{LeftDown, "01"}}},
    /*  9 */ {"12345", {{LeftDown, "0123"}, {LeftTop, "23"}}},
    // The cells between a turtle's lines, clockwise from the upper right.
    /* 10 */ {"2345",  {{LeftTop, "24"}, {LeftDown, "1245"}, {Down, "0235"}, {RightDown, "35"}}},
    /* 11 */ {"0345",  {{LeftDown, "0134"}, {Down, "04"}}},
    /* 12 */ {"0145",  {{LeftTop, "1245"}, {LeftDown, "15"}}},
    /* 13 */ {"0125",  {{Top, "0235"}, {LeftTop, "02"}}},
    /* 14 */ {"0123",  {{RightTop, "0134"}, {Top, "13"}}},
    /* 15 */ {"1234"},
    // All around.
    /* 16 */ {"012345", {{Top, "3"}, {RightTop, "4"}, {RightDown, "5"}, {Down, "0"}, {LeftDown, "1"}, {LeftTop, "2"}}},
    // The top of a TNT pair's area from right to left, then its bottom from left to right.
    /* 17 */ {"34",    {{Down, "05"}}},
    /* 18 */ {"12345", {{Down, "0"}}},
    /* 19 */ {"234",   {{Down, "015"}}},
    /* 20 */ {"12345", {{Down, "0"}}},
    /* 21 */ {"23",    {{Down, "01"}}},
    /* 22 */ {"01",    {{Top, "23"}}},
    /* 23 */ {"01245", {{Top, "3"}}},
    /* 24 */ {"015",   {{Top, "234"}}},
    /* 25 */ {"01245", {{Top, "3"}}},
    /* 26 */ {"05",    {{Top, "34"}}},
};
// clang-format on

constexpr int kLastSingleBlockCase = 9;

void OpenSides(Ref<TileObject> tile, std::string_view sides) {
    if (!tile) return;
    for (const char digit : sides) {
        const int side = digit - '0';
        if (tile->fenceType[side] != TileObject::kBreakableFence) continue;
        tile->isFence[side] = false;
        AddUnique(DestroyManager::Instance()->_fenceDeleteList, tile);
    }
}

}  // namespace

void OpenFences(DataPos cell, int fenceCase) {
    if (fenceCase < 1 || fenceCase > std::ssize(kCases)) return;
    const Ref<TileObject> tile = TileAt(cell);
    // The earlier cases reach the neighbours even from a hole.
    if (!tile && fenceCase >= FenceCase::kAllAround) return;

    const Case& opened = kCases[fenceCase - 1];
    OpenSides(tile, opened.ownSides);
    for (const auto& [direction, sides] : opened.neighbours) {
        if (!sides.empty()) OpenSides(TileAt(cell.Step(direction)), sides);
    }
}

void DestroyManager::CheckDeleteFenceType(DataPos pos, int type) {
    if (type <= kLastSingleBlockCase || type == FenceCase::kAllAround) OpenFences(pos, type);
}

}  // namespace frelbix
