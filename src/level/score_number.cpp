/*
 * Floats earned points up from a block or a tile and gives the number back to the pool when it
 * arrives. Both ShowScoreNumber overloads only work out the start point and the colour, then leave
 * the rest to Float. The caller gets the scale from ScoreNumberScale beforehand and passes it in.
 */
#include "level/score_number.h"

#include "board/hexa_object.h"
#include "board/tile_object.h"
#include "core/pools.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/tween.h"

namespace frelbix {
namespace {

constexpr float kDepth = -1300;
constexpr float kRise = 0.3f;
constexpr float kSeconds = 0.8f;

// Grey, then by block colour.
constexpr Color kOutlines[] = {
    {0.545f, 0.603f, 0.65f}, {0.909f, 0.25f, 0.2f}, {1, 0.529f, 0},      {0.894f, 0.694f, 0},
    {0.478f, 0.678f, 0},     {0, 0.568f, 1},        {0.835f, 0.141f, 1}, {1, 0.329f, 0.913f},
};

// Indexed by side minus one and added to the tile's world position.
constexpr Vec2 kFenceOffsets[kSideCount] = {{0, 0.3f},  {0.3f, 0.2f},   {0.3f, -0.2f},
                                            {0, -0.3f}, {-0.3f, -0.2f}, {-0.3f, 0.2f}};

void Float(int score, float scale, Vec2 from, ColorType color) {
    const Ref<Node> number = GameUIPool().Spawn("Num_Score_Easy");
    number->localScale = Vec2(scale);
    number->SetWorldPosition({from, kDepth});
    Text& text = *number->FindDeep("Text")->Get<Text>();
    text.text = std::to_string(score);
    // The colour's value is the index, so this table has to keep the order of ColorType. Anything
    // but a real colour takes the grey at 0.
    text.outlineColor = kOutlines[IsRealColor(color) ? static_cast<int>(color) : 0];
    Tween::WorldY(number, from.y + kRise, kSeconds).OnComplete([number] { GameUIPool().Despawn(number); });
}

}  // namespace

float ScoreNumberScale(int score, bool isCollect) {
    // The lower bounds are inclusive: 999 gives 1.0, 1000 gives 1.1, 5000 gives 1.2 and 10000
    // gives 1.3.
    if (isCollect || score < 1000) return 1.0f;
    if (score < 5000) return 1.1f;
    return score < 10000 ? 1.2f : 1.3f;
}

void ShowScoreNumber(int score, float scale, Ref<HexaObject> block) {
    Float(score, scale, block->node->WorldPosition(), block->Color());
}

void ShowScoreNumber(int score, float scale, Ref<TileObject> tile, int fenceSide) {
    const Vec2 offset = fenceSide >= 1 && fenceSide <= kSideCount ? kFenceOffsets[fenceSide - 1] : Vec2(0);
    Float(score, scale, Vec2(tile->node->WorldPosition()) + offset, ColorType::None);
}

}  // namespace frelbix
