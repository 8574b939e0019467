/*
 * Drives the match engine from the timeline: OnPhase is given the phase and starts the check or
 * the next phase that follows from it. Checks after a swap or a fall first wait in a routine,
 * while swaps of wild and special blocks are handled at once. A miss is counted at MatchMiss_End,
 * before input is opened again.
 */
#include "core/game_global_data.h"
#include "level/game_manager.h"
#include "match/match_manager.h"
#include "turn/move_manager.h"

namespace frelbix {
namespace {

// A beat between the blocks coming to rest and their clearing, so that the player sees the match.
constexpr float kCheckDelay = 0.1f;

// OnPhase sets missMatchHintCount back to 0 on other outcomes, so it counts recent misses, while
// missCount and the counts by side just grow here.
void CountingMissMatch() {
    auto& data = GameGlobalData;
    ++data.missMatchHintCount;
    ++data.missCount;

    // The order must be that of the side numbers, clockwise from the top: side 2, right down, adds
    // to missCount3.
    int* const bySide[kSideCount] = {&data.missCount1, &data.missCount2, &data.missCount3,
                                     &data.missCount4, &data.missCount5, &data.missCount6};
    if (const int side = SideOf(MoveManager::Instance()->swipeDirection); side >= 0) ++*bySide[side];
}

}  // namespace

void MatchManager::OnCreate() {
    TimelineManager::Instance()->currentEventTypeRxProp.ObserveEachFrame(this,
                                                                         [this](EventType phase) { OnPhase(phase); });
}

void MatchManager::OnPhase(EventType phase) {
    switch (phase) {
        // The hint count is left alone, as this swap may still turn out to be a miss.
        case EventType::Swap_End: StartRoutine(CheckMatchSwapForDelay()); break;
        case EventType::RainBow_SwapEnd:
            GameGlobalData.missMatchHintCount = 0;
            CheckRainBowMatch();
            break;
        case EventType::Special_SwapEnd:
            GameGlobalData.missMatchHintCount = 0;
            CheckSpecial();
            break;
        case EventType::Sap_End:
        case EventType::Drop_End:
            GameGlobalData.missMatchHintCount = 0;
            StartRoutine(CheckMatchForDelay());
            break;
        case EventType::MatchMiss_End:
            CountingMissMatch();
            SetPhase(EventType::ReadyInput);
            break;
        case EventType::MakingSpecialBlock_End: SetPhase(EventType::Destroy_End); break;
        case EventType::CheckMatch_End: GameManager::Instance()->initGames(); break;
        default: break;
    }
}

Routine MatchManager::CheckMatchSwapForDelay() {
    // The board and the changed cells are read after the wait, so what changes during it is part
    // of the check.
    co_await Seconds(kCheckDelay);
    CheckMatchBySwap();
}

Routine MatchManager::CheckMatchForDelay() {
    co_await Seconds(kCheckDelay);
    CheckMatchByDrop();
}

}  // namespace frelbix
