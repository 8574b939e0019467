// One cell of an editor's board, or one item of a palette, drawn from its records. It is a widget, so it hears the
// pointer. It measures what a cell of the game does; scale its node to taste.
#pragma once

#include <optional>

#include "editor/common/record_pictures.h"
#include "engine/widgets/widget.h"

namespace frelbix {

class Image;
class Text;

class CellView : public Widget {
public:
    // From one visual column to the next, and from one cell of a column to the next.
    static constexpr Vec2 kPitch{76.6f, 93.8f};

    // The pictures, back to front. The numbers are children of the pictures that they belong to.
    Ref<Image> outline;  // shows where a board has no tile; none on a palette
    Ref<Image> floor, pathMark, piece, layer, warp, dropPoint;
    Ref<Text> pathNumber, ballNumber, warpNumber;

    // Numbers of 0 are not shown.
    void Show(const std::optional<TileDataObject>& tile, const std::optional<BlockDataObject>& block,
              PathSides sides = {});

    std::string_view Kind() const override { return "cell"; }

private:
    void ShowTile(const TileDataObject& tile, PathSides sides);
    void ShowBlock(const BlockDataObject& block);
};

}  // namespace frelbix
