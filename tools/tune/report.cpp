/*
 * Turns trial results into a text report, a table row and the measures the star rule takes.
 * GamesOf splits the results by player and outcome; the other helpers then sort one figure of a
 * group for percentiles, or count shares of it. results[i] must belong to trials[i]. Report and
 * TableRow read the level, moves and stars from element 0, so they need at least one result, with
 * all trials from one level.
 */
#include "tune/report.h"

#include <fmt/format.h>

#include <algorithm>

namespace frelbix {
namespace {

using Results = std::vector<TrialResult>;
using Figure = int TrialResult::*;

constexpr int kWinRates[] = {10, 20, 25, 35, 50, 65, 80, 95};
constexpr Player kPlayers[] = {Player::Bot, Player::Casual};

// `all` repeats what the other two hold, so its size is wins plus losses, the base for
// percentages.
struct Games {
    Results all, wins, losses;
};

Games GamesOf(Player player, std::span<const Trial> trials, std::span<const TrialResult> results) {
    Games games;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (trials[i].player != player) continue;
        games.all.push_back(results[i]);
        (results[i].isWon ? games.wins : games.losses).push_back(results[i]);
    }
    return games;
}

std::vector<int> Sorted(const Results& results, Figure figure) {
    std::vector<int> values;
    for (const TrialResult& result : results) values.push_back(result.*figure);
    std::ranges::sort(values);
    return values;
}

// Takes the value at rank (n - 1) * percent / 100, rounded down, without interpolation: of 10
// results, 25 percent gives 225 / 100 = 2, the third lowest. Without the check for empty, size() -
// 1 would wrap to a huge index.
int Percentile(const Results& results, Figure figure, int percent) {
    if (results.empty()) return 0;
    return Sorted(results, figure)[(results.size() - 1) * percent / 100];
}

// Prints lowest, lower quartile, median, upper quartile and highest, left to right. The padded
// label lines up with the one in MovesForWinRates.
std::string Spread(std::string_view label, const Results& results, Figure figure) {
    std::string line = fmt::format("    {:<18}", label);
    for (int percent = 0; percent <= 100; percent += 25) {
        line += fmt::format("{:>7}", Percentile(results, figure, percent));
    }
    return line + '\n';
}

// Neither player looks at the move counter, so a game won in n moves would be won with any limit from n up.
std::string MovesForWinRates(const Results& wins, std::size_t games) {
    const std::vector<int> used = Sorted(wins, &TrialResult::movesUsed);
    std::string line = "    moves to win      ";
    for (const int rate : kWinRates) {
        // Rounds up, since only whole wins count: 35% of 50 games is 17.5, and (1750 + 99) / 100 =
        // 18, so the 18th lowest move count is shown. With only 12 wins there is no 18th, and the
        // rate is left out.
        const std::size_t needed = (games * rate + 99) / 100;
        if (needed <= used.size()) line += fmt::format(" {}%:{}", rate, used[needed - 1]);
    }
    return line + '\n';
}

// No games means no text, which also prevents a division by zero. Percentages are cut, not
// rounded: 2 wins of 3 show as 66%.
std::string PlayerReport(Player player, const Games& games) {
    if (games.all.empty()) return {};
    std::string text = fmt::format("  {}: won {} of {} ({}%)\n", PlayerName(player), games.wins.size(),
                                   games.all.size(), 100 * games.wins.size() / games.all.size());
    if (!games.wins.empty()) {
        text += MovesForWinRates(games.wins, games.all.size());
        text += Spread("moves left", games.wins, &TrialResult::movesLeft);
        text += Spread("score at goals", games.wins, &TrialResult::scoreAtGoals);
        text += Spread("final score", games.wins, &TrialResult::finalScore);
    }
    if (!games.losses.empty()) {
        text += Spread("lost: % of goals", games.losses, &TrialResult::percentDone);
        text += Spread("lost: score", games.losses, &TrialResult::finalScore);
    }
    return text + Spread("longest turn, s", games.all, &TrialResult::longestTurn);
}

// The percentage of all games that earn each star.
std::array<int, 3> StarShares(const Games& games) {
    std::array<int, 3> shares{};
    if (games.all.empty()) return shares;
    for (int star = 0; star < 3; ++star) {
        // Only wins can earn stars, but the share is of all games: if 9 wins out of 20 games reach
        // a star's score, its share is 900 / 20 = 45.
        const auto earned = std::ranges::count_if(
            games.wins, [&](const TrialResult& win) { return win.finalScore >= win.stars[star]; });
        shares[star] = static_cast<int>(100 * earned / std::ssize(games.all));
    }
    return shares;
}

std::string Stars(std::span<const Trial> trials, std::span<const TrialResult> results) {
    std::string text = fmt::format("  stars {} earn", fmt::join(results[0].stars, " "));
    for (const Player player : kPlayers) {
        const Games games = GamesOf(player, trials, results);
        if (!games.all.empty()) text += fmt::format(" {} {}%", PlayerName(player), fmt::join(StarShares(games), "/"));
    }
    const bool hasBoth =
        std::ranges::all_of(kPlayers, [&](Player player) { return !GamesOf(player, trials, results).all.empty(); });
    const MeasuredPlay play = Measure(trials, results);
    // Without a bot win, Percentile returns 0 for the bot's quartiles, and the rule would work
    // from scores nobody made.
    if (hasBoth && play.botWins > 0) {
        const auto& first = results[0];
        text += fmt::format("; by the rule: stars {}",
                            fmt::join(StarsByRule(play, first.isScoreMode, first.stars[0]), " "));
    }
    return text + '\n';
}

}  // namespace

