/*
 * Derives a level's three stars from measured play, and reports stars that have strayed from it.
 * The measurements are kept as text, one line a level, which ParsePlayRecord and PrintPlayRecord
 * read and write with the same order of fields. A fingerprint of the drawing ties a measurement to
 * the level as it was played, and stars are compared only while it still matches. StarsByRule and
 * StarDrift get the second star's figure from one helper, which keeps the setting and the checking
 * of stars in step.
 */
#include "levels/star_rule.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "core/game_global_data.h"
#include "core/text_parse.h"
#include "platform/resources.h"
#include "services/records/level_records.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

// Below this, the median of the casual player's clears says too little: a few lucky cascades would set the star.
// The bot's weaker clears stand in.
constexpr int kFewestCasualClears = 20;
// How far a star may stray from its figure: a fifth, either way.
constexpr int kDriftDivisor = 5;
// The level, the fingerprint and the eight figures of ParseMeasuredPlay. A new field has to be
// added there, here and in PrintPlayRecord together.
constexpr int kRecordFields = 10;

// Goes down in steps of 100 below 5000 and of 500 from there on, but not under 100: 4999 gives
// 4900, 5700 gives 5500 and 40 gives 100.
int RoundedDown(int score) {
    const int step = score < 5000 ? 100 : 500;
    return std::max(score / step * step, 100);
}

// The figure for the second star, and what it is.
std::pair<int, std::string_view> SecondStarFigure(const MeasuredPlay& play) {
    if (play.casualWins >= kFewestCasualClears) return {play.casualMedian, "the median of the casual player's clears"};
    return {play.botLowerQuartile, "the lower quartile of the bot's clears"};
}

// Multiplies rather than divides, so that integer rounding does not shift the limit. For a figure
// of 1000, a star of 1200 still passes, as 200 * 5 is not above 1000, while 1201 drifts with 1005.
bool Drifts(int star, int figure) {
    return std::abs(star - figure) * kDriftDivisor > figure;
}

// Indexes the words without a check of its own, so the caller must have made sure that there are
// kRecordFields of them. The level in words[0] is left to the caller.
MeasuredPlay ParseMeasuredPlay(const std::vector<std::string_view>& words) {
    MeasuredPlay play;
    play.fingerprint = words[1];
    // Listed in the order of the record's fields, from the third word on; swapping two entries
    // would silently swap their figures.
    int* const figures[] = {&play.firstSeed,     &play.games,        &play.botWins,          &play.casualWins,
                            &play.lowestAtGoals, &play.casualMedian, &play.botLowerQuartile, &play.botUpperQuartile};
    for (std::size_t i = 0; i < std::size(figures); ++i) {
        const std::optional<int> figure = TryParseInt(words[i + 2]);
        if (!figure || *figure < 0) throw ParseError(fmt::format("\"{}\" is not a count or a score", words[i + 2]));
        *figures[i] = *figure;
    }
    return play;
}

// A null play means that the record has no line for this level. The tests build on each other and
// the first to fail is the only one reported: the stars are held to the figures only if those were
// measured on this very drawing and the bot cleared it at least once.
std::vector<std::string> FaultsOf(const MeasuredPlay* play, const std::optional<std::string>& drawing,
                                  const GameInfo_Json& row) {
    if (!play) return {"its play has not been measured"};
    if (!drawing || FingerprintOf(*drawing) != play->fingerprint) return {"it has changed since its play was measured"};
    if (play->botWins == 0) return {"the bot never cleared it, so its stars have nothing to go by"};
    return StarDrift(*play, {row.star_point_1, row.star_point_2, row.star_point_3}, row.game_mode == GAME_SCORE);
}

}  // namespace

PlayRecord ParsePlayRecord(std::string_view text) {
    PlayRecord record;
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++lineNumber;
        const std::string_view content = Trim(line.substr(0, line.find('#')));
        if (content.empty()) continue;
        try {
            const std::vector<std::string_view> words = SplitNonEmpty(content, ' ');
            if (words.size() != kRecordFields) throw ParseError(fmt::format("it needs {} fields", kRecordFields));
            const std::optional<int> level = TryParseInt(words[0]);
            if (!level || *level < 1) throw ParseError(fmt::format("\"{}\" is not a level", words[0]));
            // emplace leaves an existing entry alone and returns false, so a second line for a
            // level is an error and does not override the first.
            if (!record.emplace(*level, ParseMeasuredPlay(words)).second) throw ParseError("the level is there twice");
        } catch (const ParseError& error) {
            // The errors above do not know their place. The number added here counts blank lines
            // and comments too, so it matches what a text editor shows.
            throw ParseError(fmt::format("line {}: {}", lineNumber, error.what()));
        }
    }
    return record;
}

