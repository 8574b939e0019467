/*
 * Builds a trial from each script, spreads the kills over the trials and tallies by deed what the
 * next start found. A single mixed state makes the exit code a failure, as does an exception,
 * which ends the run at once.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <array>
#include <map>

#include "engine/random.h"
#include "kill/kill_trial.h"
#include "platform/log.h"

namespace frelbix {
namespace {

bool SurvivesKills(int kills, Random random) {
    std::vector<KillTrial> trials;
    for (KillScript& script : KillScripts()) trials.emplace_back(std::move(script));

    bool survives = true;
    std::map<std::string, std::array<int, 3>> tally;  // by KillTrial::Found
    // With three trials, kills 0 to 5 go to trials 0, 1, 0, 2, 0 and 1.
    for (int kill = 0; kill < kills; ++kill) {
        // The game has as many deeds as the editors together, so it gets every second kill.
        const std::size_t trial = kill % 2 == 0 ? 0 : 1 + kill / 2 % (trials.size() - 1);
        const KillTrial::Result result = trials[trial].KillOnce(random);
        // A new deed starts with three zeros. The index follows the order of Found, which the
        // table's columns must match; deeds of the same name share a row.
        ++tally[result.deed][static_cast<int>(result.found)];
        if (result.found != KillTrial::Found::Mix) continue;
        fmt::print("Killed while {}, the next start found {}\n", result.deed, result.state);
        survives = false;
    }
    constexpr char kRow[] = "{:26}{:>7}{:>7}{:>7}\n";
    fmt::print(fmt::runtime(kRow), "killed while", "before", "after", "mix");
    for (const auto& [deed, counts] : tally) fmt::print(fmt::runtime(kRow), deed, counts[0], counts[1], counts[2]);
    return survives;
}

}  // namespace
}  // namespace frelbix

int main(int argc, char** argv) {
    using namespace frelbix;
    int kills = 200;
    // The seed fixes the draws, but the moments also depend on the durations measured in this run.
    std::uint64_t seed = 1;
    CLI::App app("Kills the game at random moments, and checks what the next start finds", "frelbix-kill");
    app.add_option("--kills", kills, "How often")->capture_default_str();
    app.add_option("--seed", seed, "Chooses the moments");
    CLI11_PARSE(app, argc, argv);

    Log::SetPrintLevel(Log::Level::Error);
    try {
        return SurvivesKills(kills, Random(seed)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "frelbix-kill: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
