// What resampling the effects of a burst costs, one kind at a time, on the pixels of a 3840 x 2139 window: a glow
// large enough to be drawn without smoothing, turned and tinted; a turned light; a long beam across the screen; and
// a handful of small sparks, smoothed, each at its own turn.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/desktop/resample.h"
#include "platform/desktop/texture_cache.h"

namespace frelbix {
namespace {

constexpr PixelSize kWindow{3840, 2139};

// Bright in the middle, fading to nothing at the edge of the circle within the square, as the effects' pictures do.
SurfacePtr Glow(PixelSize size) {
    SurfacePtr surface = NewSurface(size);
    auto* const pixels = static_cast<std::uint32_t*>(surface->pixels);
    const float middleX = size.width / 2.0f, middleY = size.height / 2.0f;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const float dx = (x + 0.5f - middleX) / middleX, dy = (y + 0.5f - middleY) / middleY;
            const float fade = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            const auto alpha = static_cast<std::uint32_t>(std::min(255.0f, fade * 400));
            pixels[y * size.width + x] = alpha << 24 | (std::uint32_t(x * 7 + y * 13) * 2654435761u >> 8);
        }
    }
    return surface;
}

struct Effect {
    PixelSize picture;
    SDL_Rect target;  // of the first; the others step along
    float angle;
    SDL_Color color;
    SDL_BlendMode blend;
    int copies = 1;
};

constexpr SDL_Color kTint{200, 150, 255, 255};
constexpr Effect kLargeTurnedGlow{{1270, 1270}, {1300, 450, 1250, 1250}, 33, kTint, SDL_BLENDMODE_BLEND};
constexpr Effect kTurnedLight{{428, 428}, {1600, 800, 550, 550}, 21, kTint, SDL_BLENDMODE_ADD};
constexpr Effect kLongBeam{{2755, 71}, {500, 1000, 2750, 50}, 12, {255, 230, 180, 200}, SDL_BLENDMODE_ADD};
constexpr Effect kSparks{{60, 60}, {400, 300, 50, 50}, 17, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, 300};

void ResampleEffect(benchmark::State& state, const Effect& effect) {
    const SurfacePtr screen(
        SDL_CreateRGBSurfaceWithFormat(0, kWindow.width, kWindow.height, 32, SDL_PIXELFORMAT_RGB888));
    const RendererPtr renderer(SDL_CreateSoftwareRenderer(screen.get()));
    TextureCache cache(renderer.get(), std::size_t{1} << 30);
    const Raster& raster = *cache.Add({.picture = 1}, Glow(effect.picture));
    const SDL_Rect whole{0, 0, kWindow.width, kWindow.height};
    std::vector<Blit> blits;
    for (int i = 0; i < effect.copies; ++i) {
        SDL_Rect target = effect.target;
        target.x += i % 30 * 97;
        target.y += i / 30 * 131;
        blits.push_back({.texture = raster.texture.get(),
                         .source = {0, 0, effect.picture.width, effect.picture.height},
                         .target = target,
                         .angle = effect.angle + static_cast<float>(i * 23 % 360),
                         .color = effect.color,
                         .blend = effect.blend,
                         .clip = whole,
                         .rows = raster.rows});
    }
    const TexturePixels texels = PixelsOf(raster.texture.get());
    std::int64_t pixels = 0;
    for (auto _ : state) {
        for (const Blit& blit : blits) {
            SDL_Rect shown{};
            const SDL_Rect bounds = blit.Bounds();
            if (!SDL_IntersectRect(&bounds, &whole, &shown)) continue;
            Resample(blit, texels, *screen, shown);
            pixels += std::int64_t{shown.w} * shown.h;
        }
        benchmark::DoNotOptimize(screen->pixels);
    }
    state.counters["ns_per_pixel"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK_CAPTURE(ResampleEffect, LargeTurnedGlow, kLargeTurnedGlow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResampleEffect, TurnedLight, kTurnedLight)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResampleEffect, LongBeam, kLongBeam)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResampleEffect, Sparks, kSparks)->Unit(benchmark::kMillisecond);

}  // namespace frelbix
