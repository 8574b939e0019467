#include "platform/desktop/blit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/desktop/damage_cover.h"
#include "platform/desktop/rect_tests.h"

namespace frelbix {
namespace {

using Mark = DamageTracker::Mark;

std::uint64_t Mix(std::uint64_t hash, int value) {
    return std::rotl((hash ^ static_cast<std::uint32_t>(value)) * 0xbf58476d1ce4e5b9, 29);
}

// The blit's fingerprint from its look's.
std::uint64_t FingerprintOf(const Blit& blit, std::uint64_t look) {
    std::uint64_t hash = look;
    for (const int value : {blit.target.x, blit.target.y, std::bit_cast<int>(blit.color)}) hash = Mix(hash, value);
    return hash;
}

// One mark that differs between the frames: of the frame before, or of this one, and its place in that frame.
struct Change {
    bool isCurrent;
    std::size_t index;
};

// Notes the marks that `other` lacks, and returns the places of the rest. The fingerprints alone are sorted: a mark is
// six times the size, and this runs in every frame that draws.
std::vector<std::size_t> Common(const std::vector<Mark>& marks, const std::vector<Mark>& other, bool isCurrent,
                                std::vector<Change>& changed) {
    std::vector<std::uint64_t> others;
    others.reserve(other.size());
    for (const Mark& mark : other) others.push_back(mark.fingerprint);
    std::ranges::sort(others);
    std::vector<std::size_t> common;
    common.reserve(marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (std::ranges::binary_search(others, marks[i].fingerprint)) {
            common.push_back(i);
        } else {
            changed.push_back({isCurrent, i});
        }
    }
    return common;
}

// The marks of each frame that the other lacks, and those that changed their place in the order: a mark of one frame
// is found in the other by its fingerprint alone, wherever it lies.
std::vector<Change> ChangedBetween(const std::vector<Mark>& previous, const std::vector<Mark>& current) {
    std::vector<Change> changed;
    const std::vector<std::size_t> before = Common(previous, current, false, changed);
    const std::vector<std::size_t> after = Common(current, previous, true, changed);
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && previous[before[i]].fingerprint == current[after[i]].fingerprint) {
            continue;
        }
        if (i < before.size()) changed.push_back({false, before[i]});
        if (i < after.size()) changed.push_back({true, after[i]});
    }
    return changed;
}

// Past this many, sorting every fingerprint costs less than looking for each of them.
constexpr std::size_t kMostChangedInPlace = 32;

bool HasAny(const std::vector<Mark>& marks, const std::vector<std::uint64_t>& sortedFingerprints) {
    return std::ranges::any_of(
        marks, [&](const Mark& mark) { return std::ranges::binary_search(sortedFingerprints, mark.fingerprint); });
}

// What `ChangedBetween` gives, without sorting either frame's fingerprints, where they differ only at a few places of
// two lists of one length and no mark that differs is found anywhere in the other frame: as a waiting board's, whose
// hint retints a few blits among hundreds that stay. None where that does not hold.
std::optional<std::vector<Change>> ChangedInPlace(const std::vector<Mark>& previous, const std::vector<Mark>& current) {
    if (previous.size() != current.size()) return std::nullopt;
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < previous.size(); ++i) {
        if (previous[i].fingerprint == current[i].fingerprint) continue;
        if (places.size() == kMostChangedInPlace) return std::nullopt;
        places.push_back(i);
    }
    std::vector<std::uint64_t> gone, come;
    for (const std::size_t i : places) {
        gone.push_back(previous[i].fingerprint);
        come.push_back(current[i].fingerprint);
    }
    std::ranges::sort(gone);
    std::ranges::sort(come);
    if (HasAny(current, gone) || HasAny(previous, come)) return std::nullopt;
    std::vector<Change> changed;
    changed.reserve(2 * places.size());
    for (const std::size_t i : places) changed.push_back({false, i});
    for (const std::size_t i : places) changed.push_back({true, i});
    return changed;
}

// Which marks of each frame changed, and of those which lie wholly under a blit laid later that both frames have in
// the same place of their order: whatever they draw there, it does not show.
struct Hiding {
    std::vector<bool> isChanged[2], isHidden[2];
};

// The blits that both frames have, in the order of each: the k-th unchanged mark of one frame is the k-th of the other.
// Only a few of them cover anything, a backdrop or a popup's panel, and their covers are worked out only where a change
// lies within where they show, since few frames change anything.
class Covers {
public:
    // Room for every blit that a change may look at, since a busy frame's hundreds of blocks may each cover something.
    Covers(const std::vector<Blit>& frame, const std::vector<Mark>& marks, TexelBounds& texels, std::size_t most)
        : frame(frame), marks(marks), texels(texels) {
        for (std::vector<std::size_t>& order : places) order.reserve(most);
        shown.reserve(most);
        covers.reserve(most);
    }

