// How fast the real game runs. The budgets are in docs/architecture.md.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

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
constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr int kFramesBetweenDrawings = 6;
// Seconds after the board settles by which the hint shows.
constexpr double kHintShown = 8;
// What a player sees while thinking: the hint's pulse, which loops each second.
constexpr double kWaitingSeconds = 4;

// Draws the way a window without a GPU does.
// Draws as a window with that many pixels to a canvas unit.
Driver Boot(float pixelsPerUnit = 1) {
    Log::SetPrintLevel(Log::Level::Warning);
    const auto resources = std::make_shared<Resources>(Resources::DefaultRoot());
    const auto display = std::make_shared<OffscreenDisplay>(resources, /*sharp=*/false);
    display->SetPixelsPerUnit(pixelsPerUnit);
    return Driver({.seed = 1}, {.resources = resources, .display = display});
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

// The first two levels of ordinary play, few enough frames to count their instructions under callgrind.
void TwoOrdinaryLevels(Driver& driver) {
    for (const int level : {1, 13}) {
        driver.StartLevel(level);
        Autoplay(driver);
    }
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

// Game time per second of work, for one shipped level at a time.
void OneLevelWithoutDrawing(benchmark::State& state, int level) {
    Driver driver = Boot();
    double gameSeconds = 0;
    for (auto _ : state) {
        driver.StartLevel(level);
        const double start = Time::RealNow();
        Autoplay(driver);
        gameSeconds += Time::RealNow() - start;
    }
    state.counters["times_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}

// The CPU that the main thread (CLOCK_THREAD_CPUTIME_ID) or the process has used, in milliseconds.
double CpuMilliseconds(clockid_t clock) {
    timespec used{};
    clock_gettime(clock, &used);
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

long PageFaults() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    return used.ru_minflt;
}

// Level 1 as a process's first level, as a player's runs, and then once more: what the first pays that the second
// does not, in CPU on the main thread and on all, the pages that it touches first and the heap that it grows. Run it
// alone, in a process of its own (tools/scripts/first_level_speed), since any benchmark before it leaves the process
// warm.
void FirstLevelWithoutDrawing(benchmark::State& state) {
    for (auto _ : state) {
        Driver driver = Boot();
        driver.Settle();
        for (const std::string name : {"first", "again"}) {
            driver.StartLevel(1);
            const double start = Time::RealNow();
            const auto wallStart = SteadyClock::now();
            const double mainCpu = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID),
                         allCpu = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
            const long faults = PageFaults();
            const std::size_t arena = mallinfo2().arena;
            Autoplay(driver);
            const std::chrono::duration<double> wall = SteadyClock::now() - wallStart;
            const double gameSeconds = Time::RealNow() - start;
            state.counters[name + "_times_real_time"] = gameSeconds / wall.count();
            state.counters[name + "_main_cpu_ms_per_game_s"] =
                (CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - mainCpu) / gameSeconds;
            state.counters[name + "_cpu_ms_per_game_s"] =
                (CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - allCpu) / gameSeconds;
            state.counters[name + "_page_faults"] = double(PageFaults() - faults);
            state.counters[name + "_heap_grown_mb"] = double(mallinfo2().arena - arena) / (1024 * 1024);
        }
    }
}

// Frames come at 60 a second of the wall clock, as in a window, and not back to back: a frame that follows a sleep
// finds its caches cold and the other threads asleep, and costs about twice as much.
class WallClockPacer {
public:
    void WaitForNextFrame() {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::TargetFrameRate();
        frameStart = std::max(frameStart + period, SteadyClock::now());
        std::this_thread::sleep_until(frameStart);
    }

private:
    SteadyClock::time_point frameStart = SteadyClock::now();
};

// The CPU that all of the process's threads used since the last call, in milliseconds: a frame's whole cost, with the
// pictures made aside and the bands drawn by other threads.
class ProcessCpu {
public:
    double Since() {
        const double now = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        return now - std::exchange(last, now);
    }

private:
    double last = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
};

// The frames' work and their CPU on all threads.
struct FrameFigures {
    std::vector<double> work;
    std::vector<double> cpu;
};

void Summarise(benchmark::State& state, std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["worst_ms"] = milliseconds.back();
    const auto late = std::ranges::count_if(milliseconds, [](double work) { return work > kFrameBudgetMs; });
    state.counters["late_percent"] = 100.0 * double(late) / double(milliseconds.size());
}

void Summarise(benchmark::State& state, FrameFigures figures) {
    Summarise(state, std::move(figures.work));
    std::ranges::sort(figures.cpu);
    state.counters["cpu_median_ms"] = figures.cpu[figures.cpu.size() / 2];
    state.counters["cpu_p99_ms"] = figures.cpu[figures.cpu.size() * 99 / 100];
}

// What the process holds now and at most, in MB.
std::pair<double, double> ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    double now = 0, most = 0;
    for (std::string line; std::getline(status, line);) {
        const auto read = [&](std::string_view key, double& into) {
            if (line.starts_with(key)) into = std::stod(line.substr(key.size())) / 1024;
        };
        read("VmRSS:", now);
        read("VmHWM:", most);
    }
    return {now, most};
}

// What the heap holds in use, in MB: against the resident figure, it tells what the game keeps from what the
// allocator keeps free.
double HeapInUseMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

constexpr int kLevelsBetweenCounts = 60;

// Memory in the lobby and after the first levels drawn as in a window, a few frames a second so that it takes less
// time but still meets every picture.
void MemoryOverLevels(benchmark::State& state, int levels) {
    for (auto _ : state) {
        Driver driver = Boot();
        driver.Settle();
        driver.Draw();
        state.counters["lobby_mb"] = ResidentMegabytes().first;
        state.counters["lobby_heap_mb"] = HeapInUseMegabytes();
        int frame = 0;
        driver.stepped.Connect([&] {
            if (++frame % kFramesBetweenDrawings == 0) driver.Draw();
        });
        const int shipped = static_cast<int>(std::ssize(NetworkManager::Instance()->levelInfoList));
        for (int level = 1; level <= levels; ++level) {
            // Past the last shipped level, round again from the first.
            driver.StartLevel((level - 1) % shipped + 1);
            Autoplay(driver);
            if (level % kLevelsBetweenCounts == 0 && level < levels) {
                const std::string after = "after_" + std::to_string(level);
                state.counters[after + "_mb"] = ResidentMegabytes().first;
                state.counters[after + "_heap_mb"] = HeapInUseMegabytes();
            }
        }
        const auto [now, most] = ResidentMegabytes();
        state.counters["after_levels_mb"] = now;
        state.counters["after_levels_heap_mb"] = HeapInUseMegabytes();
        state.counters["most_mb"] = most;
    }
}

// Times each frame, paced as in a window: the game's step and then `finish`.
void MeasureFrames(benchmark::State& state, Scenario scenario, void (*finish)(Driver&), float pixelsPerUnit = 1) {
    FrameFigures figures;
    for (auto _ : state) {
        Driver driver = Boot(pixelsPerUnit);
        driver.Settle();
        finish(driver);
        WallClockPacer pacer;
        ProcessCpu cpu;
        SteadyClock::time_point start;
        driver.stepping.Connect([&] {
            pacer.WaitForNextFrame();
            start = SteadyClock::now();
        });
        driver.stepped.Connect([&] {
            finish(driver);
            figures.work.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
            figures.cpu.push_back(cpu.Since());
        });
        scenario(driver);
    }
    Summarise(state, std::move(figures));
}

// Times each frame of a waiting level, after the hint showed, paced as in a window.
void WaitingLevel(benchmark::State& state) {
    FrameFigures figures;
    for (auto _ : state) {
        Driver driver = Boot();
        bool isTiming = false;
        WallClockPacer pacer;
        ProcessCpu cpu;
        SteadyClock::time_point start;
        driver.stepping.Connect([&] {
            if (isTiming) pacer.WaitForNextFrame();
            start = SteadyClock::now();
        });
        driver.stepped.Connect([&] {
            driver.Draw();
            const std::chrono::duration<double, std::milli> work = SteadyClock::now() - start;
            const double used = cpu.Since();
            if (!isTiming) return;
            figures.work.push_back(work.count());
            figures.cpu.push_back(used);
        });
        WaitForAMove(driver);
        isTiming = true;
        cpu.Since();
        driver.Wait(kWaitingSeconds);
    }
    Summarise(state, std::move(figures));
}

void LogicAndDrawList(benchmark::State& state, Scenario scenario) {
    MeasureFrames(state, scenario, [](Driver& driver) { driver.TheRuntime().BuildDrawList(); });
}

void SoftwareRenderer(benchmark::State& state, Scenario scenario) {
    MeasureFrames(state, scenario, [](Driver& driver) { driver.Draw(); });
}

// The canvas as a maximised window of 3840 x 2139 draws it: the board and its effects at that many pixels, without
// the scenery that the window shows beside it.
constexpr float kPixelsPerUnitAt4K = 2139.0f / 1280;

void SoftwareRendererAt4K(benchmark::State& state, Scenario scenario) {
    MeasureFrames(
        state, scenario, [](Driver& driver) { driver.Draw(); }, kPixelsPerUnitAt4K);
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
BENCHMARK_CAPTURE(OneLevelWithoutDrawing, 1, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneLevelWithoutDrawing, 30, 30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneLevelWithoutDrawing, 60, 60)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstLevelWithoutDrawing)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(LogicAndDrawList, WildPairAndFinale, WildPairAndFinale)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoftwareRenderer, OrdinaryPlay, OrdinaryPlay)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoftwareRenderer, TwoOrdinaryLevels, TwoOrdinaryLevels)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(SoftwareRenderer, WildPairAndFinale, WildPairAndFinale)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoftwareRendererAt4K, OrdinaryPlay, OrdinaryPlay)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoftwareRendererAt4K, WildPairAndFinale, WildPairAndFinale)->Unit(benchmark::kMillisecond);
BENCHMARK(WaitingLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BootToDrawnLobby)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MemoryOverLevels, 10, 10)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(MemoryOverLevels, 60, 60)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(MemoryOverLevels, 180, 180)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace frelbix
