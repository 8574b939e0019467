#pragma once

#include "engine/scene.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace frelbix {

// The preferences, for the services that own keys in them. The rest of the game goes through LocalDataManager.
inline Preferences& Saved() {
    return *ThePlatform().preferences;
}

}  // namespace frelbix
