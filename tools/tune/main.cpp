#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "tune/report.h"

int main(int argc, char** argv) {
    using namespace frelbix;
    std::vector<std::string> levels;
    int seeds = 30, firstSeed = 1, jobs = 1;
    std::optional<int> moves;

    CLI::App app("Lets the bot play levels, and reports how hard they are", "frelbix-tune");
    app.add_option("levels", levels, "Numbers of shipped levels, or drawing files")->required();
    app.add_option("--seeds", seeds, "Games a level")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--first-seed", firstSeed, "The seed of the first game")->capture_default_str();
    app.add_option("--jobs", jobs, "Games at a time")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--moves", moves, "Play with this many moves instead")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    bool hasFault = false;
    try {
        for (const std::string& level : levels) {
            std::vector<Trial> trials;
            for (int i = 0; i < seeds; ++i) trials.push_back({level, firstSeed + i, moves});
            const std::vector<TrialResult> results = PlayTrials(trials, jobs);
            std::cout << Report(trials, results) << std::flush;
            hasFault |= std::ranges::any_of(results, [](const TrialResult& result) { return *result.fault != '\0'; });
        }
    } catch (const std::exception& error) {
        std::cerr << "frelbix-tune: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return hasFault ? EXIT_FAILURE : EXIT_SUCCESS;
}
