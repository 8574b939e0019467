#pragma once

#include <cstdint>
#include <vector>

#include "platform/desktop/sdl.h"

namespace frelbix {

// One draw command, worked out down to a texture and whole pixels.
struct Blit {
    // Every pixel that it may touch.
    SDL_Rect Bounds() const;
    // Equal for two blits that draw the same.
    std::uint64_t Fingerprint() const;
    // Through the renderer; `visible` lies within the bounds.
    void Draw(SDL_Renderer* renderer, const SDL_Rect& visible) const;

    SDL_Texture* texture = nullptr;  // null for a solid rectangle
    std::uint64_t textureSerial = 0;
    SDL_Rect source{};
    SDL_Rect target{};
    float angle = 0;  // degrees, clockwise, about the target's centre
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Rect clip{};
};

// Finds the parts of the screen that differ from one frame to the next.
class DamageTracker {
public:
    // Rectangles that do not overlap; none if the frame looks like the one before.
    std::vector<SDL_Rect> Compare(const std::vector<Blit>& frame);

    struct Mark {
        std::uint64_t fingerprint;
        SDL_Rect bounds;
    };

private:
    std::vector<Mark> previous;
};

}  // namespace frelbix
