/*
 * Logs a game to standard output from the driver's and the monkey's signals, looking on each step
 * for the game scene until it can follow the timeline's phases.
 */
#include "soak/trace.h"

#include <fmt/core.h>

#include <iostream>

#include "core/scene_names.h"
#include "drive/screen_state.h"
#include "engine/game_time.h"
#include "soak/monkey.h"

namespace frelbix {
namespace {

void Print(std::string_view text) {
    std::cout << fmt::format("{:8.3f} {}", Time::Now(), text) << std::endl;
}

}  // namespace

Trace::Trace(Driver& driver, Monkey& monkey, const std::string& drawing) : driver(driver) {
    std::cout << drawing;
    monkey.acting.Connect([](const std::string& action) { Print(action); });
    driver.stepping.Connect([this] { FollowScene(); });
}

Trace::~Trace() {
    Print("the end: " + DescribeScreen());
    driver.Screenshot("soak.png");
}

void Trace::FollowScene() {
    // Once the timeline is held, later steps return here, so the phases are subscribed to a single
    // time.
    if (timeline || Scene::Name() != kGameScene) return;
    timeline = TimelineManager::Instance();
    phases = timeline->currentEventTypeRxProp.Subscribe(
        [](EventType phase) { Print(fmt::format("    {}", PhaseName(phase))); });
}

}  // namespace frelbix
