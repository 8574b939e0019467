/*
 * Turns a drawing, line by line, into the JSON row of a level. ParseLevelDrawing hands each line
 * to one Parser, which takes it as a setting if its first word is a known key, and otherwise as
 * the next half-row of a picture. What is read piles up in the parser's fields, and Row puts it
 * together at the end, because the likely mode and stars depend on lines that may come late. Raw
 * fields go in last and win over the rest. A ParseError raised by a line gains that line's number
 * on its way out.
 */
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "board/data_parsing_manager.h"
#include "core/game_global_data.h"
#include "levels/board_sketch.h"
#include "levels/level_drawing.h"

namespace frelbix {
namespace Drawing {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string_view>;
using Stars = std::array<int, 3>;

constexpr int kDefaultMoves = 20;
constexpr std::string_view kDefaultDrops = "R O Y G B";
// A level is not won below its first star. Without a say from the drawing, goals alone decide; and with no goals the
// level just goes on.
constexpr Stars kStarsWithGoals = {1, 5000, 10000};
constexpr Stars kStarsOutOfReach = {1000000, 2000000, 3000000};

Words WordsOf(std::string_view text) {
    return SplitNonEmpty(text, ' ');
}

template <class Meaning>
Meaning Lookup(const Vocabulary<Meaning>& vocabulary, std::string_view word, std::string_view what) {
    const std::optional<Meaning> meaning = vocabulary.Find(word);
    if (!meaning) throw ParseError(fmt::format("\"{}\" is not {}", word, what));
    return *meaning;
}

// Gives back the text itself and not the word found in it, so the text must come trimmed, as
// ReadLine leaves a setting's value.
std::string_view OnlyWord(std::string_view text) {
    if (WordsOf(text).size() != 1) throw ParseError("expected one value");
    return text;
}

int Count(std::string_view word) {
    const int count = ParseInt(word);
    if (count < 0) throw ParseError(fmt::format("{} is negative", count));
    return count;
}

// The word is a view into the line it was cut from, so it has to be used while that text lives.
struct Weighted {
    std::string_view word;
    std::int16_t weight;
};

// "R:3 B" is three of R and one of B.
std::vector<Weighted> WeightedWords(std::string_view text) {
    std::vector<Weighted> items;
    for (const std::string_view item : WordsOf(text)) {
        const std::size_t colon = item.find(':');
        const std::string_view weight = colon == std::string_view::npos ? "1" : item.substr(colon + 1);
        // Called just for its refusal of a negative number; the value itself is read as 16 bits in
        // the next line.
        Count(weight);
        items.push_back({item.substr(0, colon), ParseInt16(weight)});
    }
    if (items.empty()) throw ParseError("the list is empty");
    return items;
}

// Goals and drop rates have no room for a piece's state, but for the spinning top's own code.
ObjectType KindOf(std::string_view word) {
    const Piece piece = Lookup(Pieces(), word, "a piece");
    if (piece.modeIndex == 0) return {piece.blockType, piece.colorType, piece.obstacleType};
    if (piece.obstacleType == ObstacleType::TopSpin) return {.obstacleType = ObstacleType::TopSpin_1};
    throw ParseError(fmt::format("\"{}\" cannot have its number here", word));
}

std::vector<DropObjectItem> DropsOf(std::string_view text) {
    std::vector<DropObjectItem> drops;
    for (const auto& [word, weight] : WeightedWords(text)) drops.push_back({KindOf(word), weight});
    return drops;
}

// Takes a leading "0 4 8:" off the text; without one, all columns are meant.
std::vector<int> TakeColumns(std::string_view& text) {
    // A leading digit is what marks a list of columns. A colon alone would not do, since "R:3 B"
    // has one in its weights.
    const bool isListed = !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
    const std::size_t colon = text.find(':');
    if (isListed && colon == std::string_view::npos) throw ParseError("the columns must end in a colon");

    std::vector<int> columns;
    for (const std::string_view word : WordsOf(isListed ? text.substr(0, colon) : "0 1 2 3 4 5 6 7 8")) {
        columns.push_back(Count(word));
        if (columns.back() >= kVisualColumns) throw ParseError("the columns are 0 to 8");
    }
    // The first colon ends the columns: "0 4 8: R:3 B" gives 0, 4 and 8 and leaves " R:3 B". The
    // space in front does no harm, as WordsOf skips empty parts.
    if (isListed) text.remove_prefix(colon + 1);
    return columns;
}

// How random_data names an outcome in each of its groups.
std::string BoxCode(std::size_t group, std::string_view word) {
    if (group == 2) return std::to_string(static_cast<int>(Lookup(Layers(), word, "a layer")));
    const Piece piece = Lookup(Pieces(), word, "a piece");
    // Group 1 takes obstacles and group 0 takes pieces without one, so a word is refused when just
    // one of the two tests holds.
    if ((piece.obstacleType != ObstacleType::None) != (group == 1)) {
        throw ParseError(fmt::format("\"{}\" does not belong in {}", word, kBoxSettings[group]));
    }
    if (group == 0) return std::to_string(static_cast<int>(piece.blockType));
    return fmt::format("{}-{}", static_cast<int>(piece.obstacleType), piece.modeIndex);
}

class Parser {
public:
    void ReadLine(std::string_view line) {
        // A "#" starts a remark, except on a raw line, where it may be part of a JSON string.
        line = Trim(line.starts_with("raw ") ? line : line.substr(0, line.find('#')));
        if (line.empty()) return;
        const std::string_view key = line.substr(0, line.find(' '));
        // There is no error for an unknown key: a misspelt setting is read as cells of the picture
        // and is judged there.
        if (!ReadSetting(key, Trim(line.substr(key.size())))) ReadHalfRow(WordsOf(line));
    }

