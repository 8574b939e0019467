#include "platform/desktop/resample.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <limits>
#include <optional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/desktop/wide_lanes.h"
#include "platform/geometry.h"

namespace frelbix {
namespace {

// A pixel's four channels, each in 16 bits, so that one multiplication scales them all: blue, red, green, alpha.
using Lanes = std::uint64_t;
constexpr Lanes kLaneMask = 0x00ff00ff00ff00ff;
constexpr int kFixedBits = kTexelFixedBits;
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
    // Coordinates are fixed-point, and those of a span lie within the source; zero where there is nothing to draw.
    [[gnu::always_inline]] Lanes Nearest(int u, int v) const {
        return Spread(pixels[(v >> kFixedBits) * stride + (u >> kFixedBits)]);
    }

    template <bool kWide>
    [[gnu::always_inline]] Lanes Smoothed(int u, int v) const {
        constexpr int kHalf = 1 << (kFixedBits - 1);
        u = std::clamp(u - kHalf, 0, lastX << kFixedBits);
        v = std::clamp(v - kHalf, 0, lastY << kFixedBits);
        const int x = u >> kFixedBits, y = v >> kFixedBits, right = x < lastX;
        const std::uint32_t* top = pixels + y * stride + x;
        const std::uint32_t* bottom = y < lastY ? top + stride : top;
        if ((top[0] | top[right] | bottom[0] | bottom[right]) >> 24 == 0) return 0;
        const std::uint32_t across = u >> 8 & 0xff, down = v >> 8 & 0xff;
#ifdef __SSE2__
        if constexpr (kWide) return Spread(BlendFour(top[0], top[right], bottom[0], bottom[right], across, down));
#endif
        return Blend(Blend(Spread(top[0]), Spread(top[right]), across),
                     Blend(Spread(bottom[0]), Spread(bottom[right]), across), down);
    }

#ifdef __SSE2__
    // The same blends in lanes of 16 bits, two pixels to a register: none of their sums exceeds 255 x 256.
    [[gnu::always_inline]] static std::uint32_t BlendFour(std::uint32_t topLeft, std::uint32_t topRight,
                                                          std::uint32_t bottomLeft, std::uint32_t bottomRight,
                                                          std::uint32_t across, std::uint32_t down) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i four = _mm_set_epi32(int(bottomRight), int(bottomLeft), int(topRight), int(topLeft));
        const __m128i top = _mm_unpacklo_epi8(four, zero), bottom = _mm_unpackhi_epi8(four, zero);
        const __m128i inTop = _mm_mullo_epi16(top, Shares(across));
        const __m128i inBottom = _mm_mullo_epi16(bottom, Shares(across));
        const __m128i rows = _mm_unpacklo_epi64(HalvesAdded(inTop), HalvesAdded(inBottom));
        const __m128i blended = HalvesAdded(_mm_mullo_epi16(rows, Shares(down)));
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(blended, zero)));
    }

    // 256 - share in the lower four lanes and share in the upper four.
    [[gnu::always_inline]] static __m128i Shares(std::uint32_t share) {
        const __m128i flip = _mm_set_epi16(0, 0, 0, 0, -1, -1, -1, -1);
        const __m128i base = _mm_set_epi16(0, 0, 0, 0, 257, 257, 257, 257);
        return _mm_add_epi16(_mm_xor_si128(_mm_set1_epi16(static_cast<short>(share)), flip), base);
    }

    // The lower four lanes plus the upper four, over 256.
    [[gnu::always_inline]] static __m128i HalvesAdded(__m128i lanes) {
        return _mm_srli_epi16(_mm_add_epi16(lanes, _mm_srli_si128(lanes, 8)), 8);
    }
#endif

    const std::uint32_t* pixels;
    int stride, lastX, lastY;
};

// A run of pixels in one row, from a column of the area that is drawn, and the straight line through the texture that
// it shows.
struct Span {
    int column, length, u, v, stepU, stepV;
};

