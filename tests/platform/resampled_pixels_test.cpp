// Every pixel that resampling draws, held to the plainest way of working it out: one pixel at a time, a channel at a
// time, with nothing skipped, over random pictures turned, scaled, mirrored, tinted and clipped.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "platform/desktop/resample.h"
#include "platform/desktop/texture_cache.h"
#include "support/plain_lanes.h"

namespace frelbix {
namespace {

constexpr PixelSize kScreen{230, 190};
// One texel in the fixed point of `TextureSteps`; the middle of the first texel lies at `kOne /
// 2`.
constexpr std::int64_t kOne = std::int64_t{1} << kTexelFixedBits;

using Channels = std::array<std::uint32_t, 4>;  // blue, green, red, alpha

Channels ChannelsOf(std::uint32_t pixel) {
    return {pixel & 0xff, pixel >> 8 & 0xff, pixel >> 16 & 0xff, pixel >> 24};
}

// Nothing is masked here, so each channel must already be at most 255, or it would spill into the
// next one.
std::uint32_t PixelOf(const Channels& channels) {
    return channels[0] | channels[1] << 8 | channels[2] << 16 | channels[3] << 24;
}

// `share` of `to`, out of 256.
Channels Mixed(const Channels& from, const Channels& to, std::uint32_t share) {
    Channels mixed{};
    // `share` runs from 0, which keeps `from`, to 256, which gives exactly `to`; above that the
    // unsigned `256 - share` would wrap. From 100 to 200 with a share of 64 gives (19200 + 12800)
    // >> 8 = 125.
    for (int i = 0; i < 4; ++i) mixed[i] = (from[i] * (256 - share) + to[i] * share) >> 8;
    return mixed;
}

// The texel that a pixel whose middle falls at (u, v) in the source shows.
Channels Sampled(const TexturePixels& texture, const SDL_Rect& source, bool smoothed, std::int64_t u, std::int64_t v) {
    const int lastX = source.w - 1, lastY = source.h - 1;
    // Coordinates count from the corner of `source`, so clamping to its last column and row keeps
    // the picture around a cut part from bleeding in.
    const auto at = [&](std::int64_t x, std::int64_t y) {
        return ChannelsOf(texture.pixels[(source.y + y) * texture.stride + source.x + x]);
    };
    if (!smoothed)
        return at(std::clamp<std::int64_t>(u / kOne, 0, lastX), std::clamp<std::int64_t>(v / kOne, 0, lastY));
    // Texel middles lie at halves, so half a texel comes off first: 1.5 texels becomes 1.0, which
    // is texel 1 unmixed. Clamping also keeps the value from going negative, where division and
    // remainder would no longer round down.
    u = std::clamp<std::int64_t>(u - kOne / 2, 0, lastX * kOne);
    v = std::clamp<std::int64_t>(v - kOne / 2, 0, lastY * kOne);
    const std::int64_t x = u / kOne, y = v / kOne, right = std::min<std::int64_t>(x + 1, lastX);
    const std::int64_t below = std::min<std::int64_t>(y + 1, lastY);
    // The fraction of a texel becomes a share for `Mixed`. Each mix drops its remainder, so mixing
    // across first and down second is part of the result to the bit.
    const auto across = static_cast<std::uint32_t>(u % kOne / 256), down = static_cast<std::uint32_t>(v % kOne / 256);
    return Mixed(Mixed(at(x, y), at(right, y), across), Mixed(at(x, below), at(right, below), across), down);
}

// The blit drawn in `area` one pixel after another.
void DrawPixelByPixel(const Blit& blit, const TexturePixels& texture, SDL_Surface& target, const SDL_Rect& area) {
    // The steps are taken from the platform code, not worked out again, so what this loop checks
    // is the sampling, tinting and laying that follow from them.
    const TextureSteps steps = TextureStepsOf(blit);
    const SDL_Color tint = blit.color;
    // The three bytes and together to 255 only if each is 255. Any blend mode but ADD, NONE
    // included, is laid by mixing.
    const bool isTinted = (tint.r & tint.g & tint.b) != 255, additive = blit.blend == SDL_BLENDMODE_ADD;
    const std::array<std::uint32_t, 3> tints{tint.b, tint.g, tint.r};
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* const row = static_cast<std::uint32_t*>(target.pixels) + y * (target.pitch / 4);
        for (int x = area.x; x < area.x + area.w; ++x) {
            const std::int64_t column = x - blit.target.x, line = y - blit.target.y;
            // Each position is multiplied out from the target's corner and not carried over from
            // the last pixel, so it does not depend on where `area` begins.
            const std::int64_t u = steps.u + column * steps.columnU + line * steps.rowU;
            const std::int64_t v = steps.v + column * steps.columnV + line * steps.rowV;
            // A turned picture leaves corners of its bounds uncovered. This must come before
            // `Sampled`, whose clamping would smear the edge texels over them.
            if (u < 0 || v < 0 || u >= blit.source.w * kOne || v >= blit.source.h * kOne) continue;
            Channels texel = Sampled(texture, blit.source, IsSmoothed(blit), u, v);
            // Adding one lets a tint alpha of 255 leave the texel's alpha alone; 128 turns 255
            // into 255 * 129 >> 8 = 128. With a tint alpha of 1, texels below 128 come to 0 and
            // are skipped.
            const std::uint32_t alpha = texel[3] * (tint.a + 1u) >> 8;
            if (alpha == 0) continue;
            if (isTinted) {
                for (int i = 0; i < 3; ++i) texel[i] = texel[i] * (tints[i] + 1) >> 8;
                // The texel's alpha has been used by now. This value only decides the screen's top
                // byte, which the test compares along with the colours.
                texel[3] = 0;
            }
            // Stretches 0 to 255 onto 0 to 256, so that an opaque texel replaces the pixel
            // entirely: 255 becomes 256, 128 becomes 129 and 127 stays.
            const std::uint32_t share = alpha + (alpha >> 7);
            Channels laid = ChannelsOf(row[x]);
            if (additive) {
                // 200 plus 100 at a share of 129 gives 200 + 50 = 250; a larger sum stops at 255
                // and cannot carry into the next channel.
                for (int i = 0; i < 4; ++i) laid[i] = std::min(255u, laid[i] + (texel[i] * share >> 8));
            } else {
                laid = Mixed(laid, texel, share);
            }
            row[x] = PixelOf(laid);
        }
    }
}

// Random colours and alphas, with stretches of opaque and wholly transparent texels, and transparent margins of
// their own on each row; a few rows are opaque throughout, as a backdrop's are.
SurfacePtr RandomPicture(PixelSize size, std::mt19937& random) {
    SurfacePtr surface = NewSurface(size);
    auto* const pixels = static_cast<std::uint32_t*>(surface->pixels);
    std::uniform_int_distribution<std::uint32_t> any;
    for (int y = 0; y < size.height; ++y) {
        if (y % 4 < 2) {
            for (int x = 0; x < size.width; ++x) pixels[y * size.width + x] = 0xff000000 | any(random);
            continue;
        }
        // Each margin takes at most a third of the width, so some texels always lie between them.
        // A picture one pixel wide gets none, as the remainder by 1 is 0.
        const int first = static_cast<int>(any(random) % (size.width / 3 + 1));
        const int end = size.width - static_cast<int>(any(random) % (size.width / 3 + 1));
        std::uint32_t alpha = 0;
        for (int x = 0; x < size.width; ++x) {
            // Runs of one alpha, as pictures have, broken now and then.
            if (any(random) % 6 == 0)
                alpha = std::array<std::uint32_t, 4>{0, 255, 255, any(random) % 256}[any(random) % 4];
            // Rows 22 and 31 are the first to be left wholly transparent by the last condition,
            // since rows 4 and 13 are already opaque.
            const bool inside = x >= first && x < end && y % 9 != 4;
            // Transparent texels keep random colours, which smoothing mixes into their neighbours,
            // so a wrong skip beside them shows.
            pixels[y * size.width + x] = (inside ? alpha : 0) << 24 | (any(random) & 0xffffff);
        }
    }
    return surface;
}

// The members build on one another in this order, screen, renderer, cache, and are destroyed in
// reverse. The fixed seed brings the same cases back on each run.
class ResampledPixelsTest : public testing::Test {
protected:
    SurfacePtr screen{SDL_CreateRGBSurfaceWithFormat(0, kScreen.width, kScreen.height, 32, SDL_PIXELFORMAT_RGB888)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(screen.get())};
    TextureCache cache{renderer.get()};
    std::mt19937 random{29};
};

struct Scale {
    float across, down;
};

constexpr PixelSize kPictures[] = {{1, 1}, {5, 3}, {37, 29}, {120, 70}};
constexpr float kTurns[] = {0, 90, 180, -90, 33, -71.5f, 147, 359.5f};
// Down to below a pixel, and up past the size that is still smoothed.
constexpr Scale kScales[] = {{1, 1}, {0.3f, 0.45f}, {1.7f, 2.3f}, {4.6f, 7.1f}, {12, 8}};
constexpr SDL_Color kColours[] = {
    {255, 255, 255, 255}, {255, 255, 255, 128}, {200, 120, 255, 255}, {90, 250, 30, 1}, {255, 0, 255, 200}};
constexpr SDL_BlendMode kBlends[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_NONE};
constexpr SDL_RendererFlip kFlips[] = {SDL_FLIP_NONE, SDL_FLIP_HORIZONTAL, SDL_FLIP_VERTICAL,
                                       SDL_RendererFlip(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)};

TEST_F(ResampledPixelsTest, EveryPixelIsTheOneWorkedOutAlone) {
    std::uniform_int_distribution<int> any(0, 1 << 20);
    std::vector<std::uint32_t> under(kScreen.width * kScreen.height);
    auto* const pixels = static_cast<std::uint32_t*>(screen->pixels);
    std::uint32_t serial = 0;
    // `drawn` also counts cases that fall outside the clip: 4 pictures, 8 turns and 5 scales make
    // 160, so more than 120 must change the screen.
    int drawn = 0, changed = 0;
    for (const PixelSize picture : kPictures) {
        const Raster& raster = *cache.Add({.picture = ++serial}, RandomPicture(picture, random));
        const TexturePixels texture = PixelsOf(raster.texture.get());
        for (const float turn : kTurns) {
            for (const Scale scale : kScales) {
                const int index = drawn++;
                // A part away from the picture's corner now and then, as a strip of scenery is.
                const int cutX = index % 3 == 0 ? picture.width / 4 : 0, cutY = index % 5 == 0 ? picture.height / 3 : 0;
                const SDL_Rect source{cutX, cutY, picture.width - cutX, picture.height - cutY};
                // A 1 by 1 picture at 0.3 would truncate to nothing, so a side is at least one
                // pixel.
                const int width = std::max(1, static_cast<int>(source.w * scale.across));
                const int height = std::max(1, static_cast<int>(source.h * scale.down));
                // The middle of the target falls on the screen, though its edges may lie far
                // outside. Row extents describe the whole picture, so a cut part goes without
                // them.
                const Blit blit{.texture = raster.texture.get(),
                                .source = source,
                                .target = {any(random) % kScreen.width - width / 2,
                                           any(random) % kScreen.height - height / 2, width, height},
                                .angle = turn,
                                .flip = kFlips[index % std::size(kFlips)],
                                .color = kColours[index % std::size(kColours)],
                                .blend = kBlends[index % std::size(kBlends)],
                                .clip = {any(random) % 40, any(random) % 40, kScreen.width, kScreen.height},
                                .rows = cutX == 0 && cutY == 0 ? raster.rows : std::span<const RowExtent>{}};
                const SDL_Rect bounds = blit.Bounds(), onScreen{0, 0, kScreen.width, kScreen.height};
                SDL_Rect area{};
                // The clip starts up to 39 pixels in at full screen size and so reaches past the
                // edge; the second cut keeps `DrawPixelByPixel`, which checks no bounds, within
                // the surface.
                if (!SDL_IntersectRect(&bounds, &blit.clip, &area) || !SDL_IntersectRect(&area, &onScreen, &area))
                    continue;
                SCOPED_TRACE(testing::Message() << picture.width << "x" << picture.height << " turned " << turn
                                                << " to " << width << "x" << height << ", case " << index);

                // `any` gives at most 2^20, and the multiplication spreads that over all 32 bits,
                // the top byte included.
                for (std::uint32_t& pixel : under) pixel = static_cast<std::uint32_t>(any(random)) * 2654435761u;
                std::copy(under.begin(), under.end(), pixels);
                DrawPixelByPixel(blit, texture, *screen, area);
                // The whole screen is kept, not just `area`, so a pixel drawn outside it fails
                // too.
                const std::vector<std::uint32_t> expected(pixels, pixels + under.size());
                changed += expected != under;
                for (const bool plain : {false, true}) {
                    const PlainLanes lanes(plain);
                    // Blending reads what lies beneath, so each run must start from the same
                    // pixels as the reference did.
                    std::copy(under.begin(), under.end(), pixels);
                    Resample(blit, texture, *screen, area);
                    const std::vector<std::uint32_t> resampled(pixels, pixels + under.size());
                    // The index counts along rows of 230 pixels: 1385 is row 6, column 5.
                    const auto differs = std::ranges::mismatch(resampled, expected);
                    ASSERT_TRUE(differs.in1 == resampled.end())
                        << (plain ? "plain" : "wide") << " lanes differ first at pixel "
                        << differs.in1 - resampled.begin() << ": " << std::hex << *differs.in1 << " for "
                        << *differs.in2;
                }
            }
        }
    }
    // Most cases must draw something, or the comparison says little.
    EXPECT_GT(changed, drawn * 3 / 4);
}

}  // namespace
}  // namespace frelbix
