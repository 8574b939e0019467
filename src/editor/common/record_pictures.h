// The pictures by which the editors show cell records. Records come from stored levels, so any value gives a picture:
// one that the game does not know is crossed out.
#pragma once

#include "board/cell_records.h"
#include "platform/picture.h"

namespace frelbix {

// The sides through which the pogo path enters and leaves a cell.
struct PathSides {
    int from = 0;
    int to = 3;
};

// A covered step of the path shows its cover.
Picture FloorPicture(TileType type, PathSides sides = {});
// None for a cell of bare grass.
Picture PiecePicture(const BlockDataObject& block);
// None without a layer.
Picture LayerPicture(ObstacleLayerType layer);
Picture WarpPicture(int pair);
// A goal, or an entry of a drop table.
Picture KindPicture(const ObjectType& kind);

}  // namespace frelbix