// Walks spans through one texture.
struct Walker {
    // Hands each of the span's `pixels` to `put`, with the texel that it shows.
    template <typename Put>
    [[gnu::always_inline]] void operator()(const Span& span, std::uint32_t* pixels, const Put& put) const {
        if (isSmooth && isWide) {
            Walk<true, true>(span, pixels, put);
        } else if (isSmooth) {
            Walk<true, false>(span, pixels, put);
        } else {
            Walk<false, false>(span, pixels, put);
        }
    }

    // Whether the span reads one row of texels, each as it is.
    bool IsLevel(const Span& span) const { return !isSmooth && span.stepV == 0; }
    int RowOf(const Span& span) const { return std::clamp(span.v >> kFixedBits, 0, texels.lastY); }

    // Walks a level span of a blit that lays its texels untinted and whole: an opaque texel takes the pixel's place as
    // it is, which is what putting it gives, and any other is put. Says whether every texel was opaque.
    template <typename Put>
    [[gnu::always_inline]] bool Replace(const Span& span, std::uint32_t* pixels, const Put& put) const {
        const std::uint32_t* const row = texels.pixels + RowOf(span) * texels.stride;
        std::uint32_t alphas = kOpaque;
        for (int i = 0, u = span.u; i < span.length; ++i, u += span.stepU) {
            const std::uint32_t texel = row[u >> kFixedBits];
            alphas &= texel;
            if (texel >= kOpaque) {
                pixels[i] = texel;
            } else {
                put(pixels[i], Spread(texel));
            }
        }
        return alphas >= kOpaque;
    }

    template <bool kSmooth, bool kWide, typename Put>
    [[gnu::always_inline]] void Walk(const Span& span, std::uint32_t* pixels, const Put& put) const {
        if (!kSmooth && span.stepV == 0) {
            // A level span reads one row of texels: a stretched backdrop, or a light that is not turned.
            const std::uint32_t* const row =
                texels.pixels + std::clamp(span.v >> kFixedBits, 0, texels.lastY) * texels.stride;
            for (int i = 0, u = span.u; i < span.length; ++i, u += span.stepU) {
                put(pixels[i], Spread(row[u >> kFixedBits]));
            }
            return;
        }
        int u = span.u, v = span.v;
        for (int i = 0; i < span.length; ++i, u += span.stepU, v += span.stepV) {
            put(pixels[i], kSmooth ? texels.Smoothed<kWide>(u, v) : texels.Nearest(u, v));
        }
    }

    static constexpr std::uint32_t kOpaque = 0xff000000;

    Texels texels;
    bool isSmooth;
    bool isWide = UsesWideLanes();
};

// Whether two spans of a row read the same columns of their texel rows onto the same columns.
bool IsAlike(const Span& a, const Span& b) {
    return a.column == b.column && a.length == b.length && a.u == b.u && a.stepU == b.stepU;
}

bool IsTinted(SDL_Color tint) {
    return (tint.r & tint.g & tint.b) != 255;
}

[[gnu::always_inline]] inline std::uint32_t AlphaOf(Lanes texel, SDL_Color tint) {
    return static_cast<std::uint32_t>(texel >> 48) * (tint.a + 1u) >> 8;
}

// Lays a texel, in its final colour, over the pixel with that alpha.
[[gnu::always_inline]] inline void Lay(std::uint32_t& pixel, Lanes texel, std::uint32_t alpha, bool additive) {
    const std::uint32_t share = alpha + (alpha >> 7);
    // What blending a whole share would give, which is most of a backdrop.
    if (share == 256 && !additive) {
        pixel = Pack(texel);
        return;
    }
    const Lanes under = Spread(pixel);
    pixel = Pack(additive ? AddLight(under, texel, share) : Blend(under, texel, share));
}

std::int64_t Fixed(float value) {
    return static_cast<std::int64_t>(double(value) * (1 << kFixedBits));
}

std::int64_t FloorDivide(std::int64_t dividend, std::int64_t divisor) {
    return dividend / divisor - (dividend % divisor != 0 && (dividend < 0) != (divisor < 0));
}

