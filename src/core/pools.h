// The scene's object pools, by role.
#pragma once

#include "core/game_constant.h"
#include "engine/pool.h"

namespace frelbix {

// Board blocks.
inline Pool& BlockPool() {
    return Pool::Named("GameBlock");
}

// Background tiles, warp holes, floating numbers, medal and finale effects.
inline Pool& GameUIPool() {
    return Pool::Named("GameUI");
}

// Crush, creation and firing effects.
inline Pool& EffectPool() {
    return Pool::Named("GameEffect");
}

// The combinations of two special blocks.
inline Pool& PairEffectPool() {
    return Pool::Named("PairEffect");
}

// Goal flights, finale shots, and the effects of layers, sand and fences.
inline Pool& CollectEffectPool() {
    return Pool::Named("CollectEffect");
}

// The flying pieces of a reward.
inline Pool& GoodsPool() {
    return Pool::Named(GameConstant::POOL_GOODS);
}

inline Pool& PopupPool() {
    return Pool::Named("Popup");
}

}  // namespace frelbix
