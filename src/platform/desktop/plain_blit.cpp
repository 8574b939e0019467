#include "platform/desktop/plain_blit.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/desktop/wide_lanes.h"

namespace frelbix {
namespace {

constexpr std::uint32_t kAlpha = 0xff000000;

// SDL's sums: each channel is the texel's share plus the pixel's, each rounded down on its own, and the alpha channel
// takes the texel's whole. A texel that is wholly opaque or wholly transparent is copied or left out, since the sums
// would come out a step darker.
std::uint32_t Blended(std::uint32_t texel, std::uint32_t pixel) {
    const std::uint32_t alpha = texel >> 24;
    if (alpha == 0) return pixel;
    if (alpha == 255) return texel;
    std::uint32_t blended = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t share = shift == 24 ? 255 : alpha;
        const std::uint32_t channel =
            ((texel >> shift & 0xff) * share >> 8) + ((pixel >> shift & 0xff) * (255 - alpha) >> 8);
        blended |= channel << shift;
    }
    return blended;
}

#ifdef __SSE2__
// Two pixels, unpacked to lanes of 16 bits, in which no product exceeds 255 x 255.
__m128i BlendedPair(__m128i texels, __m128i pixels) {
    const __m128i alphaLaneFull = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(texels, 0xff), 0xff);
    const __m128i share = _mm_or_si128(alpha, alphaLaneFull);
    const __m128i rest = _mm_xor_si128(alpha, _mm_set1_epi16(255));
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(texels, share), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(pixels, rest), 8));
}

void BlendFour(const std::uint32_t* texels, std::uint32_t* pixels) {
    const __m128i zero = _mm_setzero_si128(), alphaMask = _mm_set1_epi32(int(kAlpha));
    const __m128i texel = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels));
    const __m128i alpha = _mm_and_si128(texel, alphaMask);
    const __m128i isClear = _mm_cmpeq_epi32(alpha, zero), isWhole = _mm_cmpeq_epi32(alpha, alphaMask);
    if (_mm_movemask_epi8(isClear) == 0xffff) return;
    auto* const at = reinterpret_cast<__m128i*>(pixels);
    if (_mm_movemask_epi8(isWhole) == 0xffff) return _mm_storeu_si128(at, texel);
    const __m128i pixel = _mm_loadu_si128(at);
    const __m128i blended =
        _mm_packus_epi16(BlendedPair(_mm_unpacklo_epi8(texel, zero), _mm_unpacklo_epi8(pixel, zero)),
                         BlendedPair(_mm_unpackhi_epi8(texel, zero), _mm_unpackhi_epi8(pixel, zero)));
    const __m128i isSummed = _mm_andnot_si128(_mm_or_si128(isClear, isWhole), _mm_set1_epi32(-1));
    _mm_storeu_si128(at, _mm_or_si128(_mm_or_si128(_mm_and_si128(blended, isSummed), _mm_and_si128(texel, isWhole)),
                                      _mm_and_si128(pixel, isClear)));
}
#endif

// SDL's sums for a translucent solid rectangle: the colour's share, rounded down, plus the pixel's, rounded down.
std::uint32_t Shaded(std::uint32_t pixel, SDL_Color color) {
    const std::uint32_t rest = 255u - color.a;
    const auto channel = [&](int shift, std::uint32_t value) {
        return ((pixel >> shift & 0xff) * rest / 255 + value) << shift;
    };
    return channel(0, color.b * color.a / 255u) | channel(8, color.g * color.a / 255u) |
           channel(16, color.r * color.a / 255u) | channel(24, color.a);
}

std::uint32_t* RowOf(SDL_Surface& surface, int y) {
    return static_cast<std::uint32_t*>(surface.pixels) + y * (surface.pitch / 4);
}

void BlendRow(const std::uint32_t* texels, std::uint32_t* pixels, int count, [[maybe_unused]] bool isWide) {
    int x = 0;
#ifdef __SSE2__
    for (; isWide && x + 4 <= count; x += 4) BlendFour(texels + x, pixels + x);
#endif
    for (; x < count; ++x) pixels[x] = Blended(texels[x], pixels[x]);
}

}  // namespace

bool IsPlain(const Blit& blit, const SDL_Surface& target) {
    return blit.CanLayOn(target) && blit.blend == SDL_BLENDMODE_BLEND && !blit.IsChanged();
}

void LayPlain(const Blit& blit, const TexturePixels& texture, SDL_Surface& target, const SDL_Rect& area) {
    if (!texture.pixels) return;
    const SDL_Point shift{blit.source.x - blit.target.x, blit.source.y - blit.target.y};
    const bool isWide = UsesWideLanes();
    for (int y = area.y; y < area.y + area.h; ++y) {
        const int row = y + shift.y;
        int from = area.x, to = area.x + area.w;
        if (row < std::ssize(blit.rows)) {
            from = std::max(from, blit.rows[row].first - shift.x);
            to = std::min(to, blit.rows[row].end - shift.x);
        }
        if (from >= to) continue;
        const std::uint32_t* const texels = texture.pixels + row * texture.stride + from + shift.x;
        BlendRow(texels, RowOf(target, y) + from, to - from, isWide);
    }
}

bool IsCopy(const Blit& blit, const SDL_Surface& target) {
    const Uint32 format = target.format->format;
    const bool isLaid = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    if (!blit.HasPicture()) return isLaid && (blit.blend == SDL_BLENDMODE_NONE || blit.blend == SDL_BLENDMODE_BLEND);
    return blit.CanLayOn(target) && blit.blend == SDL_BLENDMODE_NONE && (!blit.IsChanged() || blit.IsMirroredCopy());
}