// The steps [from, to) of a span at which a coordinate, starting at `at` and growing by `step`, lies within
// [low, high).
struct Steps {
    std::int64_t from, to;
};

Steps StepsWithin(std::int64_t at, std::int64_t step, std::int64_t low, std::int64_t high, std::int64_t length) {
    if (step == 0) return at < low || at >= high ? Steps{0, 0} : Steps{0, length};
    if (step > 0)
        return {std::max<std::int64_t>(0, -FloorDivide(at - low, step)),
                std::min(length, -FloorDivide(at - high, step))};
    return {std::max<std::int64_t>(0, FloorDivide(at - high, -step) + 1),
            std::min(length, FloorDivide(at - low, -step) + 1)};
}

// The texels [first, end) along one axis that may not be transparent, widened for smoothing, which reads the next
// texel too; as fixed-point bounds on the coordinate.
std::pair<std::int64_t, std::int64_t> Bounds(int first, int end, int last, bool smooth) {
    constexpr std::int64_t kUnbounded = std::int64_t{1} << 40;
    const int margin = smooth ? 2 : 0;
    first -= margin;
    end += margin;
    // Coordinates beyond the edge read the edge's texel, so an extent that reaches it reaches beyond it too.
    return {first <= 0 ? -kUnbounded : std::int64_t{first} << kFixedBits,
            end > last ? kUnbounded : std::int64_t{end} << kFixedBits};
}

// Where, in a texture, there may be anything to see.
struct SeenArea {
    int firstX, endX, firstY, endY;  // empty if the texture is wholly transparent
};

SeenArea SeenAreaOf(std::span<const RowExtent> rows) {
    SeenArea seen{std::numeric_limits<int>::max(), 0, std::numeric_limits<int>::max(), 0};
    for (int y = 0; y < std::ssize(rows); ++y) {
        if (rows[y].first >= rows[y].end) continue;
        seen = {std::min<int>(seen.firstX, rows[y].first), std::max<int>(seen.endX, rows[y].end),
                std::min(seen.firstY, y), y + 1};
    }
    return seen;
}

// Narrows the span to the steps that may read a texel that is not wholly transparent; those that it drops would draw
// nothing. A level span keeps to one row, and for a thin outline that is nearly all of it; a turned one crosses
// rows, and keeps to the area where anything is seen. Smoothing looks at the rows above and below too.
void SkipTransparent(std::span<const RowExtent> rows, const SeenArea& seen, const Texels& texels, bool smooth,
                     Span& span) {
    if (std::ssize(rows) <= texels.lastY || span.length == 0) return;
    int first = seen.firstX, end = seen.endX;
    Steps steps{0, span.length};
    if (span.stepV == 0) {
        const int row = std::clamp(span.v >> kFixedBits, 0, texels.lastY);
        const int margin = smooth ? 1 : 0;
        first = std::numeric_limits<int>::max(), end = 0;
        for (int near = std::max(row - margin, 0); near <= std::min(row + margin, texels.lastY); ++near) {
            if (rows[near].first >= rows[near].end) continue;
            first = std::min<int>(first, rows[near].first);
            end = std::max<int>(end, rows[near].end);
        }
    } else {
        const auto [low, high] = Bounds(seen.firstY, seen.endY, texels.lastY, smooth);
        steps = StepsWithin(span.v, span.stepV, low, high, span.length);
    }
    const auto [low, high] = Bounds(first, end, texels.lastX, smooth);
    const Steps across = StepsWithin(span.u, span.stepU, low, high, span.length);
    steps = {std::max(steps.from, across.from), std::min(steps.to, across.to)};
    if (first >= end || steps.from >= steps.to) {
        span.length = 0;
        return;
    }
    span.column += static_cast<int>(steps.from);
    span.u += static_cast<int>(steps.from) * span.stepU;
    span.v += static_cast<int>(steps.from) * span.stepV;
    span.length = static_cast<int>(steps.to - steps.from);
}

