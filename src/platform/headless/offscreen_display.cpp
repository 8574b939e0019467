/*
 * Paints frames with a software renderer onto a surface in memory, which can then be saved or
 * probed pixel by pixel. Present builds the surface, renderer and painter on the first frame and
 * again when the pixel size changes, so SavePng and PixelAt need a Present before them.
 */
#include "platform/headless/offscreen_display.h"

#include <SDL_image.h>

#include <cmath>

#include "platform/desktop/drawings.h"
#include "platform/desktop/font_book.h"
#include "platform/desktop/painter.h"

namespace frelbix {

// The order of the members matters: they are destroyed from the last up, so the painter goes
// before the renderer, surface, fonts and drawings it was given.
struct OffscreenDisplay::Insides {
    Drawings drawings;
    bool sharp;
    FontBook fonts;
    SurfacePtr surface;
    RendererPtr renderer;
    std::optional<Painter> painter;
};

OffscreenDisplay::OffscreenDisplay(std::shared_ptr<const Resources> resources, bool sharp)
    : insides(new Insides{Drawings(std::move(resources)), sharp}) {}

OffscreenDisplay::~OffscreenDisplay() = default;

Vec2 OffscreenDisplay::PictureSize(Picture picture) {
    return insides->drawings.SizeOf(picture);
}

float OffscreenDisplay::TextWidth(std::string_view text, Font font, float size) {
    return insides->fonts.Width(text, font, size);
}

bool OffscreenDisplay::HasGlyph(char32_t character) {
    return insides->fonts.Has(character);
}

void OffscreenDisplay::Present(const DrawList& frame, Vec2 canvasSize) {
    auto& [drawings, sharp, fonts, surface, renderer, painter] = *insides;
    const PixelSize size{static_cast<int>(std::lround(canvasSize.x * pixelsPerUnit)),
                         static_cast<int>(std::lround(canvasSize.y * pixelsPerUnit))};
    if (!surface || PixelSize{surface->w, surface->h} != size) {
        // Torn down in the reverse of the order they are built in, since the painter holds
        // pointers to both others.
        painter.reset();
        renderer.reset();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        painter.emplace(Painter::Target{renderer.get(), surface.get(), sharp}, drawings, fonts);
    }
    painter->Paint(frame, canvasSize);
}

void OffscreenDisplay::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(insides->surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
}

bool OffscreenDisplay::IsPictureComplete() const {
    return insides->painter && insides->painter->IsComplete();
}

// Moves the origin from the centre to the top left and flips y. On an 800 by 600 surface at one
// pixel to a unit, (0, 0) reads pixel (400, 300), and x = 400 is clamped to column 799. The scale
// must still be the one the frame was presented with.
Color OffscreenDisplay::PixelAt(Vec2 onCanvas) const {
    const SDL_Surface& surface = *insides->surface;
    const Vec2 pixel = onCanvas * pixelsPerUnit;
    const int x = std::clamp(surface.w / 2 + static_cast<int>(pixel.x), 0, surface.w - 1);
    const int y = std::clamp(surface.h / 2 - static_cast<int>(pixel.y), 0, surface.h - 1);
    return Color::Hex(static_cast<const std::uint32_t*>(surface.pixels)[y * surface.w + x]);
}

}  // namespace frelbix
