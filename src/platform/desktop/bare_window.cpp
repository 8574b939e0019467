#include "platform/desktop/bare_window.h"

#include <SDL_image.h>

#include <stdexcept>
#include <thread>

#include "platform/desktop/sdl.h"
#include "platform/frame_log.h"

namespace frelbix {
namespace {

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

}  // namespace

void ShowInBareWindow(const std::filesystem::path& picture, double seconds, const std::filesystem::path& frameLog) {
    FrameLog log(frameLog);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    const SurfacePtr file(IMG_Load(picture.c_str()));
    if (!file) throw std::runtime_error("cannot read " + picture.string() + ": " + IMG_GetError());
    const WindowPtr window(
        SDL_CreateWindow("Frelbix floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, file->w, file->h, 0));
    SDL_Surface* const surface = window ? SDL_GetWindowSurface(window.get()) : nullptr;
    if (!surface) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // In the window's own format, so that a frame is a plain copy.
    const SurfacePtr image(SDL_ConvertSurface(file.get(), surface->format, 0));

    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (auto frameStart = std::chrono::steady_clock::now(); frameStart < end; frameStart += kFrame) {
        log.StartWork();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return;
        }
        SDL_BlitSurface(image.get(), nullptr, surface, nullptr);
        SDL_UpdateWindowSurface(window.get());
        log.EndWork(true, true);
        std::this_thread::sleep_until(frameStart + kFrame);
    }
}

}  // namespace frelbix
