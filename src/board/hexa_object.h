// One block on the board: a pooled object with its attributes, its mover, its views and, for an obstacle, that
// obstacle's component beside it. A block never acts by itself, but for the timers that its operations start.
#pragma once

#include <array>
#include <string>

#include "board/block_list.h"
#include "board/hexa_object_attribute.h"
#include "engine/component.h"
#include "platform/picture.h"

namespace frelbix {

class HexaObjectMoveController;
class Sprite;
class Text;
class TileObject;

class HexaObject final : public Component {
public:
    // How long a hit or a spawn guards a block or an obstacle against further hits.
    static constexpr float kHitGuardSeconds = 0.5f;

    Ref<HexaObjectAttribute> hexaObjectAttribute;
    Ref<HexaObjectMoveController> hexaObjectMoveController;

    // Views. Every template has IdleObj, and those that fall have DropAnimationObj; any other may be none.
    Ref<Node> IdleObj;
    Ref<Node> DropAnimationObj;
    Ref<Node> ReadyAnimationObj;
    Ref<Node> ReaduParticleObj;
    Ref<Node> LayerObject;
    Ref<Node> BubbleDropObj;
    Ref<Sprite> BubbleBlockImg;
    Ref<Sprite> objImg;
    Ref<Sprite> readyObjImg;
    Ref<Sprite> LayerImg;

    ColorType deletColorType = ColorType::None;  // the colour that its clearing hands to the tile below
    bool isDeleteColorTile = false;              // its clearing takes a colour tile of any colour
    bool isFlag = false;                         // the hit guard
    bool isRemoveTile = true;                    // its clearing hits the tile below
    bool isDeleting = false;

    // Short ways to the attributes.
    HexaObjectAttribute& Attr() const { return *hexaObjectAttribute; }
    DataPos Cell() const { return Attr().Cell(); }
    BlockType Type() const { return Attr().blockType; }
    ColorType Color() const { return Attr().colorType; }
    ObstacleType Obstacle() const { return Attr().obstacleType; }
    ObstacleLayerType Layer() const { return Attr().obstacleLayerType; }
    bool IsUnlayered() const { return frelbix::IsUnlayered(Layer()); }
    bool IsRoped() const { return frelbix::IsRope(Layer()); }
    bool IsSlime() const { return frelbix::IsSlime(Layer()); }
    bool IsGrass() const { return frelbix::IsGrass(Layer()); }
    bool IsBubble() const { return Layer() == ObstacleLayerType::Bubble; }
    bool HasPeelableLayer() const { return IsPeelable(Layer()); }
    // A pocket ball that still waits for its turn.
    bool IsSleepingPocketBall() const;
    // The tile of its cell, or none.
    Ref<TileObject> Tile() const;

    // Views.

    // IdleObj, or the second view of a top that already spins.
    Ref<Node> RestingView() const;
    // Shows the picture in the resting, landing and ready views.
    void ShowPicture(Picture picture);
    // Shows the rope, slime or bubble that the attributes name, or nothing.
    void RefreshLayerView();
    // Back to rest, unmarked and not deleting. Runs at every spawn and before every hit.
    void InitBlock();
    // Shows or hides the resting view and the layer, and cuts a landing short.
    void SetActive(bool isActive);
    // The ready pulse of a block that is about to fire.
    void StartWildAni(bool isEffect);
    void ChangeColor(ColorType color);

    // Marks.

    void GotoDelete() { isDeleting = true; }
    // Marks a block that an effect is about to clear; InitBlock takes the mark off.
    void SetDeleteBlock();
    void ShowHintMotion();
    void StopHintMotion();
    // By side: whether it lies on the outside of the hinted group.
    std::array<bool, kSideCount> HintArroundCheck() const;
    // A tool's aim mark, on and off.
    void ItemMoveCheck();
    void ItemMoveChecInit();
    // In front of the tutorial's shade, and back.
    void SetTutorialBlock();
    void SetTutorialBlockInit();

    // Layers.

    // Sets the hit guard for kHitGuardSeconds.
    void StopDeleteLayer();
    // One hit on a rope, slime or bubble.
    void SetLayerDelete();
    // The fish `startBlock` shoots a bubble around this block. Input is held until it has arrived.
    void ChangeBubble(Ref<HexaObject> startBlock);

    static double CalculateDistanceDestination(float x1, float y1, float x2, float y2);

protected:
    void OnCreate() override;
};

}  // namespace frelbix
