// The least that a window of the game's size can cost: one picture, copied whole and sent to the screen 60 times a
// second, with nothing else going on. It reaches the screen as the game's window does, so that the game's window
// figures, measured side by side with it, differ from it only by what the game itself does.
#pragma once

#include <filesystem>

namespace frelbix {

struct BareWindowSetup {
    std::filesystem::path picture;
    double seconds = 0;
    std::filesystem::path frameLog;  // none writes nothing
    // Opens maximised, as a player's window may be, with the picture stretched to fill it.
    bool maximised = false;
};

// Shows the PNG for that long, writing a frame log as the game's window loop does, and prints which way its pixels
// go. Throws if the picture cannot be read or there is no display.
void ShowInBareWindow(const BareWindowSetup& setup);

}  // namespace frelbix