#ifdef __SSE2__
// `Lay` for two pixels at once, in eight lanes of 16 bits, with the very same sums: no lane's sum exceeds 255 x 256,
// and an alpha of nought leaves the pixel as it was.
class LayTwo {
public:
    LayTwo(SDL_Color tint, bool isTinted, bool additive)
        : tintAlpha(_mm_set1_epi16(static_cast<short>(tint.a + 1))),
          keep(isTinted ? _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1) : _mm_set1_epi16(-1)),
          additive(additive) {}

    [[gnu::always_inline]] void operator()(std::uint32_t* pixels, const std::uint32_t* texels) const {
        const __m128i zero = _mm_setzero_si128();
        const __m128i texel = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels)), zero);
        const __m128i under = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels)), zero);
        // Each pixel's alpha in all four of its lanes.
        const __m128i alpha =
            _mm_srli_epi16(_mm_mullo_epi16(_mm_shufflehi_epi16(_mm_shufflelo_epi16(texel, 0xff), 0xff), tintAlpha), 8);
        const __m128i share = _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7));
        const __m128i colour = _mm_and_si128(texel, keep);
        __m128i laid;
        if (additive) {
            const __m128i light = _mm_srli_epi16(_mm_mullo_epi16(colour, share), 8);
            laid = _mm_min_epi16(_mm_add_epi16(under, light), _mm_set1_epi16(255));
        } else {
            const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(256), share);
            laid = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(under, rest), _mm_mullo_epi16(colour, share)), 8);
        }
        _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(laid, zero));
    }

private:
    __m128i tintAlpha, keep;
    bool additive;
};
#endif

// Hands `take` each row of `area` that the blit covers, as the row's index, its span and a walker for it.
template <typename Take>
void ForEachSpan(const Blit& blit, const TexturePixels& texture, const SDL_Rect& area, const Take& take) {
    // An empty target or a turn that is no number would make the steps through the texture infinite.
    if (SDL_RectEmpty(&blit.source) || SDL_RectEmpty(&blit.target) || !std::isfinite(blit.angle)) return;
    if (!texture.pixels) return;
    // From the source's own corner, which a strip cut out of a picture has elsewhere than at the picture's.
    const std::uint32_t* const corner = texture.pixels + blit.source.y * texture.stride + blit.source.x;
    const Walker walker{{corner, texture.stride, blit.source.w - 1, blit.source.h - 1}, IsSmoothed(blit)};

    const TextureSteps steps = TextureStepsOf(blit);
    const SeenArea seen = SeenAreaOf(blit.rows);
    const std::int64_t width = std::int64_t{blit.source.w} << kFixedBits;
    const std::int64_t height = std::int64_t{blit.source.h} << kFixedBits;
    for (int row = 0; row < area.h; ++row) {
        // Worked out from the blit's own corner, so that a pixel comes out the same whatever area it is drawn in.
        const std::int64_t column = area.x - blit.target.x, line = area.y + row - blit.target.y;
        const std::int64_t u = steps.u + column * steps.columnU + line * steps.rowU;
        const std::int64_t v = steps.v + column * steps.columnV + line * steps.rowV;
        const Steps alongU = StepsWithin(u, steps.columnU, 0, width, area.w);
        const Steps alongV = StepsWithin(v, steps.columnV, 0, height, area.w);
        const std::int64_t first = std::max(alongU.from, alongV.from), end = std::min(alongU.to, alongV.to);
        if (first >= end) continue;

        Span span{static_cast<int>(first),
                  static_cast<int>(end - first),
                  static_cast<int>(u + first * steps.columnU),
                  static_cast<int>(v + first * steps.columnV),
                  static_cast<int>(steps.columnU),
                  static_cast<int>(steps.columnV)};
        SkipTransparent(blit.rows, seen, walker.texels, walker.isSmooth, span);
        if (span.length > 0) take(row, span, walker);
    }
}

// Far enough that no blit's bounds reach it.
constexpr SDL_Rect kNoClip{-(1 << 24), -(1 << 24), 1 << 25, 1 << 25};

}  // namespace