// The heading's lines start with '#', so ParsePlayRecord skips them. The map hands over the levels
// in ascending order, whatever order they were added in.
std::string PrintPlayRecord(const PlayRecord& record) {
    std::string text =
        "# How the bot and the casual player fared on each level, written by frelbix-tune --record. README.md says\n"
        "# how the stars follow from it. A line: the level, its fingerprint, the first seed, the games a player, the\n"
        "# bot's and the casual player's wins, the lowest score at the goals, the median of the casual player's final\n"
        "# scores, and the lower and upper quartiles of the bot's.\n";
    for (const auto& [level, play] : record) {
        text += fmt::format("{:02} {} {} {} {} {} {} {} {} {}\n", level, play.fingerprint, play.firstSeed, play.games,
                            play.botWins, play.casualWins, play.lowestAtGoals, play.casualMedian, play.botLowerQuartile,
                            play.botUpperQuartile);
    }
    return text;
}

// FNV-1a over the words of each line, leaving out comments, spacing and the stars.
std::string FingerprintOf(std::string_view drawing) {
    // A change to what is hashed makes the fingerprints in existing records stale, and
    // CheckStarRule would then report those levels as changed.
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto add = [&](std::string_view text) {
        // Without the cast, bytes above 127 would be sign-extended where char is signed, and the
        // same drawing would hash differently from one platform to another.
        for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    };
    for (const std::string_view line : Split(drawing, '\n')) {
        const std::vector<std::string_view> words = SplitNonEmpty(Trim(line.substr(0, line.find('#'))), ' ');
        if (words.empty() || words[0] == "stars") continue;
        // The separators keep the boundaries between words in the hash: "ab c" and "a bc" would
        // otherwise feed it the same bytes.
        for (const std::string_view word : words) add(word), add(" ");
        add("\n");
    }
    return fmt::format("{:016x}", hash);
}

// Each star is raised to at least the one before it. With a lowest score of 2000, a second figure
// of 4650 and an upper quartile of 6300, the stars are 600, 4600 and 6000. In the score mode with
// a goal of 5000 they are 5000, 5000 and 6000.
std::array<int, 3> StarsByRule(const MeasuredPlay& play, bool isScoreMode, int scoreGoal) {
    // A third of the lowest, because a person may well meet the goals with fewer points than either player did.
    const int first = isScoreMode ? scoreGoal : RoundedDown(play.lowestAtGoals / 3);
    const int second = std::max(RoundedDown(SecondStarFigure(play).first), first);
    return {first, second, std::max(RoundedDown(play.botUpperQuartile), second)};
}

std::vector<std::string> StarDrift(const MeasuredPlay& play, const std::array<int, 3>& stars, bool isScoreMode) {
    std::vector<std::string> lines;
    // The first star is tested in one direction only: it may lie far below the lowest score, but
    // not above it. In the score mode it is the goal and not a figure from play, so it is not
    // tested.
    if (!isScoreMode && stars[0] > play.lowestAtGoals) {
        lines.push_back(fmt::format("star 1, {}, would hold back a player who met the goals with {}", stars[0],
                                    play.lowestAtGoals));
    }
    const auto [second, secondName] = SecondStarFigure(play);
    if (Drifts(stars[1], second)) {
        lines.push_back(fmt::format("star 2, {}, is more than a fifth from {}, {}", stars[1], secondName, second));
    }
    if (Drifts(stars[2], play.botUpperQuartile)) {
        lines.push_back(fmt::format("star 3, {}, is more than a fifth from the upper quartile of the bot's clears, {}",
                                    stars[2], play.botUpperQuartile));
    }
    return lines;
}

std::vector<std::string> CheckStarRule(const std::filesystem::path& folder, const Json& document) {
    const Resources files(folder);
    const std::optional<std::string> text = files.Read(std::string(kPlayRecordFile));
    if (!text) return {};

    PlayRecord record;
    try {
        record = ParsePlayRecord(*text);
    } catch (const ParseError& error) {
        // Returned as a fault instead of thrown, so that it is listed along with what the other
        // checks found. No level is compared in that case.
        return {fmt::format("{}: {}", kPlayRecordFile, error.what())};
    }
    std::vector<std::string> lines;
    const auto rows = ReadRecord<std::vector<GameInfo_Json>>(Member(Member(document.at(0), "result"), "gameRankList"));
    for (const GameInfo_Json& row : rows) {
        const auto found = record.find(row.gid);
        const MeasuredPlay* const play = found == record.end() ? nullptr : &found->second;
        for (const std::string& fault : FaultsOf(play, files.Read(fmt::format("{:02}.level", row.gid)), row)) {
            lines.push_back(fmt::format("level {}: {}", row.gid, fault));
        }
    }
    return lines;
}

}  // namespace frelbix
