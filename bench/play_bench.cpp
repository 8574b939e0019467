// How fast the real game runs. The budgets are in docs/architecture.md.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "drive/bot.h"
#include "drive/driver.h"
#include "engine/game_time.h"
#include "levels/level_drawing.h"
#include "platform/headless/offscreen_display.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "services/network_manager.h"

namespace frelbix {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Scenario = void (*)(Driver&);

// Two wild blocks on a full board, and thirty moves for the finale.
constexpr char kHeaviestLevel[] = R"(
    moves 31
    goals R:3
    board
    ? ? ? ? ?
     ? ? ? ?
    ? ? ? ? ?
     ? ? ? ?
    ? ? ? ? ?
     ? ? ? ?
    ? ? ? ? ?
     ? ? ? ?
    ? ? @ ? ?
     ? ? @ ?
    ? ? ? ? ?
     ? ? ? ?
    ? ? ? ? ?
     ? ? ? ?
    ? ? ? ? ?
     ? ? ? ?
    ? ? ? ? ?
)";

constexpr char kOrdinaryLevel[] = R"(
    moves 20
    goals R:30
    board
    ? ? ? ? ?
     ? ? ? ?
    ? ? ? ? ?
     ? ? ? ?
    ? ? ? ? ?
     ? ? ? ?
    ? ? ? ? ?
     ? ? ? ?
    ? ? ? ? ?
)";
// Seconds after the board settles by which the hint shows.
constexpr double kHintShown = 8;
// What a player sees while thinking: the hint's pulse, which loops each second.
constexpr double kWaitingSeconds = 4;

// Draws the way a window without a GPU does.
Driver Boot() {
    Log::SetPrintLevel(Log::Level::Warning);
    const auto resources = std::make_shared<Resources>(Resources::DefaultRoot());
    return Driver({.seed = 1},
                  {.resources = resources, .display = std::make_shared<OffscreenDisplay>(resources, /*sharp=*/false)});
}

void WildPairAndFinale(Driver& driver) {
    driver.StartLevel(ParseLevelDrawing(kHeaviestLevel));
    driver.Settle();
    driver.Swap({2, 8}, {2, 9});
    Autoplay(driver);
}

// Every `stride`th of the shipped levels.
void PlayShippedLevels(Driver& driver, int stride) {
    int level = 1;
    do {
        driver.StartLevel(level);
        Autoplay(driver);
    } while ((level += stride) <= std::ssize(NetworkManager::Instance()->levelInfoList));
}

void OrdinaryPlay(Driver& driver) {
    PlayShippedLevels(driver, 12);
}

// A board of ordinary blocks, long after the hint began to pulse.
void WaitForAMove(Driver& driver) {
    driver.StartLevel(ParseLevelDrawing(kOrdinaryLevel));
    driver.Settle();
    driver.Wait(kHintShown);
}

void WholeLevelsWithoutDrawing(benchmark::State& state) {
    Driver driver = Boot();
    for (auto _ : state) PlayShippedLevels(driver, 1);
    state.counters["times_real_time"] = benchmark::Counter(Time::RealNow(), benchmark::Counter::kIsRate);
}

void Summarise(benchmark::State& state, std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["worst_ms"] = milliseconds.back();
}

// Times each frame: the game's step and then `finish`.
void MeasureFrames(benchmark::State& state, Scenario scenario, void (*finish)(Driver&)) {
    std::vector<double> milliseconds;
    for (auto _ : state) {
        Driver driver = Boot();
        driver.Settle();
        finish(driver);
        SteadyClock::time_point start;
        driver.stepping.Connect([&] { start = SteadyClock::now(); });
        driver.stepped.Connect([&] {
            finish(driver);
            milliseconds.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
        });
        scenario(driver);
    }
    Summarise(state, milliseconds);
}

// Times each frame of a waiting level, after the hint showed.
void WaitingLevel(benchmark::State& state) {
    std::vector<double> milliseconds;
    for (auto _ : state) {
        Driver driver = Boot();
        bool isTiming = false;
        SteadyClock::time_point start;
        driver.stepping.Connect([&] { start = SteadyClock::now(); });
        driver.stepped.Connect([&] {
            driver.Draw();
            const std::chrono::duration<double, std::milli> work = SteadyClock::now() - start;
            if (isTiming) milliseconds.push_back(work.count());
        });
        WaitForAMove(driver);
        isTiming = true;
        driver.Wait(kWaitingSeconds);
    }
    Summarise(state, milliseconds);
}

void LogicAndDrawList(benchmark::State& state, Scenario scenario) {
    MeasureFrames(state, scenario, [](Driver& driver) { driver.TheRuntime().BuildDrawList(); });
}

void SoftwareRenderer(benchmark::State& state, Scenario scenario) {
    MeasureFrames(state, scenario, [](Driver& driver) { driver.Draw(); });
}

void BootToDrawnLobby(benchmark::State& state) {
    for (auto _ : state) {
        Driver driver = Boot();
        driver.Draw();
        driver.Settle();
        driver.Draw();
    }
}

BENCHMARK(WholeLevelsWithoutDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LogicAndDrawList, WildPairAndFinale, WildPairAndFinale)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoftwareRenderer, OrdinaryPlay, OrdinaryPlay)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoftwareRenderer, WildPairAndFinale, WildPairAndFinale)->Unit(benchmark::kMillisecond);
BENCHMARK(WaitingLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BootToDrawnLobby)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace frelbix
