// How a window of the game reaches the screen. The bare window that the game's figures are measured against takes
// exactly this path too, so that the two differ only in what they draw.
#pragma once

#include <string>

#include "platform/desktop/sdl.h"

namespace frelbix {

// Sets SDL's hints for the game's windows and reaches the display. Throws if there is none that shows anything.
void StartWindowVideo();

// The flags that a window of the game is made with. It is made hidden, to be shown once its minimum size and icon are
// set: on a window that is already shown, and maximised, SDL waits a tenth of a second for the window manager to
// answer the minimum size, which it never does.
Uint32 WindowFlags(bool maximised);

// Whether a renderer of the GPU's own is worth asking for: without a GPU, OpenGL would be emulated, which is far
// slower and larger than drawing in software.
bool HasGpu();

// What the window's pixels go through, given the renderer that draws them and whether they lie in memory shared with
// the display's server (`SharedFrame`), for a measurement to name.
std::string DrawingPath(SDL_Window* window, SDL_Renderer* renderer, bool isShared);

}  // namespace frelbix
