/*
 * Translates between phases and their names by means of one table, indexed by the enumerator's
 * value. The table must therefore keep the order of EventType. The static_assert compares only the
 * lengths, so two swapped names would still compile.
 */
#include "core/timeline_manager.h"

#include <algorithm>

namespace frelbix {
namespace {

// clang-format off
constexpr std::string_view kPhaseNames[] = {
    "None",
    "GameStart", "GameSuccessEnd", "GameFailEnd",
    "StartSlide", "ReadyToStart", "ReadyInput",
    "Swap_Start", "Swap_End", "Making_End", "RainBow_SwapEnd", "Special_SwapEnd",
    "CheckMatch_Start", "CheckMatch_End",
    "Sap_Start", "Sap_End",
    "MatchMiss_Start", "MatchMiss_End",
    "Destroy_Start", "Destroy_End",
    "MakingSpecialBlock_Start", "MakingSpecialBlock_End",
    "Drop_Start", "Drop_End",
    "MakingBlock_Start", "MakingBlock_End",
    "SpecialBlockEffect_Start", "SpecialBlockEffect_End",
    "IsBlockSwapAble_Start", "IsBlockSwapAble_End",
    "Shuffle_Start", "Shuffle_Fail", "Shuffle_End",
    "EndSlide",
};
// clang-format on
static_assert(std::size(kPhaseNames) == static_cast<std::size_t>(EventType::EndSlide) + 1);

}  // namespace

// The phase must be a declared enumerator, as the index is not checked.
std::string_view PhaseName(EventType phase) {
    return kPhaseNames[static_cast<int>(phase)];
}

// A linear search for the exact spelling, case included. "GameStart" is found at index 1, which is
// EventType::GameStart.
std::optional<EventType> PhaseNamed(std::string_view name) {
    const auto found = std::ranges::find(kPhaseNames, name);
    if (found == std::end(kPhaseNames)) return std::nullopt;
    return static_cast<EventType>(found - kPhaseNames);
}

}  // namespace frelbix
