// SDL's software renderer copies plain sprites quickly, but turns, scales and tints them by way of temporary surfaces,
// at ten times the cost. Particles are all of that kind, so those blits are drawn here, straight onto its surface.
#pragma once

#include <vector>

#include "platform/desktop/blit.h"

namespace frelbix {

bool IsWorthResampling(const Blit& blit, const SDL_Surface& target);

// Coordinates in the texture, in fixed point with this many bits of fraction.
constexpr int kTexelFixedBits = 16;
// Where the middle of the blit's top left pixel falls in its source, and how far one pixel to the right or down moves
// that.
struct TextureSteps {
    std::int64_t u, v, columnU, columnV, rowU, rowV;
};
TextureSteps TextureStepsOf(const Blit& blit);
// Whether each pixel blends the four texels nearest to it, rather than taking the nearest alone.
bool IsSmoothed(const Blit& blit);

// Draws the part of the blit that lies in `area`, which must lie within the target, from the pixels of its texture. A
// pixel comes out the same whatever area it is drawn in. A blit of a part away from the texture's corner comes without
// the texture's rows.
void Resample(const Blit& blit, const TexturePixels& texture, SDL_Surface& target, const SDL_Rect& area);

// A blit resampled and tinted, but not yet laid on anything, over all that it may touch. Every blit that differs from
// it only in its place, its clip and its alpha draws with it just the pixels that `Resample` would.
struct Look {
    PixelSize size;
    SDL_Point offset{};  // of its top left corner from the blit's target's
    bool isTinted = false;
    // Only the columns of each row that may show anything, one row after the other.
    std::vector<std::uint32_t> texels;
    std::vector<RowExtent> rows;
    std::vector<std::uint32_t> rowStarts;
};

// From the pixels of the blit's texture. Its bounds must be under 32,768 pixels a side.
Look LookOf(const Blit& blit, const TexturePixels& texture);
// The same in two steps: the rows' extents, and then the texels of the rows [top, bottom), which may be sampled in
// bands on several threads at once.
Look LaidOutLook(const Blit& blit, const TexturePixels& texture);
void SampleLook(Look& look, const Blit& blit, const TexturePixels& texture, int top, int bottom);
// Draws the blit, whose look it is, in `area`, which must lie within the target and the blit's bounds.
void DrawLook(const Look& look, const Blit& blit, SDL_Surface& target, const SDL_Rect& area);

}  // namespace frelbix
