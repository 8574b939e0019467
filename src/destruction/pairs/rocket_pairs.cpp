// Two rockets fire both their lines, or their one line twice. A rocket with a TNT fires three lines side by side.
#include "board/create_manager.h"
#include "board/object_utils.h"
#include "core/audio_manager.h"
#include "core/game_utils.h"
#include "destruction/blast.h"
#include "destruction/block_traits.h"
#include "destruction/effect_dressing.h"
#include "destruction/obstacle_hits.h"
#include "destruction/pairs/special_pair.h"
#include "engine/node.h"
#include "engine/timer.h"
#include "match/match_manager.h"

namespace frelbix {
namespace {

using enum PositionType;

// All from the swap.
constexpr float kLaunchSeconds = 0.416f;
constexpr float kSecondHitSeconds = 0.7f;
constexpr float kSecondLaunchSeconds = 1.083f;
constexpr float kThirdHitSeconds = 1.2f;
constexpr float kHitSeconds = 1.25f;
constexpr float kSharedLineHitSeconds = 1.6f;
// Outlasts the band's hit at 1.25 by 0.3 seconds, so the rockets are still seen while blocks go.
constexpr float kBandEffectSeconds = 1.55f;

// By axis: the order in which a shared line is walked again.
constexpr std::array<PositionType, 2> kRepeatDirections[] = {{Top, Down}, {LeftDown, RightTop}, {RightDown, LeftTop}};

// A line beside the rocket's own starts at a neighbour, or, if that lies above or below the board, at the next one.
struct SideLine {
    PositionType start;
    // Used unchecked when the start lies off the board vertically.
    PositionType fallback;
};

struct Band {
    // The first entry is the upward one; HitBandLine relies on this order when it skips a
    // direction.
    std::array<PositionType, 2> directions;
    std::array<SideLine, 2> sides;
    std::array<PositionType, 2> launchPads;  // of the outer two rockets
};

// Indexed by AxisIndex, so the rows must keep the order of the axes.
constexpr Band kBands[] = {
    {{Top, Down}, {{{RightTop, RightDown}, {LeftTop, LeftDown}}}, {LeftTop, RightTop}},
    {{RightTop, LeftDown}, {{{Top, LeftTop}, {Down, RightDown}}}, {LeftTop, RightDown}},
    {{LeftTop, RightDown}, {{{Top, RightTop}, {Down, LeftDown}}}, {RightTop, LeftDown}},
};

void ShowMerge(Ref<HexaObject> rocket, float seconds) {
    const Ref<Node> effect = PairEffectPool().SpawnFor(seconds, GameUtils::PREFAB_ROCKLET_ROCKETACTionA,
                                                       ObjectUtils::GetPosFX(rocket->Cell()));
    // The node is turned to the rocket's axis, which is why it is dressed with the upright
    // picture.
    effect->rotation = AxisOf(rocket->Type()).angle;
    Dress(effect, "rocet01", UprightRocket(rocket->Color()));
}

void ShowLaunch(Vec3 position, BlockType kind, ColorType color, float seconds) {
    const Ref<Node> effect = PairEffectPool().SpawnFor(seconds, GameUtils::PREFAB_ROCKLET_ROCKETACTionB, position);
    effect->rotation = AxisOf(kind).angle;
    DressRocketHalves(effect, color);
}

// A cushion ends this hit altogether, also for the other direction.
void HitSharedLineAgain(const Blast& blast, BlockType kind) {
    // The order matters because of the early return: on an upright line Top comes first, so a
    // stopping cushion above also spares everything below.
    for (const PositionType direction : kRepeatDirections[AxisIndex(kind)]) {
        for (const DataPos cell : blast.HalfLine(direction)) {
            const Ref<HexaObject> block = BlockAt(cell);
            if (!block) {
                // Cells without a block still pass the hit on to their tile.
                blast.HitTile(TileAt(cell));
                continue;
            }
            HitObstacleAgain(block);
            // Tested after the hit, so a layer on the cushion is peeled before the walk ends.
            if (IsStoppingCushion(block)) return;
        }
    }
}

// Schedules the rest of a shared line, whose first hit the caller has already collected. Each
// timer holds its own copy of the blast, as the caller's is gone when they fire.
void RepeatSharedLine(SpecialPair pair, const Blast& blast) {
    const BlockType kind = pair.first->Type();
    Timer::After(kSecondHitSeconds, [blast, kind] { HitSharedLineAgain(blast, kind); });
    Timer::After(kSecondLaunchSeconds, [pair, kind] {
        ShowLaunch(ObjectUtils::GetPosFX(pair.Cell()), kind, pair.second->Color(),
                   kSharedLineHitSeconds - kSecondLaunchSeconds);
        AudioManager::PlayEffect(SoundCommon::ROCKET_SHOOT);
    });
    // This time a cushion that stopped the first rocket stops nothing.
    Timer::After(kThirdHitSeconds, [blast = blast, kind]() mutable {
        // The initializer in the capture drops the const of the reference, so this copy can take
        // further hits.
        for (const PositionType direction : kRepeatDirections[AxisIndex(kind)]) {
            blast.HitLine(blast.HalfLine(direction), FenceCase::kNone);
        }
        // The copy still holds the hits of the first pass, and AddToMatchList skips those already
        // listed.
        AddToMatchList(blast.Hits());
    });
}

void HitBandLine(Blast& blast, const Band& band, DataPos start) {
    for (const PositionType direction : band.directions) {
        const bool isBesideBoard = start.x < 0 || start.x >= kBoardColumns;
        // A start column beside the board drops the upward direction, leaving only the second one
        // to be walked.
        if (isBesideBoard && direction == band.directions.front()) continue;
        // Filled anew for each direction, because the two may need different fence cases.
        std::vector<DataPos> cells;
        ObjectUtils::GetPositionsOfDirection_StarStripe(start, direction, cells);
        blast.HitLine(cells, LineFenceCase(direction));
    }
}

void ShowBandLaunch(Ref<HexaObject> rocket) {
    AudioManager::PlayEffect(SoundCommon::TNTXROCKET_SHOOT);
    // 1.55 - 0.416 = 1.134 seconds, so the launch ends together with the merge effect.
    const float seconds = kBandEffectSeconds - kLaunchSeconds;
    const Vec3 center = ObjectUtils::GetPosFX(rocket->Cell());
    ShowLaunch(center, rocket->Type(), rocket->Color(), seconds);
    for (const PositionType pad : kBands[AxisIndex(rocket->Type())].launchPads) {
        Vec3 position = ObjectUtils::GetPosFX(rocket->Cell().Step(pad));
        // No neighbour lies level with a cell, but upright rockets should start abreast.
        if (rocket->Type() == BlockType::Stripe1) position.y = center.y;
        ShowLaunch(position, rocket->Type(), rocket->Color(), seconds);
    }
}

}  // namespace

float GetStripeXStripeBlock(SpecialPair pair) {
    // Equal types mean equal axes: the second rocket then has no line of its own and repeats the
    // first one's.
    const bool shareLine = pair.first->Type() == pair.second->Type();
    const float seconds = shareLine ? kSharedLineHitSeconds : kHitSeconds;
    Blast blast(pair.first, pair.second);
    blast.HitHalfLines(AxisOf(pair.first->Type()).directions);
    if (shareLine) {
        // Must come after the first line has been hit, since the copies made there start from
        // these hits.
        RepeatSharedLine(pair, blast);
    } else {
        blast.HitHalfLines(AxisOf(pair.second->Type()).directions);
        pair.second->isRemoveTile = false;
    }
    AddToMatchList(blast.Hits());
    // Tells WrapUp to hit the tile of the cell where the drag began as well.
    MatchManager::Instance()->isDoppleRocket = true;

    ShowMerge(pair.first, seconds);
    AudioManager::PlayEffect(SoundCommon::ROCKET_ACTION);
    Timer::After(kLaunchSeconds, [=] {
        const Vec3 position = ObjectUtils::GetPosFX(pair.Cell());
        // Lasts until the list is destroyed: 1.25 - 0.416 = 0.834 seconds for crossed lines, 1.6 -
        // 0.416 = 1.184 for a shared one.
        ShowLaunch(position, pair.first->Type(), pair.first->Color(), seconds - kLaunchSeconds);
        if (!shareLine) ShowLaunch(position, pair.second->Type(), pair.first->Color(), seconds - kLaunchSeconds);
        AudioManager::PlayEffect(SoundCommon::ROCKET_SHOOT);
    });
    return seconds;
}

float GetTriangleXStripeBlock(SpecialPair pair) {
    const Ref<HexaObject> rocket = pair.PartnerOf(BlockType::Triangle);
    const Band& band = kBands[AxisIndex(rocket->Type())];
    Blast blast(pair.first, pair.second);
    // The middle line runs through the pair's cell, and the loop adds one line on either side.
    HitBandLine(blast, band, pair.Cell());
    for (const SideLine& side : band.sides) {
        const DataPos start = pair.Cell().Step(side.start);
        // Only the row is tested here. For an upright rocket, a RightTop start off the board gives
        // way to RightDown, which lies in the same column. A column off the board is left to
        // HitBandLine.
        const bool isLevelWithBoard = start.y >= 0 && start.y < kBoardHalfRows;
        HitBandLine(blast, band, isLevelWithBoard ? start : pair.Cell().Step(side.fallback));
    }
    AddToMatchList(blast.Hits());

    ShowMerge(rocket, kBandEffectSeconds);
    AudioManager::PlayEffect(SoundCommon::TNTXROCKET_ACTION);
    Timer::After(kLaunchSeconds, [rocket] { ShowBandLaunch(rocket); });
    return kHitSeconds;
}

}  // namespace frelbix
