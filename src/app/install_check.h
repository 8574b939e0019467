// The game's own files are not the player's to mend. Without its effects every level would wait for ever for a turn
// that never starts, so a missing or damaged one, or one that lacks an effect the game asks for, stops the game at
// once, with the files named.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/effect_catalog.h"

namespace frelbix {

struct ShippedEffects {
    std::string_view file;  // in effects/, without its ending
    std::vector<std::string_view> effects;
};

// Every file in effects/, with the effects it holds.
std::span<const ShippedEffects> ShippedEffectFiles();

class Resources;

// Each check throws std::runtime_error with one line that names every fault. The first only looks at the files, so
// that a window need not open first, and gives them parsed; the second builds every effect in the files that the
// runtime's effects were given.
EffectFiles CheckInstalledEffectFiles(const Resources& resources);
void TakeEffectFiles(EffectFiles files);
void CheckInstalledEffects();

}  // namespace frelbix
