/*
 * Opens a window of the picture's size and redraws the whole picture at a steady pace until the
 * time is up or the window is closed. BareFrames settles on a way to the screen when it is made,
 * trying the GPU's renderer, then a shared frame, then SDL's window surface, and each Show follows
 * that choice.
 */
#include "platform/desktop/bare_window.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>
#include <thread>

#include "platform/desktop/sdl.h"
#include "platform/desktop/shared_frame.h"
#include "platform/desktop/window_path.h"
#include "platform/frame_log.h"

namespace frelbix {
namespace {

// Whole nanoseconds: 1,000,000,000 / 60 gives 16,666,666.
constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

// The picture in the window surface's own format and size, so that a frame is a plain copy.
SurfacePtr Fitted(SDL_Surface& file, SDL_Surface& window) {
    // Converting comes first because SDL's soft stretch needs both surfaces in one format. A
    // failure at either allocation returns null, which Show checks before copying.
    SurfacePtr converted(SDL_ConvertSurface(&file, window.format, 0));
    if (!converted || (converted->w == window.w && converted->h == window.h)) return converted;
    SurfacePtr stretched(SDL_CreateRGBSurfaceWithFormat(0, window.w, window.h, 32, window.format->format));
    if (stretched) SDL_SoftStretchLinear(converted.get(), nullptr, stretched.get(), nullptr);
    return stretched;
}

// Draws as the game's window draws: onto the window's own pixels in software, or with the GPU's renderer where the
// game would take that.
class BareFrames {
public:
    BareFrames(SDL_Window* window, SDL_Surface& file) : window(window), file(file) {
        // If no renderer can be made, the software ways below are tried; a renderer without a
        // texture is an error instead.
        if (HasGpu()) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
        if (renderer) texture.reset(SDL_CreateTextureFromSurface(renderer.get(), &file));
        if (renderer && !texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
        if (!renderer) shared = SharedFrame::Open(window);
        // The surface is fetched here only to find out at the start whether it can be had.
        if (!renderer && !shared && !SDL_GetWindowSurface(window)) {
            throw std::runtime_error(std::string("cannot reach the window's pixels: ") + SDL_GetError());
        }
    }

    SDL_Renderer* Renderer() const { return renderer.get(); }
    bool IsShared() const { return bool(shared); }

    void Show() {
        if (renderer) {
            SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
            SDL_RenderPresent(renderer.get());
            return;
        }
        if (shared) shared->Settle();
        // The window manager maximises the window a moment after it shows.
        int width = 0, height = 0;
        SDL_GetWindowSizeInPixels(window, &width, &height);
        if (shared && (shared->Surface().w != width || shared->Surface().h != height)) {
            // Lets go of the old frame before opening the next, as a plain assignment would keep
            // both for a moment. If opening fails, the window surface takes over below.
            shared.reset();
            shared = SharedFrame::Open(window);
        }
        // Asked for in every frame, since SDL's window surface becomes invalid when the window
        // changes size.
        SDL_Surface* const surface = shared ? &shared->Surface() : SDL_GetWindowSurface(window);
        if (!surface) return;
        // Fits the picture again only after a change of size, so the usual frame pays for no
        // conversion or stretching.
        if (!image || image->w != surface->w || image->h != surface->h) image = Fitted(file, *surface);
        if (image) SDL_BlitSurface(image.get(), nullptr, surface, nullptr);
        const SDL_Rect whole{0, 0, surface->w, surface->h};
        if (shared) {
            shared->Send({&whole, 1});
        } else {
            SDL_UpdateWindowSurface(window);
        }
    }

private:
    SDL_Window* window;
    SDL_Surface& file;
    // Declared before the texture so that it is destroyed after it: SDL frees a renderer's
    // textures along with the renderer.
    RendererPtr renderer;
    std::unique_ptr<SharedFrame> shared;
    TexturePtr texture;
    SurfacePtr image;
};

}  // namespace

void ShowInBareWindow(const BareWindowSetup& setup) {
    FrameLog log(setup.frameLog);
    StartWindowVideo();
    const SurfacePtr file(IMG_Load(setup.picture.c_str()));
    if (!file) throw std::runtime_error("cannot read " + setup.picture.string() + ": " + IMG_GetError());
    const WindowPtr window(SDL_CreateWindow("Frelbix floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, file->w,
                                            file->h, WindowFlags(setup.maximised)));
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_ShowWindow(window.get());
    // Refers to the window and the picture without owning them, so it is declared after both and
    // goes first.
    BareFrames frames(window.get(), *file);
    fmt::print("drawing onto the {}\n", DrawingPath(window.get(), frames.Renderer(), frames.IsShared()));
    std::fflush(stdout);

    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(setup.seconds);
    // Each start is the last one plus a fixed step, not the current time, so a late frame does not
    // shift those after it. If one takes 20 ms, the next still aims to end at about 33.3 ms. Zero
    // seconds draws nothing.
    for (auto frameStart = std::chrono::steady_clock::now(); frameStart < end; frameStart += kFrame) {
        log.StartWork();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return;
        }
        frames.Show();
        log.EndWork(true, true);
        std::this_thread::sleep_until(frameStart + kFrame);
    }
}

}  // namespace frelbix
