#pragma once

#include <filesystem>
#include <memory>

#include "platform/callback_queue.h"
#include "platform/settings.h"

namespace frelbix {

class Audio;
class Clock;
class Display;
class Resources;

// Everything that the game knows of the world outside. The desktop and the headless set-ups fill it differently.
// The pointers are shared so that this header needs none of the interfaces.
struct Platform {
    Settings settings;
    std::filesystem::path dataFolder;
    CallbackQueue callbacks;

    std::shared_ptr<Resources> resources;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Display> display;
    std::shared_ptr<Audio> audio;
};

}  // namespace frelbix
