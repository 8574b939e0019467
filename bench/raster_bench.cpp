// What taking in a finished raster as large as the window costs the main thread, with its pixels scanned there or
// already scanned by the thread that made it, into a texture or kept where they lie for a screen of our own loops; what
// copying an opaque backdrop onto a whole window costs, as each frame of a new screen does; and what stretching one
// over it costs, as each frame of a level's entrance does.
#include <benchmark/benchmark.h>

#include <optional>

#include "platform/desktop/plain_blit.h"
#include "platform/desktop/resample.h"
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

void TakeRaster(benchmark::State& state, const SDL_Rect& filled, bool scannedAside, bool keptWhereTheyLie) {
    const SurfacePtr screen = NewSurface(kWindow), picture = Filled(filled);
    const RendererPtr renderer(SDL_CreateSoftwareRenderer(screen.get()));
    std::optional<TextureCache> cache;
    for (auto _ : state) {
        state.PauseTiming();
        cache.emplace(renderer.get(), TextureCache::kBudgetBytes, keptWhereTheyLie ? screen.get() : nullptr);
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

// A frame of the level's entrance at 3840 x 2139, where the backdrop zooms out: its raster at rest, stretched to the
// size that it passes through, in the middle and mirrored on either side of it, on one thread.
void StretchBackdrop(benchmark::State& state) {
    constexpr PixelSize kWindow{3840, 2139}, kRaster{1237, 1643};
    const SurfacePtr screen(
        SDL_CreateRGBSurfaceWithFormat(0, kWindow.width, kWindow.height, 32, SDL_PIXELFORMAT_RGB888));
    const RendererPtr renderer(SDL_CreateSoftwareRenderer(screen.get()));
    TextureCache cache(renderer.get(), std::size_t{1} << 30);
    SurfacePtr backdrop(SDL_CreateRGBSurfaceWithFormat(0, kRaster.width, kRaster.height, 32, SDL_PIXELFORMAT_ABGR8888));
    for (int y = 0; y < kRaster.height; ++y) {
        const SDL_Rect row{0, y, kRaster.width, 1};
        SDL_FillRect(backdrop.get(), &row, 0xff000000 | std::uint32_t(y) * 2654435761u >> 8);
    }
    const Raster& raster = *cache.Add({.picture = 1}, std::move(backdrop));
    const SDL_Rect whole{0, 0, kWindow.width, kWindow.height};
    std::vector<Blit> copies;
    for (const int column : {-1, 0, 1}) {
        copies.push_back({.texture = raster.texture.get(),
                          .source = {0, 0, kRaster.width, kRaster.height},
                          .target = {1300 + column * 1238, -35, 1238, 2208},
                          .flip = column == 0 ? SDL_FLIP_NONE : SDL_FLIP_HORIZONTAL,
                          .color = {255, 255, 255, 255},
                          .blend = SDL_BLENDMODE_NONE,
                          .clip = whole,
                          .rows = raster.rows});
    }
    const TexturePixels texels = PixelsOf(raster.texture.get());
    for (auto _ : state) {
        for (const Blit& copy : copies) {
            SDL_Rect shown{};
            const SDL_Rect bounds = copy.Bounds();
            if (SDL_IntersectRect(&bounds, &whole, &shown)) Resample(copy, texels, *screen, shown);
        }
        benchmark::DoNotOptimize(screen->pixels);
    }
}

}  // namespace

BENCHMARK(StretchBackdrop)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CopyBackdrop, Window720, PixelSize{720, 1280})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CopyBackdrop, Window3840, PixelSize{3840, 2139})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShadeWindow, Window720, PixelSize{720, 1280})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShadeWindow, Window3840, PixelSize{3840, 2139})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TakeRaster, BackdropScannedHere, kWhole, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TakeRaster, BackdropScannedAside, kWhole, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TakeRaster, GlowScannedHere, kGlowCore, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TakeRaster, GlowScannedAside, kGlowCore, true, false)->Unit(benchmark::kMillisecond);
// So quick beside the copy made between its runs that the benchmark, left to choose, would run it for hours.
BENCHMARK_CAPTURE(TakeRaster, BackdropKeptWhereItLies, kWhole, true, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(TakeRaster, GlowKeptWhereItLies, kGlowCore, true, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

}  // namespace frelbix
