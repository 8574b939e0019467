// What taking in a finished raster as large as the window costs the main thread, with its pixels scanned there or
// already scanned by the thread that made it; and what copying an opaque backdrop onto a whole window costs, as each
// frame of a new screen does.
#include <benchmark/benchmark.h>

#include <optional>

#include "platform/desktop/plain_blit.h"
#include "platform/desktop/texture_cache.h"

namespace frelbix {
namespace {

// As large as the window: a backdrop is opaque, and a glow is mostly transparent; either is scanned whole.
constexpr PixelSize kWindow{720, 1280};
constexpr SDL_Rect kWhole{0, 0, kWindow.width, kWindow.height}, kGlowCore{310, 590, 100, 100};

SurfacePtr Filled(const SDL_Rect& area) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kWindow.width, kWindow.height, 32, SDL_PIXELFORMAT_ABGR8888));
    SDL_FillRect(surface.get(), &area, 0xff3050a0);
    return surface;
}

void TakeRaster(benchmark::State& state, const SDL_Rect& filled, bool scannedAside) {
    const SurfacePtr screen = NewSurface(kWindow), picture = Filled(filled);
    const RendererPtr renderer(SDL_CreateSoftwareRenderer(screen.get()));
    std::optional<TextureCache> cache;
    for (auto _ : state) {
        state.PauseTiming();
        cache.emplace(renderer.get());
        SurfacePtr copy(SDL_DuplicateSurface(picture.get()));
        ScannedSurface scanned = scannedAside ? Scan(std::move(copy)) : ScannedSurface{};
        state.ResumeTiming();
        benchmark::DoNotOptimize(scannedAside ? cache->Add({.picture = 1}, std::move(scanned))
                                              : cache->Add({.picture = 1}, std::move(copy)));
        state.PauseTiming();
        cache.reset();
        state.ResumeTiming();
    }
}

// Onto a window surface of the X server's format, which has no alpha, at 720 x 1280 and at 3840 x 2139.
void CopyBackdrop(benchmark::State& state, PixelSize window) {
    const SurfacePtr screen(SDL_CreateRGBSurfaceWithFormat(0, window.width, window.height, 32, SDL_PIXELFORMAT_RGB888));
    const RendererPtr renderer(SDL_CreateSoftwareRenderer(screen.get()));
    TextureCache cache(renderer.get(), std::size_t{1} << 30);
    SurfacePtr backdrop(SDL_CreateRGBSurfaceWithFormat(0, window.width, window.height, 32, SDL_PIXELFORMAT_ABGR8888));
    SDL_FillRect(backdrop.get(), nullptr, 0xff3050a0);
    const Raster& raster = *cache.Add({.picture = 1}, std::move(backdrop));
    const SDL_Rect whole{0, 0, window.width, window.height};
    const Blit blit{.texture = raster.texture.get(), .source = whole, .target = whole, .clip = whole};
    const TexturePixels texels = PixelsOf(blit.texture);
    for (auto _ : state) {
        CopyPlain(blit, texels, *screen, whole);
        benchmark::DoNotOptimize(screen->pixels);
    }
}

// A popup's shade over the whole window.
void ShadeWindow(benchmark::State& state, PixelSize window) {
    const SurfacePtr screen(SDL_CreateRGBSurfaceWithFormat(0, window.width, window.height, 32, SDL_PIXELFORMAT_RGB888));
    const SDL_Rect whole{0, 0, window.width, window.height};
    const Blit shade{.target = whole, .color = {0, 0, 0, 150}, .blend = SDL_BLENDMODE_BLEND, .clip = whole};
    for (auto _ : state) {
        CopyPlain(shade, {}, *screen, whole);
        benchmark::DoNotOptimize(screen->pixels);
    }
}

}  // namespace

BENCHMARK_CAPTURE(CopyBackdrop, Window720, PixelSize{720, 1280})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CopyBackdrop, Window3840, PixelSize{3840, 2139})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShadeWindow, Window720, PixelSize{720, 1280})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShadeWindow, Window3840, PixelSize{3840, 2139})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TakeRaster, BackdropScannedHere, kWhole, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TakeRaster, BackdropScannedAside, kWhole, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TakeRaster, GlowScannedHere, kGlowCore, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TakeRaster, GlowScannedAside, kGlowCore, true)->Unit(benchmark::kMillisecond);

}  // namespace frelbix
