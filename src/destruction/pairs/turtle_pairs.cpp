// A rocket or a TNT adds the cells between a turtle's lines, up to two steps out. A second turtle makes the lines
// three cells wide.
#include <fmt/format.h>

#include "board/create_manager.h"
#include "board/object_utils.h"
#include "core/audio_manager.h"
#include "core/game_utils.h"
#include "core/pools.h"
#include "destruction/blast.h"
#include "destruction/effect_dressing.h"
#include "destruction/pairs/special_pair.h"
#include "engine/draw/sprite.h"

namespace frelbix {
namespace {

constexpr float kMixedPairSeconds = 2.667f;
constexpr float kTwoTurtlesHitSeconds = 2.1f;
constexpr float kTwoTurtlesEffectSeconds = 2.5f;
constexpr int kWithNeighbours = 0;

// The two circle each other, and six turtles leave: of both in turn, if the partner is a turtle too.
void ShowMerge(SpecialPair pair, std::string_view name, float seconds) {
    const Ref<HexaObject> partner = pair.PartnerOf(BlockType::Star);
    const Picture turtle = pair.OfKind(BlockType::Star)->objImg->picture;
    const Picture otherTurtle = partner->Type() == BlockType::Star ? partner->objImg->picture : turtle;

    const Ref<Node> effect = PairEffectPool().SpawnFor(seconds, name, ObjectUtils::GetPosFX(pair.Cell()));
    Dress(effect, "rocet01", turtle);
    Dress(effect, "rocet02", partner->objImg->picture);
    for (int number = 1; number <= kSideCount; ++number) {
        Dress(effect, fmt::format("TurtleB{:02}", number), number % 2 == 1 ? turtle : otherTurtle);
    }
}

float FireMixedPair(SpecialPair pair, std::string_view effect, std::string_view sound) {
    Blast blast(pair.first, pair.second);
    blast.HitHalfLines(Area::kTurtleLines);
    for (const auto& [direction, fenceCase] : Area::kBetweenTurtleLines) {
        const auto cell = ObjectUtils::GetPositionType(pair.Cell(), direction);
        if (!cell) continue;
        OpenFences(*cell, fenceCase);
        // Unlike on the lines, bare sand is spared here.
        if (BlockAt(*cell)) blast.HitCell(*cell);
    }
    AddToMatchList(blast.Hits());

    ShowMerge(pair, effect, kMixedPairSeconds);
    AudioManager::PlayEffect(sound);
    return kMixedPairSeconds;
}

}  // namespace

float GetStarXStripeBlock(SpecialPair pair) {
    const Axis& axis = AxisOf(pair.PartnerOf(BlockType::Star)->Type());
    const std::string effect = std::string(GameUtils::PREFAB_ROCKLET_TURTLEACTion).append(axis.effectSuffix);
    return FireMixedPair(pair, effect, SoundCommon::TURTLEXROCKET_ACTION);
}

float GetStarXTriangleBlock(SpecialPair pair) {
    return FireMixedPair(pair, GameUtils::PREFAB_TNT_TURTLE_A, SoundCommon::TNTXTURTLE_ACTION);
}

float GetStarXStarBlock(SpecialPair pair) {
    // A cell on a line may be listed a second time as a neighbour, and then its bare sand is hit twice.
    std::vector<DataPos> cells;
    for (const PositionType direction : Area::kTurtleLines) {
        ObjectUtils::GetPositionsOfDirection(pair.first, direction, cells, kWithNeighbours);
    }
    Blast blast(pair.first, pair.second);
    for (const DataPos cell : cells) blast.HitCell(cell, FenceCase::kAllAround);
    AddToMatchList(blast.Hits());

    ShowMerge(pair, GameUtils::PREFAB_TURTLE_TURTLE, kTwoTurtlesEffectSeconds);
    AudioManager::PlayEffect(SoundCommon::TURTLEXTURTLE_ACTION);
    return kTwoTurtlesHitSeconds;
}

}  // namespace frelbix
