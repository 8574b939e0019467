#include "platform/desktop/drawings.h"

#include <SDL_image.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log.h"
#include "platform/resources.h"

namespace frelbix {
namespace {

// The words or numbers in an attribute of the root element.
template <typename Word = float>
std::vector<Word> RootAttribute(const std::string& svg, const std::string& name) {
    const std::size_t root = svg.find("<svg");
    const std::size_t attribute = svg.find(' ' + name + "=\"", root);
    if (attribute == svg.npos || attribute > svg.find('>', root)) return {};
    const std::size_t start = attribute + name.size() + 3;
    std::istringstream text(svg.substr(start, svg.find('"', start) - start));
    return {std::istream_iterator<Word>(text), {}};
}

std::string FillIn(std::string svg, const std::map<std::string, std::string>& palette) {
    for (std::size_t at = svg.find("{{"); at != svg.npos; at = svg.find("{{", at)) {
        const std::string key = svg.substr(at + 2, svg.find("}}", at) - at - 2);
        if (!palette.contains(key)) throw std::runtime_error("it needs a palette with \"" + key + '"');
        svg.replace(at, key.size() + 4, palette.at(key));
    }
    return svg;
}

// In the rasteriser's own byte order, which the texture cache takes as it is.
SurfacePtr RenderSvg(const std::string& svg, Vec2 size, float scale) {
    SDL_RWops* const stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // One side is enough, and the longer one gives the finer scale.
    const int longer = std::max(1, static_cast<int>(std::lround(std::max(size.x, size.y) * scale)));
    SurfacePtr drawn(size.x >= size.y ? IMG_LoadSizedSVG_RW(stream, longer, 0)
                                      : IMG_LoadSizedSVG_RW(stream, 0, longer));
    SDL_RWclose(stream);
    return drawn;
}

// Copies, without blending.
void Stretch(SDL_Surface& from, SDL_Rect source, SDL_Surface& to, SDL_Rect target) {
    if (SDL_RectEmpty(&source) || SDL_RectEmpty(&target)) return;
    if (source.w == target.w && source.h == target.h) {
        SDL_SetSurfaceBlendMode(&from, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(&from, &source, &to, &target);
    } else {
        SDL_SoftStretchLinear(&from, &source, &to, &target);
    }
}

// Leaves the pixels where they are, each row as long as it was, and only shows less of them.
SurfacePtr CutTo(SurfacePtr surface, PixelSize size) {
    surface->w = size.width;
    surface->h = size.height;
    SDL_SetClipRect(surface.get(), nullptr);
    return surface;
}

// Where the three bands along one axis begin and end.
std::array<int, 4> Bands(int length, int before, int after) {
    const int first = std::min(before, length);
    return {0, first, std::max(first, length - after), length};
}

void StretchMiddle(SDL_Surface& from, SDL_Surface& to, const std::array<float, 4>& slice, float scale) {
    const auto pixels = [&](int side) { return static_cast<int>(slice[side] * scale); };
    const auto fromX = Bands(from.w, pixels(0), pixels(2)), toX = Bands(to.w, pixels(0), pixels(2));
    const auto fromY = Bands(from.h, pixels(1), pixels(3)), toY = Bands(to.h, pixels(1), pixels(3));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return SDL_Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            Stretch(from, cell(fromX, fromY), to, cell(toX, toY));
        }
    }
}

}  // namespace

Drawings::Drawings(std::shared_ptr<const Resources> source, std::shared_ptr<const KeptRasters> kept)
    : resources(std::move(source)), kept(std::move(kept)) {
    try {
        nlohmann::json::parse(resources->Read("art/palettes.json").value_or("")).get_to(palettes);
    } catch (const nlohmann::json::exception& error) {
        Log::Error("[Art] Cannot read the palettes: {}", error.what());
    }
}

const Drawings::Drawing& Drawings::Find(Picture picture) {
    const auto [entry, isNew] = drawings.try_emplace(picture.Index());
    if (!isNew) return entry->second;
    try {
        entry->second = Load(picture.Name());
    } catch (const std::runtime_error& error) {
        Log::Error("[Art] Cannot draw \"{}\": {}", picture.Name(), error.what());
    }
    return entry->second;
}

