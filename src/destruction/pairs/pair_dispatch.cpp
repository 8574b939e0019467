/*
 * Resolves the swap of two special blocks. CheckSpecial reads the swapped cells, looks the pair up
 * in a table and starts the function that plays it, or takes the swap back if there is no entry.
 * The play function fills the shared match list and returns a delay, after which WrapUp takes the
 * pair out, scores and hands the list to the destroy manager. Where a wild block copies its
 * partner, WrapUp also waits for the show to report its burst. BlockBlocker is active from the
 * start of the pair until WrapUp.
 */
#include <algorithm>
#include <memory>

#include "board/create_manager.h"
#include "core/game_global_data.h"
#include "destruction/blast.h"
#include "destruction/block_traits.h"
#include "destruction/destroy_manager.h"
#include "destruction/pairs/special_pair.h"
#include "destruction/points.h"
#include "engine/node_state.h"
#include "engine/timer.h"
#include "match/match_manager.h"
#include "turn/hint_manager.h"
#include "turn/move_manager.h"

namespace frelbix {
namespace {

using enum BlockType;
using Quests = QuestCounters;

constexpr int kPairBonus = 40;
// Stands for every rocket in the table, so a pair needs one row whatever the rockets' axes are.
constexpr BlockType kAnyRocket = Stripe1;

struct Combination {
    BlockType kinds[2];  // in either order
    // A pointer to a member, so that CheckSpecial can raise the right counter without a case for
    // each pair.
    int Quests::*counter;
    // None where the wild block copies its partner.
    float (*play)(SpecialPair) = nullptr;
};

// clang-format off
constexpr Combination kCombinations[] = {
    {{Rainbow, Rainbow},       &Quests::quest_ufo_ufo_create,             CheckRainBowXRainBow},
    {{Rainbow, Fly},           &Quests::quest_boomerang_ufo_create},
    {{Rainbow, Star},          &Quests::quest_turtle_ufo_create},
    {{Rainbow, Triangle},      &Quests::quest_tnt_ufo_create},
    {{Rainbow, kAnyRocket},    &Quests::quest_rocket_ufo_create},
    {{Fly, Fly},               &Quests::quest_boomerang_boomerang_create, GetFlyXFlyBlock},
    {{Fly, kAnyRocket},        &Quests::quest_rocket_boomerang_create,    GetFlyXStripeBlock},
    {{Fly, Triangle},          &Quests::quest_boomerang_tnt_create,       GetFlyXTriangleBlock},
    {{Fly, Star},              &Quests::quest_boomerang_turtle_create,    GetFlyXStarBlock},
    {{kAnyRocket, kAnyRocket}, &Quests::quest_rocket_rocket_create,       GetStripeXStripeBlock},
    {{Triangle, kAnyRocket},   &Quests::quest_rocket_tnt_create,          GetTriangleXStripeBlock},
    {{Star, kAnyRocket},       &Quests::quest_rocket_turtle_create,       GetStarXStripeBlock},
    {{Triangle, Triangle},     &Quests::quest_tnt_tnt_create,             GetTriangleXTriangleBlock},
    {{Triangle, Star},         &Quests::quest_tnt_turtle_create,          GetStarXTriangleBlock},
    {{Star, Star},             &Quests::quest_turtle_turtle_create,       GetStarXStarBlock},
};
// clang-format on

// None for a bomb, which is flagged special but combines with nothing.
const Combination* CombinationOf(SpecialPair pair) {
    const auto kindOf = [](Ref<HexaObject> block) { return IsRocket(block->Type()) ? kAnyRocket : block->Type(); };
    // Rockets are folded into one kind first. A rocket dragged onto a TNT gives {Stripe1,
    // Triangle}, which is a permutation of the row {Triangle, kAnyRocket}.
    const BlockType kinds[] = {kindOf(pair.first), kindOf(pair.second)};
    for (const Combination& combination : kCombinations) {
        if (std::ranges::is_permutation(kinds, combination.kinds)) return &combination;
    }
    return nullptr;
}

// Neither of the two fires again. The partner of a wild block has lost its special flag, and goes like a plain block.
void RetirePair(SpecialPair pair, bool isSpecialByRainbow, BlockList& matchList) {
    const Ref<DestroyManager> destroyer = DestroyManager::Instance();
    for (const Ref<HexaObject>& block : {pair.first, pair.second}) {
        // The play function may have listed the pair itself, so each block is removed before it is
        // filed where it belongs.
        RemoveFirst(matchList, block);
        if (!isSpecialByRainbow) {
            destroyer->_deleteList.push_back(block);
        } else if (block->Type() == Rainbow) {
            destroyer->DeleteImmediately(block);
        } else {
            matchList.push_back(block);
        }
    }
}

void WrapUp(SpecialPair pair, DataPos startCell, bool isSpecialByRainbow) {
    const Ref<MatchManager> match = MatchManager::Instance();
    const Ref<DestroyManager> destroyer = DestroyManager::Instance();
    // Reading and clearing the flag in one step keeps it from applying to the next pair.
    if (std::exchange(match->isDoppleRocket, false)) Blast(pair.first, pair.second).HitTile(TileAt(startCell));
    // Undoes the move made in CheckSpecial, where the second block was given the first one's cell.
    pair.second->Attr().SetCell(startCell);
    SetActive(*destroyer->BlockBlocker, false);
    HintManager::Instance()->ResetHintList();

    // A reference to the manager's own list, so the changes below are made in place.
    BlockList& matchList = *match->matchList;
    SpareWildBlocks(matchList);
    RetirePair(pair, isSpecialByRainbow, matchList);
    // Must follow RetirePair, so that the pair itself is not scored, apart from a wild block's
    // partner. Ten plain blocks give 20 * 10 + 40 = 240 points.
    ScoreUnlessChained(matchList, kPairBonus, pair.first);
    match->ResetChangedPosition();

    if (isSpecialByRainbow) {
        match->StartRoutine(destroyer->DestoryBlocks_reByRainBow(matchList));
    } else {
        destroyer->DestoryBlocks_re(matchList);
    }
    match->allMatched = false;
    MoveManager::Instance()->MoveCount();
}

void TakeSwapBack() {
    MatchManager::Instance()->MatchMiss();
    MatchManager::Instance()->ResetChangedPosition();
}

// Waits for two events that may come in either order.
Callback OnSecondCall(Callback callback) {
    // The count is shared because callbacks are copied: the timer's copy and the show's copy must
    // raise the same number. Calls after the second do nothing.
    return [callback, calls = std::make_shared<int>(0)] {
        if (++*calls == 2) callback();
    };
}

}  // namespace

void AddToMatchList(const BlockList& blocks) {
    for (const Ref<HexaObject>& block : blocks) {
        // Only a block that was not yet listed is marked, so overlapping areas can be added
        // without marking a block twice.
        if (AddUnique(*MatchManager::Instance()->matchList, block)) block->SetDeleteBlock();
    }
}

void MatchManager::CheckSpecial() {
    matchList->clear();
    // Entry 0 is the cell dragged into, entry 1 the cell where the drag began; both must be
    // present.
    const DataPos startCell = changedPositionList.at(1);
    const SpecialPair pair{BlockAt(changedPositionList.at(0)), BlockAt(startCell)};
    const Combination* combination = CombinationOf(pair);
    if (!combination) return Timer::After(0, TakeSwapBack);

    // From here both blocks report the same cell, so the pair acts from one place. WrapUp needs
    // startCell to put this right.
    pair.second->Attr().SetCell(pair.Cell());
    SetActive(*DestroyManager::Instance()->BlockBlocker, true);
    allMatched = true;
    ++(GameGlobalData.*combination->counter);

    if (combination->play) {
        // The play function runs now, and only the wrap-up is delayed. The lambda copies the pair,
        // as this call has long returned by then.
        Timer::After(combination->play(pair), [=] { WrapUp(pair, startCell, false); });
    } else {
        // The same callback goes to the show and to the timer, so the wrap-up runs at the later of
        // the two, when the converted blocks are listed.
        const Callback wrapUp = OnSecondCall([=] { WrapUp(pair, startCell, true); });
        Timer::After(CheckRainBowXSpecial(pair, wrapUp), wrapUp);
    }
    pair.first->SetActive(false);
    pair.second->SetActive(false);
}

}  // namespace frelbix
