#pragma once

#include "app/options.h"
#include "engine/animation/effect_catalog.h"
#include "engine/runtime.h"

namespace frelbix {

// The whole program, booted on some platform. The window loop, the driver and the tests only differ in how they step
// it.
class Game {
public:
    // Building every effect, which throws if one cannot be, takes several milliseconds: a window does it behind its
    // first frame, which the boot screen holds for a while anyway.
    enum class EffectCheck { AtOnce, Later };

    // The platform comes with its resources, clock, display and audio; the rest is attached here.
    Game(Platform& platform, const Options& options, bool headless);
    // With the effects files checked already, as CheckInstalledEffectFiles gives them.
    Game(Platform& platform, const Options& options, bool headless, EffectFiles checkedEffects, EffectCheck check);
    // Gives the quit notice and saves.
    ~Game();

    void Draw();
    // The check that EffectCheck::Later leaves.
    void CheckEffects();

    Runtime runtime;
};

}  // namespace frelbix