TextureSteps TextureStepsOf(const Blit& blit) {
    const Vec2 sourceSize(blit.source.w, blit.source.h), targetSize(blit.target.w, blit.target.h);
    const Vec2 mirror(blit.flip & SDL_FLIP_HORIZONTAL ? -1 : 1, blit.flip & SDL_FLIP_VERTICAL ? -1 : 1);
    const Vec2 zoom = sourceSize / targetSize * mirror;
    const float sine = std::sin(glm::radians(blit.angle)), cosine = std::cos(glm::radians(blit.angle));
    const Vec2 perColumn = Vec2(cosine, -sine) * zoom, perRow = Vec2(sine, cosine) * zoom;
    const Vec2 corner = 0.5f - targetSize / 2.0f;
    const Vec2 start = sourceSize / 2.0f + perColumn * corner.x + perRow * corner.y;
    return {Fixed(start.x), Fixed(start.y), Fixed(perColumn.x), Fixed(perColumn.y), Fixed(perRow.x), Fixed(perRow.y)};
}

bool IsSmoothed(const Blit& blit) {
    const bool isLarge = blit.target.w * blit.target.h > kLargestSmoothed;
    const bool isPixelForPixel = blit.source.w == blit.target.w && blit.source.h == blit.target.h && blit.angle == 0;
    return blit.blend != SDL_BLENDMODE_ADD && !isLarge && !isPixelForPixel;
}

bool IsWorthResampling(const Blit& blit, const SDL_Surface& target) {
    return blit.CanLayOn(target) && (blit.blend == SDL_BLENDMODE_ADD || blit.IsChanged()) && !blit.IsMirroredCopy();
}

namespace {

// One loop for each way of laying texels, so that no pixel asks which way it is.
template <bool kTinted, bool kAdditive>
void ResampleAs(const Blit& blit, const TexturePixels& texture, SDL_Surface& target, const SDL_Rect& area) {
    const SDL_Color tint = blit.color;
    const auto put = [tint](std::uint32_t& pixel, Lanes texel) {
        const std::uint32_t alpha = AlphaOf(texel, tint);
        if (alpha == 0) return;
        Lay(pixel, kTinted ? Tinted(texel, tint) : texel, alpha, kAdditive);
    };
    // A stretched backdrop repeats rows of texels, each on several rows of the screen, and every frame of a level's
    // entrance stretches one over the whole window: a row that reads what the row above read, which replaced every
    // pixel that it reached, is copied from that one.
    const bool replaces = !kTinted && !kAdditive && tint.a == 255;
    struct Replaced {
        const std::uint32_t* line;
        int texelRow;
        Span span;
    };
    std::optional<Replaced> above;
    ForEachSpan(blit, texture, area, [&](int row, const Span& span, const Walker& walk) {
        auto* const line = static_cast<std::uint32_t*>(target.pixels) + (area.y + row) * (target.pitch / 4) + area.x;
        if (!replaces || !walk.IsLevel(span)) return walk(span, line + span.column, put);
        const int texelRow = walk.RowOf(span);
        if (above && above->texelRow == texelRow && IsAlike(above->span, span)) {
            std::copy_n(above->line + span.column, span.length, line + span.column);
            return;
        }
        const bool isWhole = walk.Replace(span, line + span.column, put);
        above = isWhole ? std::optional<Replaced>({line, texelRow, span}) : std::nullopt;
    });
}

}  // namespace

void Resample(const Blit& blit, const TexturePixels& texture, SDL_Surface& target, const SDL_Rect& area) {
    using Way = void (*)(const Blit&, const TexturePixels&, SDL_Surface&, const SDL_Rect&);
    constexpr Way kWays[2][2] = {{ResampleAs<false, false>, ResampleAs<false, true>},
                                 {ResampleAs<true, false>, ResampleAs<true, true>}};
    kWays[IsTinted(blit.color)][blit.blend == SDL_BLENDMODE_ADD](blit, texture, target, area);
}