namespace {

// Four pixels at a time: a large window's backdrop is copied whole in every frame of a new screen, and one at a time
// that took a quarter of such a frame.
void CopyRow(const std::uint32_t* texels, std::uint32_t* pixels, int count, std::uint32_t kept,
             [[maybe_unused]] bool isWide) {
    int x = 0;
#ifdef __SSE2__
    const __m128i mask = _mm_set1_epi32(int(kept));
    for (; isWide && x + 4 <= count; x += 4) {
        const __m128i texel = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), _mm_and_si128(texel, mask));
    }
#endif
    for (; x < count; ++x) pixels[x] = texels[x] & kept;
}

// The same from right to left: `texels` points at the texel of the first pixel, and the rest lie before it.
void CopyRowBackwards(const std::uint32_t* texels, std::uint32_t* pixels, int count, std::uint32_t kept,
                      [[maybe_unused]] bool isWide) {
    int x = 0;
#ifdef __SSE2__
    constexpr int kReversed = _MM_SHUFFLE(0, 1, 2, 3);
    const __m128i mask = _mm_set1_epi32(int(kept));
    for (; isWide && x + 4 <= count; x += 4) {
        const __m128i texel = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels - x - 3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x),
                         _mm_and_si128(_mm_shuffle_epi32(texel, kReversed), mask));
    }
#endif
    for (; x < count; ++x) pixels[x] = *(texels - x) & kept;
}

#ifdef __SSE2__
// Exactly x / 255, rounded down, for any x up to 255 x 255.
__m128i DividedBy255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
#endif

// Shaded's sums, four pixels at a time: a popup's shade dims the whole window.
void ShadeRow(std::uint32_t* pixels, int count, SDL_Color color, std::uint32_t kept, [[maybe_unused]] bool isWide) {
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), rest = _mm_set1_epi16(short(255 - color.a));
    // Each channel's share of the colour; added to the pixel's share, it never carries into the next.
    const __m128i share = _mm_set1_epi32(int(Shaded(0, color))), mask = _mm_set1_epi32(int(kept));
    for (; isWide && x + 4 <= count; x += 4) {
        auto* const at = reinterpret_cast<__m128i*>(pixels + x);
        const __m128i four = _mm_loadu_si128(at);
        const __m128i low = DividedBy255(_mm_mullo_epi16(_mm_unpacklo_epi8(four, zero), rest));
        const __m128i high = DividedBy255(_mm_mullo_epi16(_mm_unpackhi_epi8(four, zero), rest));
        const __m128i shaded = _mm_add_epi8(_mm_packus_epi16(low, high), share);
        _mm_storeu_si128(at, _mm_and_si128(shaded, mask));
    }
#endif
    for (; x < count; ++x) pixels[x] = Shaded(pixels[x], color) & kept;
}

// A pixel's texel counts from the far edge of the source along each mirrored axis.
void CopyMirroredRows(const Blit& blit, const TexturePixels& texture, SDL_Surface& target, const SDL_Rect& area,
                      std::uint32_t kept) {
    const bool isAcross = blit.flip & SDL_FLIP_HORIZONTAL, isDown = blit.flip & SDL_FLIP_VERTICAL;
    const SDL_Rect& source = blit.source;
    const int column = area.x - blit.target.x;
    const int firstX = isAcross ? source.x + source.w - 1 - column : source.x + column;
    const bool isWide = UsesWideLanes();
    for (int y = area.y; y < area.y + area.h; ++y) {
        const int row = y - blit.target.y;
        const int fromY = isDown ? source.y + source.h - 1 - row : source.y + row;
        const std::uint32_t* const texels = texture.pixels + fromY * texture.stride + firstX;
        std::uint32_t* const pixels = RowOf(target, y) + area.x;
        if (isAcross) {
            CopyRowBackwards(texels, pixels, area.w, kept, isWide);
        } else {
            CopyRow(texels, pixels, area.w, kept, isWide);
        }
    }
}

}  // namespace

void CopyPlain(const Blit& blit, const TexturePixels& texture, SDL_Surface& target, const SDL_Rect& area) {
    // SDL leaves the unused byte of a pixel without alpha empty.
    const bool hasAlpha = target.format->format == SDL_PIXELFORMAT_ARGB8888;
    const std::uint32_t kept = hasAlpha ? ~0u : ~kAlpha;
    const bool isWide = UsesWideLanes();
    if (!blit.HasPicture()) {
        // The renderer fills a turned rectangle as if it were not turned.
        SDL_Rect filled{};
        if (!SDL_IntersectRect(&blit.target, &area, &filled)) return;
        const SDL_Color color = blit.color;
        for (int y = filled.y; y < filled.y + filled.h; ++y) {
            std::uint32_t* const pixels = RowOf(target, y) + filled.x;
            if (blit.blend == SDL_BLENDMODE_NONE) {
                std::fill_n(pixels, filled.w, SDL_MapRGBA(target.format, color.r, color.g, color.b, color.a));
            } else {
                ShadeRow(pixels, filled.w, color, kept, isWide);
            }
        }
        return;
    }
    if (!texture.pixels) return;
    if (blit.flip != SDL_FLIP_NONE) return CopyMirroredRows(blit, texture, target, area, kept);
    const SDL_Point shift{blit.source.x - blit.target.x, blit.source.y - blit.target.y};
    for (int y = area.y; y < area.y + area.h; ++y) {
        const std::uint32_t* const texels = texture.pixels + (y + shift.y) * texture.stride + area.x + shift.x;
        CopyRow(texels, RowOf(target, y) + area.x, area.w, kept, isWide);
    }
}

}  // namespace frelbix
