// The floor of one cell: plain, sand, a colour tile or the pogo path, with its warp hole, its fences and its marks.
#pragma once

#include <array>

#include "board/data_pos.h"
#include "board/tile_object_define.h"
#include "engine/component.h"
#include "platform/picture.h"

namespace frelbix {

class Sprite;

class TileObjectAttribute : public Component {
public:
    TileType tileType = TileType::Blank;
    TopLayerType topLayerType = TopLayerType::None;
    int tileIndex = 0;  // a warp's pair, or a step's number along the pogo path
    int x = 0;
    int y = 0;
    float createBlockVelocity = 0;  // on a drop point: the speed at which its next block starts
};

class TileObject final : public Component {
public:
    // The values of fenceType.
    static constexpr int kNoFence = 0;
    static constexpr int kBreakableFence = 1;
    static constexpr int kFixedFence = 2;

    static constexpr std::array<bool, kSideCount> kAllSides = {true, true, true, true, true, true};

    Ref<TileObjectAttribute> tileObjectAttribute;

    Ref<Node> IdleObj;
    Ref<Node> TopLayerObj;  // holds the warp hole
    Ref<Node> HintObject;
    Ref<Node> SpecialEffectObj;  // the aim and delete mark
    Ref<Node> FenceObject;
    std::array<Ref<Node>, kSideCount> HintObjs;
    std::array<Ref<Node>, kSideCount> fenceObjs;

    Picture tempPogoImage;  // the stretch of path under the cover
    bool isColorTile = false;
    bool isPaperTile = false;  // still covered, by sand or a colour
    bool isPogoTile = false;
    bool isDeleteColor = false;  // the next hit clears a colour tile, whatever its colour
    ColorType colorType = ColorType::None;
    std::array<bool, kSideCount> isFence{};
    std::array<int, kSideCount> fenceType{};
    int pogoBeforIDX = 0;  // 1 + the side through which the pogo path enters

    TileObjectAttribute& Attr() const { return *tileObjectAttribute; }
    DataPos Cell() const { return {Attr().x, Attr().y}; }
    TileType Type() const { return Attr().tileType; }

    // Builds the flags and views from the attributes, without fences.
    void SetTile();
    void SetFloorPicture(Picture picture);
    // `side` is the side of the path's first cell on which this start lies.
    void SetPogoStartTile(int side);

    // One hit by a block of that colour; `isClearTile` clears a colour tile of any colour.
    void SetSandTile(ColorType blockColor, bool isClearTile);

    // Puts up a fence of that type, with its picture.
    void SetFence(int side, int type);
    // Takes down, with effect and points, each breakable fence whose isFence has been cleared.
    void SetFenceTile();

    void HintObjectSetActive(bool isActive, const std::array<bool, kSideCount>& isLineOpen = kAllSides);
    // Hides the hint and the mark.
    void InitTile();

    // Each pair brings something forward, and puts it back.
    void SetTutorialTile();
    void initTutorialTile();
    void SetItemTile();
    void initItemTile();
    void SetDeleteTile();
    void InittDeleteTile();

protected:
    void OnCreate() override;
};

}  // namespace frelbix
