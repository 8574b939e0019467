#pragma once

namespace frelbix {

class HexaObject;

// The effect that builds up a new special block on its cell, given back after `seconds`.
void PlayCreationEffect(const HexaObject& block, float seconds);

}  // namespace frelbix
