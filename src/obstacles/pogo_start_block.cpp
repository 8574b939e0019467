/*
 * Switches between the stick's five look nodes, turning one on and the rest off. The entrance
 * shows the start look with its sound, and one second later goes idle and hands over to
 * GameManager.
 */
#include "obstacles/pogo_start_block.h"

#include "core/audio_manager.h"
#include "engine/node_state.h"
#include "engine/timer.h"
#include "level/game_manager.h"

namespace frelbix {
namespace {

constexpr float kEntranceSeconds = 1;

}  // namespace

void PogoStart_Block::StartPogo() {
    ShowOnly(StartObject);
    AudioManager::PlayEffect(SoundCommon::POGO_START);
    // The callback uses this component, so it must still exist a second later.
    Timer::After(kEntranceSeconds, [this] {
        InitPogo();
        GameManager::Instance()->ShowPogoLoad();
    });
}

void PogoStart_Block::MovePogo(int idx) const {
    SetActive(*StartObject, false);
    SetActive(*IdleObject, false);
    if (idx == kTakeOff) ShowOnly(MoveObject1);
    if (idx == kInFlight) ShowOnly(MoveObject2);
    if (idx == kLanded) ShowOnly(MoveObject3);
}

void PogoStart_Block::ShowOnly(Ref<Node> shown) const {
    for (const Ref<Node>& look : {StartObject, IdleObject, MoveObject1, MoveObject2, MoveObject3}) {
        // Passing one of the five members is what leaves a look on; a different node would turn
        // them all off.
        SetActive(*look, look == shown);
    }
}

}  // namespace frelbix
