/*
 * Switches the flag between its idle and success views, showing one at a time, with a timer to
 * bring the idle view back.
 */
#include "obstacles/pogo_end_block.h"

#include "engine/node_state.h"
#include "engine/timer.h"

namespace frelbix {
namespace {

constexpr float kSuccessSeconds = 2.07f;

}  // namespace

void PogoEnd_Block::SuccessEffectShow() {
    ShowSuccess(true);
    Timer::After(kSuccessSeconds, [this] { ShowSuccess(false); });
}

void PogoEnd_Block::ShowSuccess(bool shown) const {
    SetActive(*IdleObject, !shown);
    SetActive(*SuccessEffect, shown);
}

}  // namespace frelbix
