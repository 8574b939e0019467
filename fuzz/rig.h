// The headless game as the fuzz targets need it: its game-init document and its servers say whatever they are told to.
// Booting costs more than most inputs do, so one game serves many of them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "drive/driver.h"

namespace frelbix::Fuzz {

class Rig {
public:
    Rig();
    ~Rig();

    // Boots the game if it is not running.
    Driver& TheDriver();
    void Quit() { driver.reset(); }

    void ShipGameInit(std::string document);
    std::shared_ptr<const Resources> TheResources() const;
    // Every request from now on gets this body, with the status 200.
    void AnswerWith(std::string_view body) { reply = body; }

    // Steps until the game waits for the player, and lays out that frame. False if the board is still scoring after
    // a long while, as one with a single colour does for ever. Throws if the game is stuck.
    bool Settle();
    // Throws if the engine has caught an exception since the last call.
    void ThrowIfAnyWasCaught();

private:
    class Files;
    class Server;

    void WatchLog();

    std::shared_ptr<Files> files;
    std::shared_ptr<Display> display;
    std::string reply;
    std::size_t linesSeen = 0;
    std::optional<std::string> caught;
    std::optional<Driver> driver;
};

}  // namespace frelbix::Fuzz