// The look's blit, unclipped, with the look's top left corner at the origin.
Blit WholeOf(const Blit& blit, const Look& look) {
    Blit whole = blit;
    whole.clip = kNoClip;
    whole.target.x = -look.offset.x;
    whole.target.y = -look.offset.y;
    return whole;
}

Look LaidOutLook(const Blit& blit, const TexturePixels& texture) {
    Blit unclipped = blit;
    unclipped.clip = kNoClip;
    const SDL_Rect bounds = unclipped.Bounds();
    Look look{.size = {bounds.w, bounds.h},
              .offset = {bounds.x - blit.target.x, bounds.y - blit.target.y},
              .isTinted = IsTinted(blit.color)};
    look.rows.resize(bounds.h);
    look.rowStarts.resize(bounds.h);
    std::uint32_t texels = 0;
    ForEachSpan(WholeOf(blit, look), texture, {0, 0, bounds.w, bounds.h},
                [&](int row, const Span& span, const Walker&) {
                    look.rows[row] = {static_cast<std::int16_t>(span.column),
                                      static_cast<std::int16_t>(span.column + span.length)};
                    look.rowStarts[row] = texels;
                    texels += static_cast<std::uint32_t>(span.length);
                });
    look.texels.resize(texels);
    return look;
}

// A tinted texel loses its own alpha, which the look keeps in its place.
void SampleLook(Look& look, const Blit& blit, const TexturePixels& texture, int top, int bottom) {
    const SDL_Color tint = blit.color;
    const bool isTinted = look.isTinted;
    const auto put = [=](std::uint32_t& texel, Lanes sampled) {
        texel = isTinted ? Pack(Tinted(sampled, tint)) | std::uint32_t(sampled >> 48) << 24 : Pack(sampled);
    };
    const SDL_Rect rows{0, top, look.size.width, bottom - top};
    ForEachSpan(WholeOf(blit, look), texture, rows, [&](int row, const Span& span, const Walker& walk) {
        walk(span, look.texels.data() + look.rowStarts[top + row], put);
    });
}

Look LookOf(const Blit& blit, const TexturePixels& texture) {
    Look look = LaidOutLook(blit, texture);
    SampleLook(look, blit, texture, 0, look.size.height);
    return look;
}

void DrawLook(const Look& look, const Blit& blit, SDL_Surface& target, const SDL_Rect& area) {
    const SDL_Color tint = blit.color;
    const bool additive = blit.blend == SDL_BLENDMODE_ADD;
    constexpr Lanes kWithoutAlpha = 0x0000ffffffffffff;
    const Lanes keep = look.isTinted ? kWithoutAlpha : ~Lanes{0};
    const SDL_Point corner{blit.target.x + look.offset.x, blit.target.y + look.offset.y};
    [[maybe_unused]] const bool isWide = UsesWideLanes();
    for (int y = std::max(area.y, corner.y); y < std::min(area.y + area.h, corner.y + look.size.height); ++y) {
        const RowExtent extent = look.rows[y - corner.y];
        const int from = std::max(area.x, corner.x + extent.first);
        const int to = std::min(area.x + area.w, corner.x + extent.end);
        // From the screen's column to the look's texel.
        const std::ptrdiff_t shift = std::ptrdiff_t{look.rowStarts[y - corner.y]} - (corner.x + extent.first);
        auto* const pixels = static_cast<std::uint32_t*>(target.pixels) + y * (target.pitch / 4);
        int x = from;
#ifdef __SSE2__
        if (isWide) {
            const LayTwo layTwo(tint, look.isTinted, additive);
            for (; x + 2 <= to; x += 2) layTwo(pixels + x, look.texels.data() + shift + x);
        }
#endif
        for (; x < to; ++x) {
            const Lanes texel = Spread(look.texels[shift + x]);
            const std::uint32_t alpha = AlphaOf(texel, tint);
            if (alpha != 0) Lay(pixels[x], texel & keep, alpha, additive);
        }
    }
}

}  // namespace frelbix
