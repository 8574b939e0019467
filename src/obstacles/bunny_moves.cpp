// At the end of a turn every bunny that is out hops one or two cells in a straight line, through grass and past no
// fence, into the thickest grass that it can reach.
#include <algorithm>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "core/game_global_data.h"
#include "core/text_parse.h"
#include "engine/random.h"
#include "level/game_manager.h"
#include "obstacles/jandi_block.h"
#include "platform/log.h"

namespace frelbix {
namespace {

constexpr int kPercent = 100;

Ref<Jandi_Block> GrassOf(Ref<HexaObject> block) {
    return block->Get<Jandi_Block>();
}

// The grass one open step away, or none.
Ref<HexaObject> GrassBeside(Ref<HexaObject> from, PositionType direction) {
    const DataPos cell = from->Cell().Step(direction);
    const Ref<HexaObject> block = BlockAt(cell);
    return block && block->IsGrass() && ObjectUtils::IsOpenBetween(from->Cell(), cell) ? block : nullptr;
}

BlockList Thickest(BlockList grass) {
    const auto layers = [](Ref<HexaObject> block) { return GrassOf(block)->jandiIndex; };
    const int most = layers(std::ranges::max(grass, {}, layers));
    std::erase_if(grass, [&](Ref<HexaObject> block) { return layers(block) < most; });
    return grass;
}

}  // namespace

void GameManager::ParseBunnyMoveAblity() {
    for (const std::string_view entry : SplitNonEmpty(GameGlobalData.bunny_move_probability, '_')) {
        const std::vector<std::string_view> fields = SplitNonEmpty(entry, ':');
        if (fields.size() < 2) continue;
        if (fields[0] == "1") bunnyOneMoveProba = ParseInt(fields[1]);
        if (fields[0] == "2") bunnyTwoMoveProba = ParseInt(fields[1]);
    }
}

void GameManager::CheckBunnyMove() {
    for (const Ref<HexaObject>& block : BunnyObjects) {
        const Ref<Jandi_Block> grass = GrassOf(block);
        if (!grass->isAbleMoveBunny) continue;
        if (!std::exchange(grass->isAbleToReady, true)) continue;

        // The list also holds the bunnies of a level's other boards, which must not hop across to this one.
        const Ref<HexaObject> target = grass->HoldsBunny() ? FindBunnyRoute(block) : nullptr;
        if (!target) {
            Log::Info("no route!");
            continue;
        }
        GameGlobalData.isCheckingTurn = true;
        grass->ShowBunnyOutAnimation();
        GrassOf(target)->ShowBunnyInAnimation();
    }
}

Ref<HexaObject> GameManager::FindBunnyRoute(Ref<HexaObject> block) {
    BlockList oneStep;
    BlockList twoSteps;
    for (const PositionType direction : kSideDirections) {
        const Ref<HexaObject> near = GrassBeside(block, direction);
        if (!near) continue;
        if (!GrassOf(near)->isBunny) oneStep.push_back(near);
        const Ref<HexaObject> far = GrassBeside(near, direction);
        if (far && !GrassOf(far)->isBunny) twoSteps.push_back(far);
    }
    if (oneStep.empty()) return nullptr;

    const bool isShortHop = twoSteps.empty() || Random::Rules().Range(0, kPercent) < bunnyOneMoveProba;
    const BlockList targets = Thickest(isShortHop ? oneStep : twoSteps);
    return Random::Rules().Pick(targets);
}

}  // namespace frelbix
