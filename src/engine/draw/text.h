#pragma once

#include <string>

#include "engine/draw/graphic.h"
#include "engine/draw/text_layout.h"

namespace frelbix {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Text in its node's rectangle. It wraps, then shrinks, until it fits; on a node without a size it is laid out around
// the node's position instead. "<color=#rrggbb>...</color>" colours a stretch. Sizes are in the node's units, so on
// the board put it on a node scaled by 1 / kCanvasUnitsPerWorldUnit.
class Text : public Graphic {
public:
    explicit Text(std::string text = "", float fontSize = 32) : text(std::move(text)), fontSize(fontSize) {}

    std::string text;
    float fontSize;
    Font font = Font::Latin;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;
    bool wrap = true;
    bool evenLines = false;  // in spaced scripts too
    float outlineWidth = 0;
    Color outlineColor = kBlack;

    // The room that the text takes as it is laid out now, and the width of another text in the same type.
    Vec2 Extent() const { return Layout().Size(); }
    // The font size that the text shrank to, to fit.
    float ShownFontSize() const { return Layout().fontSize; }
    float WidthOf(std::string_view other) const;

    void Draw(const Appearance& appearance, DrawList& frame) const override;

private:
    const TextLayout& Layout() const;

    mutable TextRequest laidOutFor;
    mutable TextLayout layout;
};

}  // namespace frelbix
