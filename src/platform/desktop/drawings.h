// The SVG files under "art/", with their palettes filled in; assets/art/README.md describes them.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop/kept_rasters.h"
#include "platform/desktop/raster_workers.h"
#include "platform/desktop/sdl.h"
#include "platform/geometry.h"
#include "platform/picture.h"

namespace frelbix {

class Resources;

class Drawings {
public:
    // With kept rasters, a picture drawn on an earlier launch is read back rather than rasterised again.
    explicit Drawings(std::shared_ptr<const Resources> resources, std::shared_ptr<const KeptRasters> kept = nullptr);

    // Zero for a picture that cannot be read, which is logged once.
    Vec2 SizeOf(Picture picture) { return Find(picture).size; }

    // The scenery that runs on from a backdrop in the window's room on its left and on its right, as its drawing's
    // "data-beside" names them: each as tall as the backdrop, and meeting its edge.
    struct Beside {
        Picture left, right;
    };
    std::optional<Beside> BesideOf(Picture picture) { return Find(picture).beside; }

    // The picture as it looks when it covers `area` canvas units, in that many pixels, with 8 bits to a channel in
    // the rasteriser's byte order. Null if it cannot be read.
    SurfacePtr Rasterise(Picture picture, Vec2 area, PixelSize pixels) {
        return Render(Find(picture), area, pixels, kept.get());
    }
    // The same on another thread, which shares nothing with this one, and scanned there.
    std::future<ScannedSurface> RasteriseAside(Picture picture, Vec2 area, PixelSize pixels) {
        return workers.Start([drawing = Find(picture), area, pixels, kept = kept] {
            return Scan(Render(drawing, area, pixels, kept.get()));
        });
    }
    // The same, made on whichever thread is free, side by side with others, while the caller waits. The job reads the
    // drawing where these drawings keep it, so it must not outlive them.
    std::function<ScannedSurface()> RasteriseWithin(Picture picture, Vec2 area, PixelSize pixels) {
        return [&drawing = Find(picture), area, pixels, kept = kept.get()] {
            return Scan(Render(drawing, area, pixels, kept));
        };
    }
    // The same for a picture that a screen may ask for soon, read back from the kept rasters: none unless it is kept
    // there, since rasterising it anew could be for nothing. It makes nothing once `dropped` is set, and a name that
    // names no drawing is not logged, as an earlier launch may have shown one that this one lacks.
    std::future<ScannedSurface> ForeseeAside(const std::string& name, Vec2 area, PixelSize pixels,
                                             std::shared_ptr<const std::atomic<bool>> dropped);
    // What an earlier launch's first screens showed in a window of this size, and what this one's did.
    std::vector<KeptRasters::Shown> ShownBefore(PixelSize window, PixelSize canvas) const {
        return kept ? kept->ShownBefore(window, canvas) : std::vector<KeptRasters::Shown>{};
    }
    void KeepShown(PixelSize window, PixelSize canvas, const std::vector<KeptRasters::Shown>& shown) const {
        if (kept) kept->KeepShown(window, canvas, shown);
    }

private:
    struct Drawing {
        std::string svg;
        Vec2 size{0};
        std::optional<std::array<float, 4>> slice;  // left, top, right, bottom
        std::optional<Beside> beside;
    };
    using Palette = std::map<std::string, std::string>;

    static SurfacePtr Render(const Drawing& drawing, Vec2 area, PixelSize pixels, const KeptRasters* kept);
    static SurfacePtr RenderAnew(const Drawing& drawing, Vec2 area, PixelSize pixels);
    const Drawing& Find(Picture picture);
    Drawing Load(const std::string& name) const;

    std::shared_ptr<const Resources> resources;
    std::map<std::string, Palette> palettes;
    std::unordered_map<std::uint32_t, Drawing> drawings;
    std::shared_ptr<const KeptRasters> kept;
    RasterWorkers workers;
};

}  // namespace frelbix
