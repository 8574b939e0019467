#include "platform/desktop/resample.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/geometry.h"

namespace frelbix {
namespace {

// A pixel's four channels, each in 16 bits, so that one multiplication scales them all: blue, red, green, alpha.
using Lanes = std::uint64_t;
constexpr Lanes kLaneMask = 0x00ff00ff00ff00ff;
constexpr int kFixedBits = 16;
// Smoothing costs three times as much. Lights are soft anyway, and anything this large only rushes by.
constexpr int kLargestSmoothed = 400 * 400;

[[gnu::always_inline]] inline Lanes Spread(std::uint32_t pixel) {
    return ((pixel & 0x00ff00ff) | Lanes{pixel & 0xff00ff00} << 24);
}

[[gnu::always_inline]] inline std::uint32_t Pack(Lanes lanes) {
    return static_cast<std::uint32_t>(lanes | lanes >> 24);
}

// `share` is of `to`, from 0 to 256.
[[gnu::always_inline]] inline Lanes Blend(Lanes from, Lanes to, std::uint32_t share) {
    return (from * (256 - share) + to * share) >> 8 & kLaneMask;
}

[[gnu::always_inline]] inline Lanes AddLight(Lanes under, Lanes light, std::uint32_t share) {
    const Lanes sum = under + (light * share >> 8 & kLaneMask);
    const Lanes overflow = sum & ~kLaneMask;
    return (sum | (overflow - (overflow >> 8))) & kLaneMask;
}

[[gnu::always_inline]] inline Lanes Tinted(Lanes lanes, SDL_Color tint) {
    const auto scaled = [lanes](int shift, Lanes by) { return (lanes & Lanes{0xff} << shift) * (by + 1); };
    return (scaled(0, tint.b) | scaled(16, tint.r) | scaled(32, tint.g)) >> 8 & kLaneMask;
}

struct Texels {
    // Coordinates are fixed-point; zero where there is nothing to draw.
    [[gnu::always_inline]] Lanes Nearest(int u, int v) const {
        return Spread(pixels[std::clamp(v >> kFixedBits, 0, lastY) * stride + std::clamp(u >> kFixedBits, 0, lastX)]);
    }

    [[gnu::always_inline]] Lanes Smoothed(int u, int v) const {
        constexpr int kHalf = 1 << (kFixedBits - 1);
        u = std::clamp(u - kHalf, 0, lastX << kFixedBits);
        v = std::clamp(v - kHalf, 0, lastY << kFixedBits);
        const int x = u >> kFixedBits, y = v >> kFixedBits, right = x < lastX;
        const std::uint32_t* top = pixels + y * stride + x;
        const std::uint32_t* bottom = y < lastY ? top + stride : top;
        if ((top[0] | top[right] | bottom[0] | bottom[right]) >> 24 == 0) return 0;
        const std::uint32_t across = u >> 8 & 0xff;
        return Blend(Blend(Spread(top[0]), Spread(top[right]), across),
                     Blend(Spread(bottom[0]), Spread(bottom[right]), across), v >> 8 & 0xff);
    }

