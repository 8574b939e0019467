/*
 * Draws a cell's tile and block records by handing pictures to a fixed set of images. Show blanks
 * the six of them first, then ShowTile and ShowBlock fill those that the records need, so a view
 * can be shown again with other records. The numbers are not blanked with them: each counts on its
 * parent picture being hidden.
 */
#include "editor/common/cell_view.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/node.h"

namespace frelbix {
namespace {

// Blocks leave through the bottom of a warp's entrance, and come out at the top of its exit.
constexpr float kWarpOffset = 30;

void Put(Ref<Image> image, Picture picture) {
    image->picture = picture;
    image->node->SetActive(bool(picture));
}

void PutNumber(Ref<Text> label, int number) {
    label->text = number > 0 ? std::to_string(number) : "";
    label->node->SetActive(number > 0);
}

}  // namespace

void CellView::Show(const std::optional<TileDataObject>& tile, const std::optional<BlockDataObject>& block,
                    PathSides sides) {
    for (const Ref<Image>& image : {floor, pathMark, piece, layer, warp, dropPoint}) Put(image, {});
    if (outline) outline->node->SetActive(!tile);
    if (tile) ShowTile(*tile, sides);
    if (block) ShowBlock(*block);
}

void CellView::ShowTile(const TileDataObject& tile, PathSides sides) {
    const bool isPath = IsPogoPathTile(tile.tileType);
    Put(floor, FloorPicture(tile.tileType, sides));
    // FloorPicture gives a covered step its cover, so the path itself is drawn over it as if the
    // tile were a plain Pogo_Tile.
    if (isPath && IsCoveredTile(tile.tileType)) Put(pathMark, FloorPicture(TileType::Pogo_Tile, sides));
    PutNumber(pathNumber, isPath ? tile.tileIndex : 0);
    dropPoint->picture = "tile/drop_point";
    dropPoint->node->SetActive(tile.isDropStartPoint);

    const bool isEntrance = tile.topLayerType == TopLayerType::Warp_Start;
    if (!isEntrance && tile.topLayerType != TopLayerType::Warp_End) return;
    Put(warp, WarpPicture(tile.tileIndex));
    warp->node->SetLocalXY({0, isEntrance ? -kWarpOffset : kWarpOffset});
    PutNumber(warpNumber, tile.tileIndex);
}

void CellView::ShowBlock(const BlockDataObject& block) {
    Put(piece, PiecePicture(block));
    // BubbleFish_R and BubbleFish_L share one picture, so R is mirrored. The scale is also written
    // for other blocks, which undoes the mirroring of an earlier one.
    piece->node->localScale.x = block.obstacleType == ObstacleType::BubbleFish_R ? -1 : 1;
    PutNumber(ballNumber, block.obstacleType == ObstacleType::PocketBall ? block.modeIndex : 0);

    Put(layer, LayerPicture(block.obstacleLayerType));
    // A bunny sits on its grass; every other layer lies over its piece.
    piece->node->localPosition.z = layer->node->localPosition.z + (IsGrass(block.obstacleLayerType) ? -0.5f : 0.5f);
}

}  // namespace frelbix
