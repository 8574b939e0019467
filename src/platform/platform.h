#pragma once

#include <filesystem>
#include <memory>

#include "platform/callback_queue.h"
#include "platform/settings.h"

namespace frelbix {

class Ads;
class Attribution;
class Audio;
class Clock;
class Device;
class Display;
class FolderLock;
class Http;
class Notifications;
class Preferences;
class Resources;
class Store;
struct SystemSheets;

// Everything that the game knows of the world outside. The desktop and the headless set-ups fill it differently.
// The pointers are shared so that this header needs none of the interfaces.
struct Platform {
    Settings settings;
    std::filesystem::path dataFolder;
    std::shared_ptr<FolderLock> dataFolderLock;
    CallbackQueue callbacks;

    std::shared_ptr<Resources> resources;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Display> display;
    std::shared_ptr<Audio> audio;

    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<Device> device;
    std::shared_ptr<Http> http;
    std::shared_ptr<Store> store;
    std::shared_ptr<Ads> ads;
    std::shared_ptr<Notifications> notifications;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<SystemSheets> systemSheets;
};

}  // namespace frelbix
