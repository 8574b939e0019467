// What taking in a finished raster as large as the window costs the main thread, with its pixels scanned there or
// already scanned by the thread that made it.
#include <benchmark/benchmark.h>

#include <optional>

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

}  // namespace

BENCHMARK_CAPTURE(TakeRaster, BackdropScannedHere, kWhole, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TakeRaster, BackdropScannedAside, kWhole, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TakeRaster, GlowScannedHere, kGlowCore, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TakeRaster, GlowScannedAside, kGlowCore, true)->Unit(benchmark::kMillisecond);

}  // namespace frelbix