std::string Report(std::span<const Trial> trials, std::span<const TrialResult> results) {
    int shuffles = 0;
    std::string warnings;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const TrialResult& result = results[i];
        const std::string_view player = PlayerName(trials[i].player);
        shuffles += result.shuffles;
        if (*result.fault) {
            warnings += fmt::format("  FAULT on seed {} ({}): {}\n", trials[i].seed, player, result.fault);
        }
        if (result.wasHeldBack) {
            warnings += fmt::format("  held back by the first star on seed {} ({})\n", trials[i].seed, player);
        }
    }

    std::string text = fmt::format("{}: {} moves; {} shuffles\n", trials[0].level, results[0].movesGiven, shuffles);
    for (const Player player : kPlayers) text += PlayerReport(player, GamesOf(player, trials, results));
    return text + Stars(trials, results) + warnings;
}

MeasuredPlay Measure(std::span<const Trial> trials, std::span<const TrialResult> results) {
    const Games bot = GamesOf(Player::Bot, trials, results);
    const Games casual = GamesOf(Player::Casual, trials, results);
    // The lowest score at the goals covers the wins of both players, while the median and
    // quartiles below each describe one player.
    Results wins = bot.wins;
    wins.insert(wins.end(), casual.wins.begin(), casual.wins.end());

    MeasuredPlay play;
    play.games = static_cast<int>(std::max(bot.all.size(), casual.all.size()));
    play.botWins = static_cast<int>(bot.wins.size());
    play.casualWins = static_cast<int>(casual.wins.size());
    play.lowestAtGoals = Percentile(wins, &TrialResult::scoreAtGoals, 0);
    play.casualMedian = Percentile(casual.wins, &TrialResult::finalScore, 50);
    play.botLowerQuartile = Percentile(bot.wins, &TrialResult::finalScore, 25);
    play.botUpperQuartile = Percentile(bot.wins, &TrialResult::finalScore, 75);
    return play;
}

std::string TableHeading() {
    return "| level | moves | bot wins | casual wins | bot stars 1/2/3 | casual stars 1/2/3 |\n"
           "|---|---|---|---|---|---|\n";
}

std::string TableRow(std::span<const Trial> trials, std::span<const TrialResult> results) {
    std::string row = fmt::format("| {} | {} |", trials[0].level, results[0].movesGiven);
    // Both win-rate cells come before the star cells, so the star cells are gathered apart and
    // appended last. The order of kPlayers must match TableHeading, and a player without games
    // still gets blank cells to keep the columns aligned.
    std::string shares;
    for (const Player player : kPlayers) {
        const Games games = GamesOf(player, trials, results);
        if (games.all.empty()) {
            row += " |";
            shares += " |";
            continue;
        }
        row += fmt::format(" {}% |", 100 * games.wins.size() / games.all.size());
        shares += fmt::format(" {}% |", fmt::join(StarShares(games), "/"));
    }
    return row + shares + '\n';
}

}  // namespace frelbix
