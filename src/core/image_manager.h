// The pictures of the board's pieces and of the goals, by kind, colour or level. Any scene may ask for them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/hexa_object_define.h"
#include "core/singleton.h"
#include "platform/picture.h"

namespace frelbix {

// Indexes often come from level data, so one that is out of range is logged and gives no picture.
class PictureList {
public:
    PictureList() = default;
    PictureList(std::string_view name, std::vector<Picture> pictures) : name(name), pictures(std::move(pictures)) {}

    Picture operator[](int index) const;
    Picture operator[](ColorType color) const { return (*this)[static_cast<int>(color)]; }
    int Size() const { return static_cast<int>(pictures.size()); }

private:
    std::string name;
    std::vector<Picture> pictures;
};

// A drawing in a block colour: ("block/plain", Red) is "block/plain@red".
Picture InColor(std::string_view drawing, ColorType color);

class ImageManager : public Singleton<ImageManager> {
public:
    // Indexes of GoalUIImage. The seven paper planes follow kColorTileGoal, by colour.
    enum GoalIcon {
        kJackGoal,
        kBallGoal,
        kSandGoal,
        kLegoGoal,
        kPogoGoal,
        kRopeGoal,
        kColorTileGoal,
        kBubbleGoal = 14
    };

    ImageManager();

    PictureList NormalBlock;    // by colour
    PictureList SpecialBlock;   // see SpecialPicture
    PictureList rocketUpImage;  // the halves of a firing rocket, by colour - 1
    PictureList rocketDownImage;

    PictureList PoketBlock;         // by colour; 8 is the waiting ball
    PictureList LegoBlock;          // by hits left - 1
    PictureList SpinBlock;          // still, spinning
    PictureList randomBoxImage;     // by colour - 1
    PictureList cushionBlockImage;  // just one
    PictureList BubbleFishImage;    // idle, ready to shoot
    Picture BunnyImage;

    PictureList tickImage;    // rope, by hits left - 1
    PictureList packImage;    // slime, by hits left - 1; 5 is the bear
    PictureList bubbleImage;  // just one
    PictureList JandiImage;   // grass, by level - 1

    PictureList BackGroundTile;  // 0 plain, 1 to 4 sand, colour + 6 the colour tiles
    PictureList WarpHole;        // six, for the pairs in turn
    PictureList PogoTile;        // joining the sides 03 25 14 02 13 04 15 24 35 12 45 01 05 34 23
    PictureList PogoTileStart;   // by the side of the path's first cell on which the start lies
    PictureList fenceImage;      // a loose piece, by fence type - 1

    PictureList GoalUIImage;
    PictureList earnItemImage;  // by goods type
    PictureList ItemIconImage;  // see GameUtils::GetItemIcon

    // The wild block has one picture, whatever the colour.
    Picture SpecialPicture(BlockType type, ColorType color) const;
};

}  // namespace frelbix
