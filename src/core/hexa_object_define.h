// What can stand on a cell. Levels store these as numbers, so the values never change.
#pragma once

#include <array>
#include <string_view>

namespace frelbix {

// clang-format off
struct HexaObjectDefine {
    enum class BlockType {
        Fake = -3,  // stands on an empty cell so that a tool can aim at it
        Blank,      // no block, only an obstacle
        Normal,
        Fly,        // boomerang
        Star,       // turtle
        Stripe1,    // rocket, Top to Down
        Stripe2,    // rocket, RightTop to LeftDown
        Stripe3,    // rocket, LeftTop to RightDown
        Triangle,   // TNT
        Rainbow,    // the wild block, or UFO
        BLOCK_MAX,
    };

    enum class ColorType { None = -1, Random, Red, Orange, Yellow, Green, Blue, Purple, Pink, COLOR_MAX };

    enum class ObstacleType {
        None = -1,
        Lego,
        Bomb,
        PocketBall,
        Pierrot,    // jack-in-the-box
        TopSpin,
        PogoStick_Start,
        PogoStick_End,
        Tick,       // rope, as a goal; on the board it is a layer
        Pack,       // the bear in the slime
        Cushion,
        RandomBox,
        Paper_Creater,
        Bubble,     // as a goal or a drop; on the board it is a layer
        TopSpin_1,  // in drop tables only: a top that already spins
        Bunny,
        BubbleFish_R,
        BubbleFish_L,
        BubbleFish_Sleep,
    };

    // Rope (Tick), slime (Pack) and grass (Jandi), by the hits they still take.
    enum class ObstacleLayerType {
        None = -1,
        Blank,  // no layer either
        Tick_1,
        Pack_1, Pack_2, Pack_3, Pack_4, Pack_5,
        Tick_2,
        Bubble,
        Jandi_1, Jandi_2, Jandi_3, Jandi_4, Jandi_5,
    };
};
// clang-format on

using BlockType = HexaObjectDefine::BlockType;
using ColorType = HexaObjectDefine::ColorType;
using ObstacleType = HexaObjectDefine::ObstacleType;
using ObstacleLayerType = HexaObjectDefine::ObstacleLayerType;

constexpr bool IsSpecial(BlockType type) {
    return type >= BlockType::Fly && type <= BlockType::Rainbow;
}

constexpr bool IsRocket(BlockType type) {
    return type >= BlockType::Stripe1 && type <= BlockType::Stripe3;
}

inline constexpr std::array kRocketTypes = {BlockType::Stripe1, BlockType::Stripe2, BlockType::Stripe3};

// Red to Pink: neither None nor Random.
constexpr bool IsRealColor(ColorType color) {
    return color >= ColorType::Red && color <= ColorType::Pink;
}

inline constexpr std::array kRealColors = {ColorType::Red,  ColorType::Orange, ColorType::Yellow, ColorType::Green,
                                           ColorType::Blue, ColorType::Purple, ColorType::Pink};

// The colour's palette in art/palettes.json; grey for None and Random.
constexpr std::string_view PaletteName(ColorType color) {
    constexpr std::string_view kNames[] = {"grey", "red", "orange", "yellow", "green", "blue", "purple", "pink"};
    return kNames[IsRealColor(color) ? static_cast<int>(color) : 0];
}

// What the names of an effect's colour variants end in (V is purple); empty for None and Random.
constexpr std::string_view EffectLetter(ColorType color) {
    constexpr std::string_view kLetters[] = {"", "R", "O", "Y", "G", "B", "V", "P"};
    return kLetters[IsRealColor(color) ? static_cast<int>(color) : 0];
}

constexpr bool IsBubbleFish(ObstacleType type) {
    return type == ObstacleType::BubbleFish_L || type == ObstacleType::BubbleFish_R;
}

constexpr bool IsPogoStick(ObstacleType type) {
    return type == ObstacleType::PogoStick_Start || type == ObstacleType::PogoStick_End;
}

constexpr bool IsUnlayered(ObstacleLayerType layer) {
    return layer == ObstacleLayerType::None || layer == ObstacleLayerType::Blank;
}

constexpr bool IsRope(ObstacleLayerType layer) {
    return layer == ObstacleLayerType::Tick_1 || layer == ObstacleLayerType::Tick_2;
}

constexpr bool IsSlime(ObstacleLayerType layer) {
    return layer >= ObstacleLayerType::Pack_1 && layer <= ObstacleLayerType::Pack_5;
}

constexpr bool IsGrass(ObstacleLayerType layer) {
    return layer >= ObstacleLayerType::Jandi_1 && layer <= ObstacleLayerType::Jandi_5;
}

// Rope, slime or a bubble: a layer that takes the hit in place of its block.
constexpr bool IsPeelable(ObstacleLayerType layer) {
    return layer >= ObstacleLayerType::Tick_1 && layer <= ObstacleLayerType::Bubble;
}

// 1 to 5.
constexpr int SlimeLevel(ObstacleLayerType slime) {
    return static_cast<int>(slime) - static_cast<int>(ObstacleLayerType::Pack_1) + 1;
}

// 1 to 5.
constexpr int GrassLevel(ObstacleLayerType grass) {
    return static_cast<int>(grass) - static_cast<int>(ObstacleLayerType::Jandi_1) + 1;
}

}  // namespace frelbix
