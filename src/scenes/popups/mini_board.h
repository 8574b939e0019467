#pragma once

#include <string_view>

#include "engine/ref.h"

namespace frelbix {

class Node;

// A little board for an illustration, as large as the node that is returned. The sketch lists half-rows from the top,
// separated by '/', with one character for each column; a space is no cell. The characters are in mini_board.cpp.
Ref<Node> DrawMiniBoard(Ref<Node> parent, std::string_view sketch);

}  // namespace frelbix
