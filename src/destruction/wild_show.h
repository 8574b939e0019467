// The show that a wild block puts on however it is set off: its saucer rises over a cell, sends a beam to each target
// in turn, and bursts. What a beam does to its target, and when the targets are destroyed, is up to the caller.
#pragma once

#include <functional>

#include "board/block_list.h"
#include "board/data_pos.h"
#include "core/hexa_object_define.h"
#include "engine/guard.h"
#include "engine/routine.h"

namespace frelbix {

// Marks the block and has it pulse.
void ReadyForDeletion(Ref<HexaObject> block);

struct WildShow {
    static constexpr float kSecondsPerBeam = 0.03f;
    // Before the targets are destroyed, on top of their beams' time.
    static constexpr float kSecondsToHit = 1.2f;

    DataPos cell;
    BlockList targets;
    std::function<void(Ref<HexaObject>)> onBeamArrives = ReadyForDeletion;
    Callback onBurst = [] {};
    // The saucer bursts sooner and then flies off, instead of vanishing in the burst.
    bool saucerFliesOff = false;

    static float BeamSeconds(const BlockList& targets) { return kSecondsPerBeam * static_cast<float>(targets.size()); }
};

// Also turns the board's blocker on.
Routine PlayWildShow(WildShow show);

// Those of `blocks` that a wild block takes when it takes this colour.
BlockList RemovableOfColor(BlockList blocks, ColorType color);

}  // namespace frelbix