    // One that cannot cover anything is left out, so that a change looks only among those that may.
    void Add(std::size_t before, std::size_t now) {
        if (!MayCover(frame[now])) return;
        places[0].push_back(before);
        places[1].push_back(now);
        shown.push_back(marks[now].bounds);
        covers.emplace_back();
    }

    // Whether one of them laid after the `index`th mark of that frame hides the rectangle.
    bool Hide(bool isCurrent, std::size_t index, const SDL_Rect& rect) {
        // Nothing hides an empty one.
        if (SDL_RectEmpty(&rect)) return false;
        const std::vector<std::size_t>& order = places[isCurrent];
        const auto later = std::ranges::upper_bound(order, index) - order.begin();
        for (auto k = static_cast<std::size_t>(later); k < order.size(); ++k) {
            if (!LiesWithin(rect, shown[k])) continue;
            if (!covers[k]) covers[k] = texels.Cover(frame[places[1][k]]);
            if (covers[k]->Hides(rect)) return true;
        }
        return false;
    }

private:
    const std::vector<Blit>& frame;
    const std::vector<Mark>& marks;
    TexelBounds& texels;
    std::vector<std::size_t> places[2];
    // Where each shows anything, which its opaque texels lie within, already worked out for its mark.
    std::vector<SDL_Rect> shown;
    std::vector<std::optional<OpaqueCover>> covers;
};

Hiding HidingOf(const std::vector<Mark>& previous, const std::vector<Mark>& current, const std::vector<Change>& changed,
                const std::vector<Blit>& frame, TexelBounds& texels) {
    const std::vector<Mark>* const marks[2] = {&previous, &current};
    Hiding hiding;
    for (const int side : {0, 1}) {
        hiding.isChanged[side].assign(marks[side]->size(), false);
        hiding.isHidden[side].assign(marks[side]->size(), false);
    }
    if (changed.empty()) return hiding;
    std::size_t firstChanged = std::min(previous.size(), current.size());
    for (const Change& change : changed) {
        hiding.isChanged[change.isCurrent][change.index] = true;
        firstChanged = std::min(firstChanged, change.index);
    }
    // A change looks only at those laid after it, and up to the first change both frames hold the same blits at the
    // same places, so none before it is ever looked at.
    Covers covers(frame, current, texels, frame.size() - std::min(firstChanged, frame.size()));
    for (std::size_t before = firstChanged, now = firstChanged;; ++before, ++now) {
        while (before < previous.size() && hiding.isChanged[0][before]) ++before;
        while (now < current.size() && hiding.isChanged[1][now]) ++now;
        if (before == previous.size() || now == current.size()) break;
        covers.Add(before, now);
    }
    for (const Change& change : changed) {
        const SDL_Rect& rect = (*marks[change.isCurrent])[change.index].bounds;
        hiding.isHidden[change.isCurrent][change.index] = covers.Hide(change.isCurrent, change.index, rect);
    }
    return hiding;
}

int ColourStep(SDL_Color a, SDL_Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// Compares the frames blit by blit, but for those hidden in both, which show no step however far they go.
std::optional<DamageTracker::Step> StepBetween(const std::vector<Mark>& before, const std::vector<Mark>& after,
                                               const Hiding& hiding) {
    if (before.size() != after.size()) return std::nullopt;
    DamageTracker::Step longest;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (hiding.isHidden[0][i] && hiding.isHidden[1][i]) continue;
        if (before[i].look != after[i].look) return std::nullopt;
        const int step =
            std::max(std::abs(before[i].place.x - after[i].place.x), std::abs(before[i].place.y - after[i].place.y));
        longest = {std::max(longest.pixels, step),
                   std::max(longest.colour, ColourStep(before[i].color, after[i].color))};
    }
    return longest;
}

}  // namespace

bool Blit::CanLayOn(const SDL_Surface& surface) const {
    const Uint32 format = surface.format->format;
    return HasPicture() && (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888);
}

bool Blit::IsChanged() const {
    return angle != 0 || flip != SDL_FLIP_NONE || source.w != target.w || source.h != target.h ||
           (color.r & color.g & color.b & color.a) != 255;
}

bool Blit::IsMirroredCopy() const {
    return readsMirrored && blend == SDL_BLENDMODE_NONE && angle == 0 && source.w == target.w && source.h == target.h &&
           (color.r & color.g & color.b & color.a) == 255;
}

// A raster keeps its own pixels only where our own code lays every picture, so this is not met in a frame; were it met,
// the picture would still be drawn, through a texture made for the once.
void Blit::DrawOwnPixels(SDL_Renderer* renderer, const SDL_Rect& visible) const {
    // The surface only reads the pixels: it neither changes nor frees them.
    auto* const first = const_cast<std::uint32_t*>(pixels.pixels + source.y * pixels.stride + source.x);
    const SurfacePtr shown(
        SDL_CreateRGBSurfaceWithFormatFrom(first, source.w, source.h, 32, pixels.stride * 4, SDL_PIXELFORMAT_ARGB8888));
    const TexturePtr made(shown ? SDL_CreateTextureFromSurface(renderer, shown.get()) : nullptr);
    if (!made) return;
    SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
    Blit once = *this;
    once.texture = made.get();
    once.source = {0, 0, source.w, source.h};
    once.Draw(renderer, visible);
}

