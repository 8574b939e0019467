// What opening the saved preferences costs at launch: on a first one, when the file is created, and on a later one.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/desktop/sqlite_preferences.h"

namespace frelbix {
namespace {

namespace fs = std::filesystem;

void OpenPreferences(benchmark::State& state, bool isFirstLaunch) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("frelbix-bench-preferences-{}", getpid());
    const fs::path file = folder / "preferences.db";
    fs::remove_all(folder);
    SqlitePreferences(file).SetInt("level", 1);
    std::optional<SqlitePreferences> preferences;
    for (auto _ : state) {
        state.PauseTiming();
        preferences.reset();
        if (isFirstLaunch) fs::remove_all(folder);
        state.ResumeTiming();
        preferences.emplace(file);
    }
    preferences.reset();
    fs::remove_all(folder);
}

BENCHMARK_CAPTURE(OpenPreferences, FirstLaunch, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPreferences, LaterLaunch, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace frelbix
