/*
 * Watches for the save keys on each frame and puts the save off briefly, so that a further press
 * can replace it.
 */
#include "editor/palette/hot_key_manager.h"

#include "editor/palette/map_tool_manager.h"
#include "engine/input.h"

namespace frelbix {
namespace {

constexpr float kQuietSeconds = 0.1f;

}  // namespace

void HotKeyManager::OnFrame() {
    // Keys come only with input, which wakes this again.
    if (!Input::Released(Key::S) || !(Input::Held(Key::Control) || Input::Held(Key::Command))) {
        return RestUntilChange(kFrame);
    }
    // Drops a save that is still waiting: releases at 0 and 0.06 seconds give one save, at about
    // 0.16.
    StopAllRoutines();
    StartRoutine(SaveAfterLastPress());
}

Routine HotKeyManager::SaveAfterLastPress() {
    co_await Seconds(kQuietSeconds);
    MapToolManager::Instance()->Log("HOTKEY[Ctrl+S] Pressed.");
    MapToolManager::Instance()->SaveMap();
}

}  // namespace frelbix
