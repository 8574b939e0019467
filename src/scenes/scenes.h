#pragma once

namespace frelbix {

class Runtime;

// Tells the runtime how each scene of core/scene_names.h is built.
void AddScenes(Runtime& runtime);

}  // namespace frelbix
