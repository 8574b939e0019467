// The game's own files are not the player's to mend. Without its effects every level would wait for ever for a turn
// that never starts, so a missing or damaged one stops the game at once, with the files named.
#pragma once

#include <span>
#include <string_view>

namespace frelbix {

// The names of the files in effects/, without their ending.
std::span<const std::string_view> ShippedEffectFiles();

class Resources;

// Each throws std::runtime_error with one line that names every fault. The first only looks for the files, so that a
// window need not open first; the second builds every effect in them too, and needs the runtime for that.
void CheckInstalledEffectFiles(const Resources& resources);
void CheckInstalledEffects();

}  // namespace frelbix
