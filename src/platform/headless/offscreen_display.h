#pragma once

#include <filesystem>
#include <memory>

#include "platform/display.h"

namespace frelbix {

class Resources;

// The real renderer, drawing into memory, by default at one pixel to a canvas unit. It needs no screen.
class OffscreenDisplay : public Display {
public:
    // `sharp` draws every frame as if it had been standing still; without it, frames cost what they do in a window.
    explicit OffscreenDisplay(std::shared_ptr<const Resources> resources, bool sharp = true);
    ~OffscreenDisplay() override;

    Vec2 PictureSize(Picture picture) override;
    float TextWidth(std::string_view text, Font font, float size) override;
    void Present(const DrawList& frame, Vec2 canvasSize) override;
    void KeepAwake() override {}
    void SetTitle(std::string_view shown) override { title = shown; }
    const std::string& Title() const { return title; }

    // As a window of another size draws; the next frame is drawn whole.
    void SetPixelsPerUnit(float pixels) { pixelsPerUnit = pixels; }

    // These two look at the frame that was presented last. Saving throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    Color PixelAt(Vec2 onCanvas) const;
    // Whether that frame showed everything, as a window's frame log tells it.
    bool IsPictureComplete() const;

    bool HasGlyph(char32_t character);

private:
    struct Insides;
    std::unique_ptr<Insides> insides;
    float pixelsPerUnit = 1;
    std::string title;
};

}  // namespace frelbix
