// What the engine asks of the screen. A frame is a flat list of commands, back to front, in canvas units (origin in
// the centre, y up). Commands compare by value, which lets a display redraw only what changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/picture.h"

namespace frelbix {

// The face to try first, one for each script. A glyph that it lacks is taken from another face. Chinese, Japanese
// and Korean share their characters but not their shapes, so each has its own.
enum class Font { Latin, Cyrillic, Japanese, Korean, Chinese };
inline constexpr int kFontCount = 5;

// Stretched over `area`, or nine-sliced if its drawing has a "data-slice". Without a picture, a solid rectangle.
struct PictureShape {
    Picture picture;
    Rect area;
    float fill = 1;  // the share that is shown, from the left
    bool additive = false;
    bool fillsWindow = false;  // also shown in the window's room beside the canvas

    bool operator==(const PictureShape&) const = default;
};

// One line in one colour. `origin` is its left end, half-way up the capital letters.
struct TextShape {
    std::string text;
    Vec2 origin{0};
    Font font = Font::Latin;
    float size = 0;  // the height of the em
    float outlineWidth = 0;
    Color outlineColor = kBlack;

    bool operator==(const TextShape&) const = default;
};

struct DrawCommand {
    std::variant<PictureShape, TextShape> shape;
    Placement placement;  // from the shape's own units to the canvas
    Color color;
    std::optional<Rect> clip;

    bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

// The window's name while it shows the game rather than an editor.
inline constexpr char kGameTitle[] = "Frelbix";

class Display {
public:
    virtual ~Display() = default;

    // The size that the drawing declares. An unknown picture is logged as an error, once, and has no size.
    virtual Vec2 PictureSize(Picture picture) = 0;
    virtual float TextWidth(std::string_view text, Font font, float size) = 0;
    virtual void Present(const DrawList& frame, Vec2 canvasSize) = 0;

    virtual void KeepAwake() = 0;
    // The face that the screens to come are written in, which a display may open while nothing waits for it.
    virtual void PrepareFont(Font /*font*/) {}
    // What the desktop calls the window among its others.
    virtual void SetTitle(std::string_view title) = 0;
};

}  // namespace frelbix
