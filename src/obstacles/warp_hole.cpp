/*
 * Turns one of the mark's two nodes on and the other off.
 */
#include "obstacles/warp_hole.h"

#include "engine/node.h"

namespace frelbix {

void WarpHole::SetActive(bool isActive) const {
    idleObject->SetActive(!isActive);
    EffectObject->SetActive(isActive);
}

}  // namespace frelbix
