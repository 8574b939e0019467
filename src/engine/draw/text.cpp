/*
 * Places laid-out text in its node's rectangle and pushes one draw command for each run of one
 * colour. Drawing and measuring both go through Layout, which keeps the last result.
 */
#include "engine/draw/text.h"

#include "engine/node.h"
#include "engine/scene.h"
#include "platform/platform.h"

namespace frelbix {
namespace {

// Both alignments list start, middle and end, in that order.
template <class Alignment>
float ShareOfSlack(Alignment alignment) {
    // Gives 0, 0.5 or 1 for the three values, so reordering either enumeration would move text.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

float Text::WidthOf(std::string_view other) const {
    return ThePlatform().display->TextWidth(other, font, Layout().fontSize);
}

const TextLayout& Text::Layout() const {
    TextRequest request{text, font, fontSize, lineSpacing, wrap, node->size, evenLines};
    // The request holds everything that the layout is made from, so a changed field is noticed
    // here without any call to invalidate.
    if (request != laidOutFor) {
        layout = LayOutText(request, *ThePlatform().display);
        laidOutFor = std::move(request);
    }
    return layout;
}

void Text::Draw(const Appearance& appearance, DrawList& frame) const {
    const TextLayout& set = Layout();
    const Rect box = node->LocalRect();
    // Shrunken text gets a proportionally thinner outline.
    const float outline = outlineWidth * set.fontSize / fontSize;
    float y = box.max.y - (box.Size().y - set.Size().y) * ShareOfSlack(verticalAlign) - set.fontSize / 2;
    for (const TextLayout::Line& line : set.lines) {
        const float left = box.min.x + (box.Size().x - line.width) * ShareOfSlack(align);
        for (const TextLayout::Run& run : line.runs) {
            // A tag replaces the text's colour but not its fading: the alphas multiply.
            const Color ink = run.color ? run.color->WithAlpha(run.color->a * color.a) : color;
            const TextShape shape{run.text, {left + run.x, y}, font, set.fontSize, outline, outlineColor};
            frame.push_back({shape, appearance.placement, ink * appearance.tint, appearance.clip});
        }
        y -= set.lineHeight;
    }
}

}  // namespace frelbix
