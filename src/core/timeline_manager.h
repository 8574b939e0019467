// No loop runs a turn. It is a chain of phases: each step ends by setting the next, and whoever drives that one reacts.
#pragma once

#include <optional>
#include <string_view>

#include "core/singleton.h"
#include "engine/observable.h"

namespace frelbix {

class TimelineManager : public Singleton<TimelineManager> {
public:
    // clang-format off
    enum class EventType {
        None,
        GameStart, GameSuccessEnd, GameFailEnd,
        StartSlide, ReadyToStart, ReadyInput,
        Swap_Start, Swap_End, Making_End, RainBow_SwapEnd, Special_SwapEnd,
        CheckMatch_Start, CheckMatch_End,
        Sap_Start, Sap_End,
        MatchMiss_Start, MatchMiss_End,
        Destroy_Start, Destroy_End,
        MakingSpecialBlock_Start, MakingSpecialBlock_End,
        Drop_Start, Drop_End,
        MakingBlock_Start, MakingBlock_End,
        SpecialBlockEffect_Start, SpecialBlockEffect_End,
        IsBlockSwapAble_Start, IsBlockSwapAble_End,
        Shuffle_Start, Shuffle_Fail, Shuffle_End,
        EndSlide,
    };
    // clang-format on

    // Anyone may watch it; only SetEventType writes it.
    Observable<EventType> currentEventTypeRxProp;

    // Direct subscribers hear of it before this returns, even if the phase is the same.
    void SetEventType(EventType eType) { currentEventTypeRxProp.Set(eType); }
};

using EventType = TimelineManager::EventType;

inline EventType CurrentPhase() {
    return TimelineManager::Instance()->currentEventTypeRxProp.Value();
}

inline void SetPhase(EventType phase) {
    TimelineManager::Instance()->SetEventType(phase);
}

// The enumerator's own spelling, and back.
std::string_view PhaseName(EventType phase);
std::optional<EventType> PhaseNamed(std::string_view name);

}  // namespace frelbix
