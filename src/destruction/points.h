#pragma once

#include <algorithm>

#include "board/hexa_object.h"
#include "level/score_manager.h"

namespace frelbix {

inline constexpr int kPointsPerBlock = 20;

// Scores what a swap of special blocks takes. A list with a special block in it starts a chain, and is scored with
// the rest of that chain instead.
inline void ScoreUnlessChained(const BlockList& blocks, int bonus, Ref<HexaObject> shownAt) {
    if (std::ranges::any_of(blocks, [](Ref<HexaObject> block) { return block->Attr().isSpecialBlock; })) return;
    ScoreManager::Instance()->AddScore(kPointsPerBlock * static_cast<int>(blocks.size()) + bonus, shownAt, false);
}

}  // namespace frelbix