    Json Row() const {
        using Codec = DataParsingManager;
        const std::vector<BlockDataObject> blocks = board.Blocks();
        const std::vector<TileDataObject> tiles = board.Tiles(hasDropPoints);
        // A drawing of nothing but raw lines is let through, because these may bring the board
        // with them. DrawLevel relies on this for a row that it cannot put into words.
        if (tiles.empty() && rawFields.empty()) throw ParseError("the drawing has no board");

        // A mode that the drawing names wins over the guess, and the default stars follow from
        // whichever mode results.
        const int gameMode = mode.value_or(LikelyMode(blocks));
        const Stars points = stars.value_or(gameMode == GAME_SCORE ? kStarsOutOfReach : kStarsWithGoals);
        Json row = {
            {"gid", level},
            {"block_data", Codec::ConvertBlockDataObjectListToText(blocks)},
            {"tile_data", Codec::ConvertTileDataObjectListToText(tiles)},
            {"drop_rate", Codec::ConvertDropRateToText(drops)},
            {"block_data_add", Codec::ConvertBlockDataObjectListToText(queuedRows)},
            {"collect_data", Codec::ConvertCollectListToText(goals)},
            {"random_data", RandomText()},
            {"game_mode", gameMode},
            {"star_point_1", points[0]},
            {"star_point_2", points[1]},
            {"star_point_3", points[2]},
            {"moves", moves},
            {"moves_crystal", challengeMoves.value_or(moves)},
            {"is_drop", startsWithDrop},
            {"fence_data", board.FenceText()},
            {"ranking", Json::array()},
        };
        // Has to come after the fields above are in place, so that a raw field replaces the one
        // made from words; a name that is not there yet is added.
        row.update(rawFields);
        return row;
    }

private:
    bool ReadSetting(std::string_view key, std::string_view value) {
        // Looked up ahead of the chain so that its last branches can use the setting's place as
        // the group number.
        const auto boxGroup = std::ranges::find(kBoxSettings, key);
        // clang-format off
        if (key == "board" || key == "layers" || key == "floor") { ExpectNothing(value); halfRow = 0; }
        else if (key == "no-drop-points")   { ExpectNothing(value); hasDropPoints = false; }
        else if (key == "start-with-drop")  { ExpectNothing(value); startsWithDrop = true; }
        else if (key == "level")            level = Count(OnlyWord(value));
        else if (key == "moves")            moves = Count(OnlyWord(value));
        else if (key == "challenge-moves")  challengeMoves = Count(OnlyWord(value));
        else if (key == "mode")             mode = Lookup(Modes(), value, "score, collect, tile or pogo");
        else if (key == "stars")            ReadStars(WordsOf(value));
        else if (key == "goals")            ReadGoals(value);
        else if (key == "drops")            ReadDrops(value);
        else if (key == "queue")            ReadQueue(value);
        else if (key == "raw")              ReadRaw(value);
        else if (boxGroup != kBoxSettings.end()) ReadBox(boxGroup - kBoxSettings.begin(), value);
        else return false;
        // clang-format on
        return true;
    }

    static void ExpectNothing(std::string_view value) {
        if (!value.empty()) throw ParseError(fmt::format("unexpected \"{}\"", value));
    }

    void ReadHalfRow(const Words& entries) {
        // ReadLine drops blank lines before they get here, so they do not count as half-rows; a
        // half-row without cells has to be written out. The headings set the count back to 0,
        // which lays the three pictures over the same cells.
        const int y = halfRow++;
        if (y >= kBoardHalfRows) throw ParseError(fmt::format("a picture has at most {} lines", kBoardHalfRows));
        // Odd half-rows lie between the even ones and are one cell shorter. A line may also stop
        // early, and its remaining cells are then left alone.
        const int width = kBoardColumns - (y & 1);
        if (std::ssize(entries) > width) throw ParseError(fmt::format("half-row {} has only {} cells", y, width));
        for (int x = 0; x < std::ssize(entries); ++x) board.Add({x, y}, entries[x]);
    }