    const std::uint32_t* pixels;
    int stride, lastX, lastY;
};

// A run of target pixels, and the straight line through the texture that it shows.
struct Span {
    std::uint32_t* pixels;
    int length, u, v, stepU, stepV;
};

template <bool kSmooth>
void DrawSpan(Span span, Texels texels, SDL_Color tint, bool additive) {
    const bool isTinted = (tint.r & tint.g & tint.b) != 255;
    for (int i = 0; i < span.length; ++i, span.u += span.stepU, span.v += span.stepV) {
        Lanes texel = kSmooth ? texels.Smoothed(span.u, span.v) : texels.Nearest(span.u, span.v);
        const std::uint32_t alpha = static_cast<std::uint32_t>(texel >> 48) * (tint.a + 1u) >> 8;
        if (alpha == 0) continue;
        if (isTinted) texel = Tinted(texel, tint);
        const Lanes under = Spread(span.pixels[i]);
        const std::uint32_t share = alpha + (alpha >> 7);
        span.pixels[i] = Pack(additive ? AddLight(under, texel, share) : Blend(under, texel, share));
    }
}

// Narrows the steps [from, to) to those at which start + step * i lies within [0, limit].
void KeepInside(float start, float step, float limit, float& from, float& to) {
    if (std::abs(step) < 1e-6f) {
        if (start < 0 || start > limit) to = from;
        return;
    }
    const float enters = -start / step, leaves = (limit - start) / step;
    from = std::max(from, std::min(enters, leaves));
    to = std::min(to, std::max(enters, leaves));
}

int Fixed(float value) {
    return static_cast<int>(value * (1 << kFixedBits));
}

std::int64_t FloorDivide(std::int64_t dividend, std::int64_t divisor) {
    return dividend / divisor - (dividend % divisor != 0 && (dividend < 0) != (divisor < 0));
}

// Narrows a span that stays on one row of the texture to the steps at which u lies within [low, high). The steps it
// drops are exactly those that would read only wholly transparent texels.
void KeepWithin(std::int64_t low, std::int64_t high, Span& span) {
    std::int64_t from = 0, to = span.length;
    if (span.stepU == 0) {
        if (span.u < low || span.u >= high) to = 0;
    } else if (span.stepU > 0) {
        from = std::max(from, -FloorDivide(span.u - low, span.stepU));
        to = std::min(to, -FloorDivide(span.u - high, span.stepU));
    } else {
        from = std::max(from, FloorDivide(span.u - high, -span.stepU) + 1);
        to = std::min(to, FloorDivide(span.u - low, -span.stepU) + 1);
    }
    if (from >= to) {
        span.length = 0;
        return;
    }
    span.pixels += from;
    span.u += static_cast<int>(from) * span.stepU;
    span.length = static_cast<int>(to - from);
}

// Leaves out the stretches of a level span where the texture is wholly transparent, which for a thin outline is nearly
// all of it. Smoothing reads the neighbouring texels too, so it keeps a texel more on each side and looks at the rows
// above and below.
void SkipTransparent(std::span<const RowExtent> rows, const Texels& texels, bool smooth, Span& span) {
    if (std::ssize(rows) <= texels.lastY || span.stepV != 0 || span.length == 0) return;
    const int row = std::clamp(span.v >> kFixedBits, 0, texels.lastY);
    const int margin = smooth ? 1 : 0;
    int first = rows[row].first, end = rows[row].end;
    for (int near = std::max(row - margin, 0); near <= std::min(row + margin, texels.lastY); ++near) {
        if (rows[near].first < rows[near].end) {
            first = first < end ? std::min<int>(first, rows[near].first) : rows[near].first;
            end = std::max<int>(end, rows[near].end);
        }
    }
    if (first >= end) {
        span.length = 0;
        return;
    }
    constexpr std::int64_t kUnbounded = std::int64_t{1} << 40;
    first -= 2 * margin;
    end += 2 * margin;
    // Coordinates beyond the edge read the edge's texel, so an extent that reaches it reaches beyond it too.
    const std::int64_t low = first <= 0 ? -kUnbounded : std::int64_t{first} << kFixedBits;
    const std::int64_t high = end > texels.lastX ? kUnbounded : std::int64_t{end} << kFixedBits;
    KeepWithin(low, high, span);
}

}  // namespace

bool IsWorthResampling(const Blit& blit, const SDL_Surface& target) {
    const Uint32 format = target.format->format;
    if (!blit.texture || (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888)) return false;
    const SDL_Color& tint = blit.color;
    return blit.blend == SDL_BLENDMODE_ADD || blit.angle != 0 || blit.flip != SDL_FLIP_NONE ||
           blit.source.w != blit.target.w || blit.source.h != blit.target.h ||
           (tint.r & tint.g & tint.b & tint.a) != 255;
}

void Resample(const Blit& blit, SDL_Surface& target, const SDL_Rect& area) {
    void* pixels = nullptr;
    int pitch = 0;
    // The software renderer hands out the texture's own pixels.
    // An empty target or a turn that is no number would make the steps through the texture infinite.
    if (SDL_RectEmpty(&blit.source) || SDL_RectEmpty(&blit.target) || !std::isfinite(blit.angle)) return;
    if (SDL_LockTexture(blit.texture, nullptr, &pixels, &pitch) != 0) return;
    const Texels texels{static_cast<const std::uint32_t*>(pixels), pitch / 4, blit.source.w - 1, blit.source.h - 1};

    const Vec2 sourceSize(blit.source.w, blit.source.h), targetSize(blit.target.w, blit.target.h);
    const Vec2 mirror(blit.flip & SDL_FLIP_HORIZONTAL ? -1 : 1, blit.flip & SDL_FLIP_VERTICAL ? -1 : 1);
    const Vec2 zoom = sourceSize / targetSize * mirror;
    const float sine = std::sin(glm::radians(blit.angle)), cosine = std::cos(glm::radians(blit.angle));
    const Vec2 perColumn = Vec2(cosine, -sine) * zoom, perRow = Vec2(sine, cosine) * zoom;
    // From the blit's centre to the middle of its top left pixel.
    const Vec2 corner = Vec2(area.x - blit.target.x, area.y - blit.target.y) + 0.5f - targetSize / 2.0f;

    const bool isLight = blit.blend == SDL_BLENDMODE_ADD;
    const bool isLarge = blit.target.w * blit.target.h > kLargestSmoothed;
    const bool isPixelForPixel = sourceSize == targetSize && blit.angle == 0;
    const auto drawSpan = isLight || isLarge || isPixelForPixel ? DrawSpan<false> : DrawSpan<true>;
    for (int row = 0; row < area.h; ++row) {
        const Vec2 start = sourceSize / 2.0f + perColumn * corner.x + perRow * (corner.y + float(row));
        float from = 0, to = float(area.w);
        KeepInside(start.x, perColumn.x, sourceSize.x, from, to);
        KeepInside(start.y, perColumn.y, sourceSize.y, from, to);
        if (from >= to) continue;

        const int first = static_cast<int>(std::ceil(from));
        const Vec2 at = start + perColumn * float(first);
        auto* const line = static_cast<std::uint32_t*>(target.pixels) + (area.y + row) * (target.pitch / 4) + area.x;
        Span span{line + first,       static_cast<int>(std::ceil(to)) - first,
                  Fixed(at.x),        Fixed(at.y),
                  Fixed(perColumn.x), Fixed(perColumn.y)};
        SkipTransparent(blit.rows, texels, drawSpan == DrawSpan<true>, span);
        drawSpan(span, texels, blit.color, isLight);
    }
    SDL_UnlockTexture(blit.texture);
}

}  // namespace frelbix
