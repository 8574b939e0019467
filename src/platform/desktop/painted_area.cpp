#include "platform/desktop/painted_area.h"

#include "platform/desktop/plain_blit.h"
#include "platform/desktop/still_layers.h"

namespace frelbix {
namespace {

using Way = PaintedArea::Way;

void Draw(const PaintedArea::Layer& layer, SDL_Surface* screen, SDL_Renderer* renderer, const SDL_Rect& rows) {
    SDL_Rect part{};
    if (!SDL_IntersectRect(&layer.visible, &rows, &part)) return;
    if (layer.way == Way::Renderer) return layer.blit->Draw(renderer, part);
    if (renderer) SDL_RenderFlush(renderer);
    switch (layer.way) {
        case Way::Resample: return Resample(*layer.blit, layer.texture, *screen, part);
        case Way::Look: return DrawLook(*layer.look, *layer.blit, *screen, part);
        case Way::Plain: return LayPlain(*layer.blit, layer.texture, *screen, part);
        case Way::Copy: return CopyPlain(*layer.blit, layer.texture, *screen, part);
        case Way::Renderer: return;
    }
}

}  // namespace

// Smoothing a pixel reads four texels and blends them; laying one from a look, or from a plain picture, reads one.
int PaintedArea::CostOf(Way way) {
    return way == Way::Resample ? 6 : 1;
}

void DrawRows(const PaintedArea& painted, SDL_Surface* screen, StillLayers* stillLayers, SDL_Renderer* renderer,
              int top, int bottom) {
    const SDL_Rect rows{painted.area.x, top, painted.area.w, bottom - top};
    const auto flush = [renderer] {
        if (renderer) SDL_RenderFlush(renderer);
    };
    if (painted.isGiven) {
        flush();
        stillLayers->Give(rows);
    } else if (painted.ground) {
        const Blit ground{.target = rows, .color = *painted.ground, .blend = SDL_BLENDMODE_NONE};
        if (screen) {
            flush();
            CopyPlain(ground, {}, *screen, rows);
        } else {
            ground.Draw(renderer, rows);
        }
    }
    for (std::size_t i = 0; i <= painted.layers.size(); ++i) {
        if (painted.take == i) {
            flush();
            stillLayers->Take(rows);
        }
        if (i < painted.layers.size()) Draw(painted.layers[i], screen, renderer, rows);
    }
}

}  // namespace frelbix
