// The least that a window of the game's size can cost: one picture, copied whole and sent to the screen 60 times a
// second, with nothing else going on. The window figures of the game are measured side by side with it.
#pragma once

#include <filesystem>

namespace frelbix {

// Shows the PNG for that many seconds, writing a frame log as the game's window loop does. Throws if the picture
// cannot be read or there is no display.
void ShowInBareWindow(const std::filesystem::path& picture, double seconds, const std::filesystem::path& frameLog);

}  // namespace frelbix
