// A level's fence text is a list of entries "x_y_side_kind", joined by ':' or '&'. Sides run clockwise from 1, the top.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/data_pos.h"

namespace frelbix {

struct Fence {
    DataPos cell;
    int side;  // from 0
    int kind;
};

std::vector<std::string_view> FenceEntries(std::string_view text);
// None for a malformed entry.
std::optional<Fence> ReadFence(std::string_view entry);

}  // namespace frelbix
