// A level's stars come from play, not from taste: two players try it from the same seeds, and the stars follow from
// their scores by the rule in assets/levels/README.md. frelbix-tune measures the play and keeps it in a record beside
// the drawings; frelbix-levels check holds each level's stars to that record.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace frelbix {

inline constexpr std::string_view kPlayRecordFile = "play.txt";

// How one level went, from the figures that the rule needs.
struct MeasuredPlay {
    // Of the drawing without its stars, so that a changed level shows that it needs to be measured again.
    std::string fingerprint;
    // Games a player, on the seeds from `firstSeed` on.
    int firstSeed = 1;
    int games = 0;
    int botWins = 0;
    int casualWins = 0;
    // Of every clear by either player, the score at the moment the goals were met.
    int lowestAtGoals = 0;
    // Final scores of the clears.
    int casualMedian = 0;
    int botLowerQuartile = 0;
    int botUpperQuartile = 0;

    bool operator==(const MeasuredPlay&) const = default;
};

// By level number.
using PlayRecord = std::map<int, MeasuredPlay>;

// Throws ParseError, naming the line at fault.
PlayRecord ParsePlayRecord(std::string_view text);
std::string PrintPlayRecord(const PlayRecord& record);

std::string FingerprintOf(std::string_view drawing);

// In the score mode the first star is the level's goal, which the caller keeps.
std::array<int, 3> StarsByRule(const MeasuredPlay& play, bool isScoreMode, int scoreGoal);

// Why the stars do not follow the play, if they do not: one line a star.
std::vector<std::string> StarDrift(const MeasuredPlay& play, const std::array<int, 3>& stars, bool isScoreMode);

// A line for each level of the folder whose stars or drawing no longer fit the record, such as "level 7: ...". A
// folder without a record has nothing to hold its stars to.
std::vector<std::string> CheckStarRule(const std::filesystem::path& folder, const nlohmann::ordered_json& document);

}  // namespace frelbix
