#include "tune/report.h"

#include <fmt/format.h>

#include <algorithm>

namespace frelbix {
namespace {

using Results = std::vector<TrialResult>;
using Figure = int TrialResult::*;

constexpr int kWinRates[] = {20, 35, 50, 65, 80, 95};
// The second star goes to about two wins in three, the third to one in four.
constexpr int kSecondStarPercentile = 35;
constexpr int kThirdStarPercentile = 75;

std::vector<int> Sorted(const Results& results, Figure figure) {
    std::vector<int> values;
    for (const TrialResult& result : results) values.push_back(result.*figure);
    std::ranges::sort(values);
    return values;
}

int Percentile(const Results& results, Figure figure, int percent) {
    return Sorted(results, figure)[(results.size() - 1) * percent / 100];
}

std::string Spread(std::string_view label, const Results& results, Figure figure) {
    std::string line = fmt::format("  {:<18}", label);
    for (int percent = 0; percent <= 100; percent += 25) {
        line += fmt::format("{:>7}", Percentile(results, figure, percent));
    }
    return line + '\n';
}

// The bot never looks at the move counter, so a game won in n moves would be won with any limit from n up.
std::string MovesForWinRates(const Results& wins, std::size_t games) {
    const std::vector<int> used = Sorted(wins, &TrialResult::movesUsed);
    std::string line = "  moves to win      ";
    for (const int rate : kWinRates) {
        const std::size_t needed = (games * rate + 99) / 100;
        if (needed <= used.size()) line += fmt::format(" {}%:{}", rate, used[needed - 1]);
    }
    return line + '\n';
}

int RoundedDown(int score) {
    const int step = score < 5000 ? 100 : 500;
    return std::max(score / step * step, 100);
}

std::string Stars(const Results& wins) {
    const auto winsWith = [&](int star) {
        return std::ranges::count_if(wins, [&](const TrialResult& win) { return win.finalScore >= win.stars[star]; });
    };
    // A third of the lowest, because a person may well meet the goals with fewer points than the bot ever does.
    const int first = RoundedDown(Percentile(wins, &TrialResult::scoreAtGoals, 0) / 3);
    const int second = RoundedDown(Percentile(wins, &TrialResult::finalScore, kSecondStarPercentile));
    const int third = RoundedDown(Percentile(wins, &TrialResult::finalScore, kThirdStarPercentile));
    return fmt::format("  stars {} earned {}/{}/{} times; suggested: stars {} {} {}\n", fmt::join(wins[0].stars, " "),
                       wins.size(), winsWith(1), winsWith(2), first, second, third);
}

}  // namespace

std::string Report(std::span<const Trial> trials, std::span<const TrialResult> results) {
    Results wins, losses;
    int shuffles = 0;
    std::string warnings;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const TrialResult& result = results[i];
        (result.isWon ? wins : losses).push_back(result);
        shuffles += result.shuffles;
        if (*result.fault) warnings += fmt::format("  FAULT on seed {}: {}\n", trials[i].seed, result.fault);
        if (result.wasHeldBack) warnings += fmt::format("  held back by the first star on seed {}\n", trials[i].seed);
    }

    std::string text = fmt::format("{}: won {} of {} ({}%) with {} moves; {} shuffles\n", trials[0].level, wins.size(),
                                   results.size(), 100 * wins.size() / results.size(), results[0].movesGiven, shuffles);
    if (!wins.empty()) {
        text += MovesForWinRates(wins, results.size());
        text += Spread("moves left", wins, &TrialResult::movesLeft);
        text += Spread("score at goals", wins, &TrialResult::scoreAtGoals);
        text += Spread("final score", wins, &TrialResult::finalScore);
        text += Stars(wins);
    }
    if (!losses.empty()) {
        text += Spread("lost: % of goals", losses, &TrialResult::percentDone);
        text += Spread("lost: score", losses, &TrialResult::finalScore);
    }
    return text + Spread("longest turn, s", {results.begin(), results.end()}, &TrialResult::longestTurn) + warnings;
}

}  // namespace frelbix
