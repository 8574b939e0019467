#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/desktop/sdl.h"
#include "platform/desktop/texel_bounds.h"

namespace frelbix {

// The columns [first, end) of one row of a texture outside which every pixel is wholly transparent.
struct RowExtent {
    std::int16_t first = 0, end = 0;
};

// A texture's own pixels, which the software renderer hands out and keeps in place for as long as the texture lasts,
// or a raster's that has none. Read through this, rather than by locking the texture each time, they can be read on
// several threads at once.
struct TexturePixels {
    const std::uint32_t* pixels = nullptr;
    int stride = 0;  // in pixels
};

// One draw command, worked out down to a texture and whole pixels.
struct Blit {
    // Every pixel that it may touch.
    SDL_Rect Bounds() const;
    // Equal for two blits that draw the same.
    std::uint64_t Fingerprint() const;
    // Equal for two blits that draw the same but for their colour and place.
    std::uint64_t LookFingerprint() const;
    // Through the renderer; `visible` lies within the bounds.
    void Draw(SDL_Renderer* renderer, const SDL_Rect& visible) const;
    // Whether our own code can lay its texture on that surface's pixels, which are 32-bit ones with red in the middle.
    bool CanLayOn(const SDL_Surface& surface) const;
    // Turned, flipped, scaled or tinted: anything but the texture's pixels as they are.
    bool IsChanged() const;
    // An opaque copy, neither turned, scaled nor tinted, that is copied mirrored as its texture is read.
    bool IsMirroredCopy() const;

    // Whether it lays a picture rather than a solid rectangle.
    bool HasPicture() const { return texture || pixels.pixels; }

    SDL_Texture* texture = nullptr;  // null for a solid rectangle, or for a raster that keeps its own pixels
    // A raster's own pixels, where it has no texture: a screen that our own code lays pictures on needs none.
    TexturePixels pixels{};
    std::uint64_t textureSerial = 0;
    SDL_Rect source{};
    SDL_Rect target{};
    float angle = 0;  // degrees, clockwise, about the target's centre
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Rect clip{};
    // One for each row of the texture, or none if they are not known.
    std::span<const RowExtent> rows;
    // A copy of a backdrop beside the canvas that may be laid by reading its texture backwards, rather than from a
    // mirrored twin of it, which at a large window's size took as much memory as the backdrop itself.
    bool readsMirrored = false;

private:
    void DrawOwnPixels(SDL_Renderer* renderer, const SDL_Rect& visible) const;
};

// None unless it is a streaming texture of the software renderer. Only on the renderer's thread.
TexturePixels PixelsOf(SDL_Texture* texture);
// The blit's own pixels, else its texture's.
TexturePixels PixelsOf(const Blit& blit);

// Adds the rectangle to the others, joining those that overlap, so that none is drawn twice.
void AddDamage(std::vector<SDL_Rect>& damage, SDL_Rect rect);
// Cuts the rectangles to the screen and drops those wholly beyond it. A window's surface hands them to X as they are,
// and X refuses one that reaches past the window's edge by ending the program.
void ClipDamage(std::vector<SDL_Rect>& damage, PixelSize screen);

// Finds the parts of the screen that differ from one frame to the next.
class DamageTracker {
public:
    // Rectangles that do not overlap; none if the frame looks like the one before. A blit counts only where its
    // picture shows: the hint's sides are thin lines along a block's edge, each in a square as large as the block.
    // `sameAs`, where given, holds for each blit its place among those compared last that it equals, else any place
    // beyond them: its mark is then the one worked out for that.
    std::vector<SDL_Rect> Compare(const std::vector<Blit>& frame, std::span<const std::uint32_t> sameAs = {});
    // How far anything moved, in pixels, and how far any channel of a colour or alpha stepped, in 255ths.
    struct Step {
        int pixels = 0, colour = 0;
        bool operator==(const Step&) const = default;
    };
    // If the last frame compared changed nothing but colours and places, the longest step in each.
    std::optional<Step> LongestStep() const { return longestStep; }
    // Those of the blits compared last, in order.
    std::vector<std::uint64_t> Fingerprints() const;

    struct Mark {
        std::uint64_t fingerprint;
        std::uint64_t look;
        SDL_Point place;
        SDL_Color color;
        SDL_Rect bounds;  // where it shows
    };

private:
    std::vector<Mark> previous;
    std::optional<Step> longestStep;
    TexelBounds texels;
};

}  // namespace frelbix
