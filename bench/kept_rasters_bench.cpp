// What a frame would pay to bring back, from the rasters kept on disk, pictures that a still screen had let go: each
// read, checked, scanned and taken into its texture on the main thread, as a frame that needs them at once must. The
// sizes are those of the still lobby's largest rasters in a 3840 x 2139 window.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/desktop/kept_rasters.h"
#include "platform/desktop/texture_cache.h"

namespace frelbix {
namespace {

// The backdrop over the canvas's columns, a popup's panel, then the scenery on either side and the other panel.
constexpr PixelSize kLobby[] = {{1203, 2139}, {1136, 1604}, {1404, 2139}, {1404, 2139}, {1036, 1571}};

SurfacePtr Opaque(PixelSize size, std::uint32_t seed) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ABGR8888));
    for (int y = 0; y < size.height; ++y) {
        const SDL_Rect row{0, y, size.width, 1};
        SDL_FillRect(surface.get(), &row, 0xff000000 | (std::uint32_t(y) + seed) * 2654435761u >> 8);
    }
    return surface;
}

void ReadBack(benchmark::State& state, std::span<const PixelSize> sizes) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "frelbix-kept-rasters-bench";
    std::filesystem::remove_all(folder);
    const KeptRasters kept(folder, std::uintmax_t{1} << 30);
    for (std::size_t i = 0; i < sizes.size(); ++i) kept.Keep(i, *Opaque(sizes[i], std::uint32_t(i)));
    const SurfacePtr screen = NewSurface({3840, 2139});
    const RendererPtr renderer(SDL_CreateSoftwareRenderer(screen.get()));
    std::optional<TextureCache> cache;
    for (auto _ : state) {
        state.PauseTiming();
        cache.emplace(renderer.get(), std::size_t{1} << 30);
        state.ResumeTiming();
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            SurfacePtr raster = kept.Find(i, sizes[i]);
            if (!raster) return state.SkipWithError("a kept raster was not read back");
            benchmark::DoNotOptimize(cache->Add({.picture = std::uint32_t(i)}, std::move(raster)));
        }
        state.PauseTiming();
        cache.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK_CAPTURE(ReadBack, Backdrop3840, std::span<const PixelSize>(kLobby).first(1))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadBack, BackdropAndPanel3840, std::span<const PixelSize>(kLobby).first(2))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadBack, Lobby3840, std::span<const PixelSize>(kLobby))->Unit(benchmark::kMillisecond);

}  // namespace frelbix
