// SDL's objects as owning pointers.
#pragma once

#include <SDL.h>

#include <memory>

namespace frelbix {

template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;
using TexturePtr = std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>>;
using WindowPtr = std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>>;

struct PixelSize {
    int width = 0;
    int height = 0;

    auto operator<=>(const PixelSize&) const = default;
};

// Transparent, in the one format that SDL's software blending is quick for.
inline SurfacePtr NewSurface(PixelSize size) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace frelbix
