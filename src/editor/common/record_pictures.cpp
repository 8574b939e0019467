/*
 * Chooses the picture for each kind of cell record. PiecePicture deals with plain and special
 * blocks and passes the rest to ObstaclePicture, which KindPicture also uses directly. Indexes are
 * clamped and unmatched types fall through to a default, so odd stored values need no check by the
 * caller.
 */
#include "editor/common/record_pictures.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/image_manager.h"

namespace frelbix {
namespace {

constexpr char kUnknown[] = "icon/cross";
constexpr int kBombSteps = 4;

// In a list of five, index 7 gives the last picture and -1 the first. The list must not be empty,
// or the bounds of the clamp would cross.
Picture Nearest(const PictureList& pictures, int index) {
    return pictures[std::clamp(index, 0, pictures.Size() - 1)];
}

Picture ObstaclePicture(ObstacleType type, ColorType color, int modeIndex) {
    using enum HexaObjectDefine::ObstacleType;
    switch (type) {
        case Lego: return Nearest(ImageManager::Instance()->LegoBlock, modeIndex);
        case TopSpin: return Nearest(ImageManager::Instance()->SpinBlock, modeIndex);
        case Bomb:
            // The pictures count against modeIndex: 4 gives bomb_1 and 1 gives bomb_4. Values
            // outside 1 to 4 are clamped first, so 0 also gives bomb_4.
            return InColor(fmt::format("obstacle/bomb_{}", kBombSteps + 1 - std::clamp(modeIndex, 1, kBombSteps)),
                           color);
        case PocketBall: return InColor("obstacle/ball", color);
        case RandomBox: return InColor("obstacle/random_box", color);
        case Pierrot: return "obstacle/jack_closed";
        case PogoStick_Start: return "obstacle/pogo";
        case PogoStick_End: return "obstacle/pogo_goal";
        case Tick: return "goal/rope";
        case Pack: return "obstacle/slime_bear";
        case Cushion: return "obstacle/cushion";
        case Bubble: return "goal/bubble";
        case TopSpin_1: return "obstacle/top_spinning";
        case Bunny: return "obstacle/bunny";
        case BubbleFish_R:
        case BubbleFish_L: return "obstacle/fish_idle";
        case BubbleFish_Sleep: return "obstacle/fish_asleep";
        default: return kUnknown;
    }
}

}  // namespace

Picture FloorPicture(TileType type, PathSides sides) {
    if (IsColorTile(type)) return InColor("tile/colour", TileColor(type));
    if (IsSandTile(type)) return fmt::format("tile/sand_{}", SandLayers(type));
    // A path cannot leave by the side it came in, so equal sides are read as a straight run
    // towards `to`.
    if (sides.from == sides.to) sides.from = OppositeSide(sides.to);
    switch (type) {
        case TileType::Tile_Normal: return "tile/bed";
        case TileType::Pogo_Tile_Start: return fmt::format("tile/pogo_start_{}", sides.to);
        case TileType::Pogo_Tile_End: return "tile/pogo_end";
        case TileType::Pogo_Tile:
            // A stretch looks the same in both directions, so the smaller side comes first: 3 to 0
            // and 0 to 3 both give pogo_path_03.
            return fmt::format("tile/pogo_path_{}{}", std::min(sides.from, sides.to), std::max(sides.from, sides.to));
        default: return "tile/delete";
    }
}

Picture PiecePicture(const BlockDataObject& block) {
    if (block.blockType == BlockType::Normal) return InColor("block/plain", block.colorType);
    if (IsSpecial(block.blockType)) return ImageManager::Instance()->SpecialPicture(block.blockType, block.colorType);
    // Without this, bare grass would reach the default of ObstaclePicture and be crossed out.
    if (block.obstacleType == ObstacleType::None && IsGrass(block.obstacleLayerType)) return {};
    return ObstaclePicture(block.obstacleType, block.colorType, block.modeIndex);
}

Picture LayerPicture(ObstacleLayerType layer) {
    if (IsUnlayered(layer)) return {};
    // Any rope other than Tick_1 gets the second picture.
    if (IsRope(layer)) return layer == ObstacleLayerType::Tick_1 ? "layer/rope_1" : "layer/rope_2";
    if (IsSlime(layer)) return fmt::format("layer/slime_{}", SlimeLevel(layer));
    if (IsGrass(layer)) return fmt::format("layer/grass_{}", GrassLevel(layer));
    return layer == ObstacleLayerType::Bubble ? "layer/bubble" : kUnknown;
}

Picture WarpPicture(int pair) {
    const PictureList& pictures = ImageManager::Instance()->WarpHole;
    // Pair numbers wrap round: with five pictures, pair 7 gets the one at index 2. A negative pair
    // leaves a remainder of zero or less, which Nearest raises to 0.
    return Nearest(pictures, pair % pictures.Size());
}

Picture KindPicture(const ObjectType& kind) {
    // An obstacle takes precedence over the block type. A kind has no modeIndex, so 0 is passed:
    // Lego and TopSpin show their first picture, and Bomb shows bomb_4.
    if (kind.obstacleType != ObstacleType::None) return ObstaclePicture(kind.obstacleType, kind.colorType, 0);
    return PiecePicture({kind.blockType, kind.colorType, kind.obstacleType});
}

}  // namespace frelbix