    void ReadStars(const Words& words) {
        if (words.size() != 3) throw ParseError("expected three scores");
        stars = {Count(words[0]), Count(words[1]), Count(words[2])};
    }

    void ReadGoals(std::string_view text) {
        // A second line of goals adds to the first, whereas a second line of drops replaces the
        // list of each column it names.
        for (const auto& [word, count] : WeightedWords(text)) goals.push_back({KindOf(word), count});
    }

    void ReadDrops(std::string_view text) {
        // TakeColumns runs once, before the first pass, and shortens the text, so the body sees
        // just the list of drops.
        for (const int column : TakeColumns(text)) drops[column] = DropsOf(text);
    }

    void ReadQueue(std::string_view text) {
        for (const int column : TakeColumns(text)) {
            for (const auto& [word, count] : WeightedWords(text)) {
                // In a queue the number is a count and not a chance: "R:3 B" puts in R, R, R and
                // then B.
                for (int i = 0; i < count; ++i) Enqueue(column, Lookup(Pieces(), word, "a piece"));
            }
        }
    }

    void Enqueue(int column, const Piece& piece) {
        const int row = queueLengths[column]++;
        // The rows are shared by the columns, and a column grows by one piece at a time, so at
        // most one row is lacking. After three pieces for column 0 there are three rows, and the
        // first piece for column 4 goes into row 0 of these.
        if (row == std::ssize(queuedRows)) queuedRows.emplace_back(kVisualColumns);
        queuedRows[row][column] = RecordOf(piece, {column, row});
    }

    void ReadBox(std::size_t group, std::string_view text) {
        boxGroups[group] = Join(WeightedWords(text), '^', [group](const Weighted& item) {
            return fmt::format("{}:{}", BoxCode(group, item.word), item.weight);
        });
    }

    void ReadRaw(std::string_view text) {
        const std::string field(text.substr(0, text.find(' ')));
        // Parsing is told not to throw and gives a discarded value instead. A name with nothing
        // after it ends up there too, since empty text is no JSON.
        rawFields[field] = Json::parse(text.substr(field.size()), nullptr, false);
        if (rawFields[field].is_discarded()) throw ParseError("expected a field's name and a JSON value");
    }

    // A group is known by its place, so one that is left out before another holds an outcome of no weight.
    std::string RandomText() const {
        // Two are enough: empty groups at the end are dropped, so just the first two can stand
        // empty before another. With layers alone, the text is "-1:0_0-0:0_" and then the layers.
        constexpr std::string_view kNothing[] = {"-1:0", "0-0:0"};
        Words groups(boxGroups.begin(), boxGroups.end());
        while (!groups.empty() && groups.back().empty()) groups.pop_back();
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (groups[i].empty()) groups[i] = kNothing[i];
        }
        return fmt::format("{}", fmt::join(groups, "_"));
    }

    int LikelyMode(const std::vector<BlockDataObject>& blocks) const {
        // A pogo stick on the board decides the mode even when there are goals.
        if (std::ranges::any_of(blocks, IsPogoStick, &BlockDataObject::obstacleType)) return GAME_POGOSTIC;
        return goals.empty() ? GAME_SCORE : GAME_COLLECT;
    }

    BoardSketch board;
    int halfRow = 0;
    bool hasDropPoints = true;
    bool startsWithDrop = false;
    int level = 1;
    int moves = kDefaultMoves;
    std::optional<int> challengeMoves;
    // Left empty until the drawing speaks, so that Row can tell a stated value from a missing one.
    std::optional<int> mode;
    std::optional<Stars> stars;
    std::vector<CollectObject> goals;
    // A column that no line of drops names keeps this list.
    std::vector<std::vector<DropObjectItem>> drops{kVisualColumns, DropsOf(kDefaultDrops)};
    ExtraBlockRows queuedRows;
    std::array<int, kVisualColumns> queueLengths{};
    std::array<std::string, kBoxSettings.size()> boxGroups;
    Json rawFields = Json::object();
};

}  // namespace
}  // namespace Drawing

nlohmann::ordered_json ParseLevelDrawing(std::string_view drawing) {
    std::string text(drawing);
    // Words are split at spaces only, so a tab would otherwise become part of a word.
    std::ranges::replace(text, '\t', ' ');

    Drawing::Parser parser;
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++lineNumber;
        try {
            parser.ReadLine(Trim(line));
        } catch (const ParseError& error) {
            // Blank lines and remarks are counted too, from 1, so the number fits the text as
            // written. Errors from Row carry no number, as they belong to no single line.
            throw ParseError(fmt::format("line {}: {}", lineNumber, error.what()));
        }
    }
    return parser.Row();
}

}  // namespace frelbix