TexturePixels PixelsOf(const Blit& blit) {
    return blit.pixels.pixels ? blit.pixels : PixelsOf(blit.texture);
}

TexturePixels PixelsOf(SDL_Texture* texture) {
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return {};
    SDL_UnlockTexture(texture);
    return {static_cast<const std::uint32_t*>(pixels), pitch / 4};
}

void AddDamage(std::vector<SDL_Rect>& damage, SDL_Rect rect) {
    if (SDL_RectEmpty(&rect)) return;
    for (std::size_t i = 0; i < damage.size();) {
        if (!SDL_HasIntersection(&damage[i], &rect)) {
            ++i;
            continue;
        }
        // The grown rectangle may now touch one that was already passed.
        SDL_UnionRect(&damage[i], &rect, &rect);
        damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
    damage.push_back(rect);
}

void ClipDamage(std::vector<SDL_Rect>& damage, PixelSize screen) {
    const SDL_Rect whole{0, 0, screen.width, screen.height};
    std::erase_if(damage, [&](SDL_Rect& rect) { return !SDL_IntersectRect(&rect, &whole, &rect); });
}

SDL_Rect Blit::Bounds() const {
    // A turned blit's margin would otherwise give a picture shrunk below a pixel an area to draw in.
    if (SDL_RectEmpty(&target)) return {};
    SDL_Rect bounds = target;
    if (angle != 0) {
        constexpr int kRoundingMargin = 3;
        const float sine = std::abs(std::sin(glm::radians(angle))), cosine = std::abs(std::cos(glm::radians(angle)));
        bounds.w = static_cast<int>(float(target.w) * cosine + float(target.h) * sine) + 2 * kRoundingMargin;
        bounds.h = static_cast<int>(float(target.w) * sine + float(target.h) * cosine) + 2 * kRoundingMargin;
        bounds.x += (target.w - bounds.w) / 2;
        bounds.y += (target.h - bounds.h) / 2;
    }
    return Intersection(bounds, clip);
}

std::uint64_t Blit::Fingerprint() const {
    return FingerprintOf(*this, LookFingerprint());
}

std::uint64_t Blit::LookFingerprint() const {
    std::uint64_t hash = textureSerial * 0x9e3779b97f4a7c15;
    for (const int value : {source.w, target.w, target.h, clip.x, clip.y, clip.w, clip.h, std::bit_cast<int>(angle),
                            int(flip), int(blend)}) {
        hash = Mix(hash, value);
    }
    return hash;
}

void Blit::Draw(SDL_Renderer* renderer, const SDL_Rect& visible) const {
    SDL_RenderSetClipRect(renderer, &visible);
    if (!texture && pixels.pixels) return DrawOwnPixels(renderer, visible);
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer, &target);
        return;
    }
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyEx(renderer, texture, &source, &target, angle, nullptr, flip);
}

std::vector<std::uint64_t> DamageTracker::Fingerprints() const {
    std::vector<std::uint64_t> fingerprints;
    fingerprints.reserve(previous.size());
    for (const Mark& mark : previous) fingerprints.push_back(mark.fingerprint);
    return fingerprints;
}

std::vector<SDL_Rect> DamageTracker::Compare(const std::vector<Blit>& frame, std::span<const std::uint32_t> sameAs) {
    texels.BeginFrame();
    std::vector<Mark> current;
    current.reserve(frame.size());
    for (std::size_t i = 0; i < frame.size(); ++i) {
        if (i < sameAs.size() && sameAs[i] < previous.size()) {
            current.push_back(previous[sameAs[i]]);
            continue;
        }
        const Blit& blit = frame[i];
        const std::uint64_t look = blit.LookFingerprint();
        current.push_back(
            {FingerprintOf(blit, look), look, {blit.target.x, blit.target.y}, blit.color, texels.Shown(blit)});
    }
    std::optional<std::vector<Change>> changed = ChangedInPlace(previous, current);
    if (!changed) changed = ChangedBetween(previous, current);
    const Hiding hiding = HidingOf(previous, current, *changed, frame, texels);
    longestStep = StepBetween(previous, current, hiding);
    std::vector<SDL_Rect> shown;
    shown.reserve(changed->size());
    for (const auto& [isCurrent, index] : *changed) {
        if (!hiding.isHidden[isCurrent][index]) shown.push_back((isCurrent ? current : previous)[index].bounds);
    }
    previous = std::move(current);
    return CoverOf(std::move(shown));
}

}  // namespace frelbix
