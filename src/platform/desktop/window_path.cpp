#include "platform/desktop/window_path.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/desktop/muted_stderr.h"

namespace frelbix {

void StartWindowVideo() {
    // A window surface would otherwise be drawn through OpenGL wherever Mesa is installed, emulated on the CPU by
    // several threads of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const MutedStderr muted;
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    const bool invisible = (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
    if (!started || invisible) throw std::runtime_error("there is no display to open a window on");
}

Uint32 WindowFlags(bool maximised) {
    return SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (maximised ? SDL_WINDOW_MAXIMIZED : 0);
}

bool HasGpu() {
    std::error_code error;
    const auto exists = [&](const char* device) { return std::filesystem::exists(device, error); };
    return exists("/dev/dri/renderD128") || exists("/dev/nvidiactl") || exists("/dev/dxg");
}

// A window surface that SDL draws through a renderer of its own has that renderer attached to the window.
std::string DrawingPath(SDL_Window* window, SDL_Renderer* renderer, bool isShared) {
    const char* const driver = SDL_GetCurrentVideoDriver();
    const std::string video = driver ? driver : "no video driver";
    SDL_Renderer* const attached = SDL_GetRenderer(window);
    SDL_RendererInfo info{};
    if (!attached || SDL_GetRendererInfo(attached, &info) != 0) {
        return std::string(isShared ? "window surface shared with the server" : "window surface") + ", software (" +
               video + ")";
    }
    if (attached == renderer) return std::string(info.name) + " renderer (" + video + ")";
    return "window surface through SDL's " + std::string(info.name) + " renderer (" + video + ")";
}

}  // namespace frelbix
