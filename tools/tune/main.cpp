/*
 * Plays each level many times with simulated players and prints how it went. Each level is a batch
 * of its own: its trials are listed, played, reported and, with --record, written back before the
 * next level starts. A trial with a fault only keeps its own level from being recorded and makes
 * the exit status a failure, while an exception ends the whole run.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "tune/record.h"
#include "tune/report.h"

namespace {

using namespace frelbix;

bool IsShipped(const std::string& level) {
    return level.find_first_not_of("0123456789") == std::string::npos;
}

// Both players get the same seeds, so their results compare like with like. With the defaults,
// that is seeds 1 to 30 for the bot, then 1 to 30 for the casual player, 60 trials in all.
std::vector<Trial> TrialsOf(const std::string& level, const std::vector<Player>& players, int seeds, int firstSeed,
                            std::optional<int> moves) {
    std::vector<Trial> trials;
    for (const Player player : players) {
        for (int i = 0; i < seeds; ++i) trials.push_back({level, firstSeed + i, moves, player});
    }
    return trials;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> levels;
    int seeds = 30, firstSeed = 1, jobs = 1;
    std::optional<int> moves;
    std::optional<std::string> onlyPlayer;
    std::optional<std::filesystem::path> recordFolder;

    CLI::App app("Lets the bot and a casual player try levels, and reports how hard they are", "frelbix-tune");
    app.add_option("levels", levels, "Numbers of shipped levels, or drawing files")->required();
    app.add_option("--seeds", seeds, "Games a level and player")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--first-seed", firstSeed, "The seed of the first game")->capture_default_str();
    app.add_option("--jobs", jobs, "Games at a time")->check(CLI::PositiveNumber)->capture_default_str();
    CLI::Option* movesOption =
        app.add_option("--moves", moves, "Play with this many moves instead")->check(CLI::PositiveNumber);
    CLI::Option* playerOption =
        app.add_option("--player", onlyPlayer, "Only this one plays")->check(CLI::IsMember({"bot", "casual"}));
    // The exclusions ensure that what is recorded comes from both players, with no override of the
    // moves.
    app.add_option("--record", recordFolder, "Set the stars of the shipped levels in these drawings by the rule")
        ->check(CLI::ExistingDirectory)
        ->excludes(movesOption)
        ->excludes(playerOption);
    // Returns from main by itself after a bad argument or --help.
    CLI11_PARSE(app, argc, argv);

    // Checked before any game is played, because recording turns the level's name into a number.
    if (recordFolder && !std::ranges::all_of(levels, IsShipped)) {
        std::cerr << "frelbix-tune: --record takes shipped levels, by number\n";
        return EXIT_FAILURE;
    }
    std::vector<Player> players = {Player::Bot, Player::Casual};
    // The result is dereferenced unchecked, so each name that --player accepts must be one that
    // PlayerNamed knows.
    if (onlyPlayer) players = {*PlayerNamed(*onlyPlayer)};

    bool hasFault = false;
    std::string table = TableHeading();
    try {
        for (const std::string& level : levels) {
            const std::vector<Trial> trials = TrialsOf(level, players, seeds, firstSeed, moves);
            const std::vector<TrialResult> results = PlayTrials(trials, jobs);
            // Flushed so that a finished level shows while the next one is still being played, and
            // stays on screen if that one throws.
            std::cout << Report(trials, results) << std::flush;
            table += TableRow(trials, results);
            // An empty fault string means that the trial went well; the pointer itself must not be
            // null.
            const bool isFaulty =
                std::ranges::any_of(results, [](const TrialResult& result) { return *result.fault != '\0'; });
            hasFault |= isFaulty;

            if (!recordFolder || isFaulty) continue;
            MeasuredPlay play = Measure(trials, results);
            play.firstSeed = firstSeed;
            // The first result speaks for the level's mode and first star goal. There is at least
            // one trial, as --seeds must be positive and there is always a player.
            RecordPlay(*recordFolder, std::stoi(level), play, results[0].isScoreMode, results[0].stars[0]);
        }
    } catch (const std::exception& error) {
        std::cerr << "frelbix-tune: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    if (levels.size() > 1) std::cout << '\n' << table;
    return hasFault ? EXIT_FAILURE : EXIT_SUCCESS;
}
