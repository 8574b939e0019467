#pragma once

#include "engine/guard.h"

namespace frelbix {

// A timer belongs to the scene, not to an object: it still fires after its block went back to the pool, and a scene
// load drops it. It never fires in the frame that set it. Timers due together fire in the order they were set.
namespace Timer {

void After(float seconds, Callback callback);

// For the services, which outlive scenes: survives scene loads and ignores the time scale.
void AfterRealTime(float seconds, Callback callback);

}  // namespace Timer
}  // namespace frelbix
