// Where the window opens: where it was left, or else as large as fits the screen, in the canvas's shape. A placement
// is kept per kind of window ("game", "editor") in a small file of its own beside the settings.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/desktop/sdl.h"
#include "platform/geometry.h"

namespace frelbix {

struct WindowPlacement {
    // The window's position and size while it was neither maximised nor full-screen.
    SDL_Rect frame{};
    bool maximised = false;
};

// None if the file has no sound placement of this kind.
std::optional<WindowPlacement> LoadPlacement(const std::filesystem::path& file, std::string_view kind);
// Keeps the other kinds in the file. Throws if it cannot be written.
void SavePlacement(const std::filesystem::path& file, std::string_view kind, const WindowPlacement& placement);

// Most of the usable area's height, in the canvas's shape, in the middle of that area.
SDL_Rect FirstPlacement(Vec2 canvas, const SDL_Rect& usable);
// Whether enough of the frame lies in one of these areas to be found and dragged.
bool IsReachable(const SDL_Rect& frame, const SDL_Rect* areas, int count);
// The frame made no larger than the area that holds most of it, and moved into it: one left on a larger screen would
// otherwise open with its edges and title bar out of reach.
SDL_Rect FittedInto(const SDL_Rect& frame, const SDL_Rect* areas, int count);

}  // namespace frelbix