std::future<ScannedSurface> Drawings::ForeseeAside(const std::string& name, Vec2 area, PixelSize pixels,
                                                   std::shared_ptr<const std::atomic<bool>> dropped) {
    if (!kept || !kept->IsOn()) return {};
    const Picture picture(name);
    auto found = drawings.find(picture.Index());
    if (found == drawings.end()) {
        try {
            found = drawings.emplace(picture.Index(), Load(name)).first;
        } catch (const std::runtime_error&) {
            return {};
        }
    }
    const Drawing& drawing = found->second;
    if (drawing.svg.empty() || !kept->Has(KeptRasters::KeyOf(drawing.svg, area, pixels), pixels)) return {};
    return workers.Start([drawing, area, pixels, kept = kept, dropped = std::move(dropped)] {
        return *dropped ? ScannedSurface{} : Scan(Render(drawing, area, pixels, kept.get()));
    });
}

Drawings::Drawing Drawings::Load(const std::string& name) const {
    const std::size_t at = name.find('@');
    const std::optional<std::string> file = resources->Read("art/" + name.substr(0, at) + ".svg");
    if (!file) throw std::runtime_error("there is no such drawing");
    const auto palette = at == name.npos ? palettes.end() : palettes.find(name.substr(at + 1));
    if (at != name.npos && palette == palettes.end()) throw std::runtime_error("there is no such palette");

    Drawing drawing{FillIn(*file, palette == palettes.end() ? Palette{} : palette->second)};
    const auto width = RootAttribute(drawing.svg, "width"), height = RootAttribute(drawing.svg, "height");
    if (width.size() != 1 || height.size() != 1) throw std::runtime_error("it has no width and height");
    drawing.size = {width[0], height[0]};
    if (const auto slice = RootAttribute(drawing.svg, "data-slice"); slice.size() == 4) {
        drawing.slice = {slice[0], slice[1], slice[2], slice[3]};
    }
    if (const auto beside = RootAttribute<std::string>(drawing.svg, "data-beside"); beside.size() == 2) {
        drawing.beside = Beside{beside[0], beside[1]};
    }
    return drawing;
}

SurfacePtr Drawings::Render(const Drawing& drawing, Vec2 area, PixelSize pixels, const KeptRasters* kept) {
    if (drawing.svg.empty()) return nullptr;
    if (!kept || !kept->IsOn()) return RenderAnew(drawing, area, pixels);
    const std::uint64_t key = KeptRasters::KeyOf(drawing.svg, area, pixels);
    if (SurfacePtr found = kept->Find(key, pixels)) return found;
    SurfacePtr drawn = RenderAnew(drawing, area, pixels);
    if (drawn) kept->Keep(key, *drawn);
    return drawn;
}

SurfacePtr Drawings::RenderAnew(const Drawing& drawing, Vec2 area, PixelSize pixels) {
    const Vec2 target(pixels.width, pixels.height);
    // It is drawn in its own proportions and then stretched; a long thin beam must not be drawn as a huge square.
    const Vec2 zoom = target / drawing.size;
    float scale = std::min(std::max(zoom.x, zoom.y), 2 * std::min(zoom.x, zoom.y));
    if (const auto& slice = drawing.slice) {
        // The corners keep their size, unless they would not fit.
        const Vec2 corners((*slice)[0] + (*slice)[2], (*slice)[1] + (*slice)[3]);
        scale = std::min({target.x / area.x, target.x / corners.x, target.y / corners.y});
    }
    SurfacePtr drawn = RenderSvg(drawing.svg, drawing.size, scale);
    if (!drawn) return nullptr;

    // A pixel of rounding is cut off rather than blurred away.
    const auto fitted = [](int have, int want) { return have == want + 1 ? want : have; };
    const PixelSize kept{fitted(drawn->w, pixels.width), fitted(drawn->h, pixels.height)};
    // Most pictures come out at their size or a pixel over, and are handed on as they are: one that fills the screen
    // is several MB, which a copy would hold twice.
    if (!drawing.slice && kept == pixels) return CutTo(std::move(drawn), kept);
    // Stretching keeps the byte order, so it needs no copy in another.
    SurfacePtr result(SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, drawn->format->format));
    if (!result) return nullptr;
    if (drawing.slice) {
        StretchMiddle(*drawn, *result, *drawing.slice, scale);
    } else {
        Stretch(*drawn, {0, 0, kept.width, kept.height}, *result, {0, 0, pixels.width, pixels.height});
    }
    return result;
}

}  // namespace frelbix
