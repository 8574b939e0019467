/*
 * Translates a tutorial script into rows, one for each line that holds more than a comment.
 * ParseTutorialScript gives each such line to a new StepReader, whose methods consume the words
 * from left to right and fill in a single row on the way. The keywords therefore have to come in
 * the order in which the methods ask for them. The reader knows neither its level nor its line, so
 * the caller adds the gid, the order and the line number of an error.
 */
#include "levels/tutorial_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "board/data_pos.h"
#include "core/text_parse.h"
#include "level/tool.h"

namespace frelbix {
namespace {

using Cells = std::vector<DataPos>;

// A word of the script and the value that the row stores for it.
template <class Meaning>
using Choice = std::pair<std::string_view, Meaning>;

constexpr Choice<int> kSpeakers[] = {{"bix", 0},        {"frel", 1},    {"bix-happy", 2},
                                     {"frel-happy", 3}, {"bix-sad", 4}, {"frel-sad", 5}};
constexpr Choice<const char*> kPanels[] = {{"goal", "goal"}, {"moves", "move"}};
constexpr Choice<const char*> kPages[] = {{"jack", "play_jack"}, {"sand", "play_tile"}, {"top", "play_topspin"}};

constexpr char kWindowAtTop[] = "0";
constexpr char kWindowAtBottom[] = "1";
constexpr int kLastHalfRowUnderWindow = 4;
constexpr int kFirstCurvedArrow = 1;  // towards side 0; the other sides follow
constexpr int kPlainArrow = 13;

// The cells 3,4 and 5,6 of a script become "3_4^5_6".
std::string CellList(const Cells& cells) {
    return Join(cells, '^', [](DataPos cell) { return fmt::format("{}_{}", cell.x, cell.y); });
}

// Keeps views into the line, so the script's text must outlive the reader. It serves for one step:
// `next` only moves forward, and `row` is not reset.
class StepReader {
public:
    explicit StepReader(std::string_view line) : words(SplitNonEmpty(line, ' ')) {}

    TutorialInfo_Json Read() {
        if (Accept("explain")) {
            row.coordination = Choose(kPages, "jack, sand or top");
        } else {
            row.character_index = Choose(kSpeakers, "a speaker");
            row.text_key = Take("the key of a text");
            if (Accept("point")) {
                row.coordination = Choose(kPanels, "goal or moves");
                row.text_location = kWindowAtBottom;
            } else {
                ReadBoardStep();
            }
        }
        // Catches keywords that are misspelt or out of order, which the optional Accept calls have
        // passed over.
        if (next < words.size()) throw ParseError(fmt::format("unexpected \"{}\"", words[next]));
        return row;
    }

private:
    // Reads an optional swap or use, then an optional light, then an optional aim. The action's
    // cells are lit as well, and a cell named twice is lit once: "swap A B light B C" gives A and
    // B as move_position, and A, B and C as coordination. That is why move_position is written
    // before the lit cells are added.
    void ReadBoardStep() {
        Cells lit = Accept("swap") ? ReadSwap() : Accept("use") ? ReadToolUse() : Cells();
        row.move_position = CellList(lit);
        row.is_action = !lit.empty();
        if (Accept("light")) {
            for (const DataPos cell : TakeCells()) {
                if (std::ranges::find(lit, cell) == lit.end()) lit.push_back(cell);
            }
        }
        if (Accept("aim")) row.boomerang_coord = CellList(TakeCells(1));
        row.coordination = CellList(lit);
        row.tile_mode = 1;

        // At the bottom the window hides the tool bar.
        const bool isHigh = std::ranges::any_of(lit, [](DataPos cell) { return cell.y <= kLastHalfRowUnderWindow; });
        // The window goes to the bottom when a lit cell has a y of 4 or less. It stays at the top
        // when nothing is lit, or when item_index is not 0, however high the cells are.
        row.text_location = isHigh && row.item_index == 0 ? kWindowAtBottom : kWindowAtTop;
    }

    Cells ReadSwap() {
        const Cells cells = TakeCells(2);
        row.start_block_point = CellList({cells[0]});
        // The arrows towards the sides are numbered from 1, so side 0 gives arrow 1 and side 3
        // gives arrow 4.
        row.arrow_index = kFirstCurvedArrow + SideTowards(cells[0], cells[1]);
        return cells;
    }

    Cells ReadToolUse() {
        const std::string_view name = Take("a tool");
        const auto tool = std::ranges::find(kTools, name, Tools::Name);
        if (tool == kTools.end()) throw ParseError(fmt::format("\"{}\" is not a tool", name));

        // The sand shovel needs two cells and the other tools one. The arrow goes to the first
        // cell either way.
        const Cells cells = TakeCells(*tool == Tool::SandShovel ? 2 : 1);
        row.item_index = static_cast<int>(*tool);
        row.start_block_point = CellList({cells[0]});
        row.arrow_index = kPlainArrow;
        return cells;
    }

    // Moves on only if the word matches, so after a refusal the caller can try another keyword at
    // the same place.
    bool Accept(std::string_view word) {
        if (next == words.size() || words[next] != word) return false;
        ++next;
        return true;
    }

    std::string_view Take(std::string_view what) {
        if (next == words.size()) throw ParseError(fmt::format("expected {}", what));
        return words[next++];
    }

    template <class Meaning, std::size_t Count>
    Meaning Choose(const Choice<Meaning> (&choices)[Count], std::string_view what) {
        for (const auto& [word, meaning] : choices) {
            if (Accept(word)) return meaning;
        }
        throw ParseError(fmt::format("expected {}", what));
    }

    // Takes words for as long as they split in two at a comma, and leaves the first other word for
    // the next Accept. Without a count no cell at all is fine; with one, too many cells are as
    // wrong as too few.
    Cells TakeCells(std::optional<std::size_t> count = std::nullopt) {
        Cells cells;
        for (; next < words.size(); ++next) {
            const std::vector<std::string_view> numbers = Split(words[next], ',');
            if (numbers.size() != 2) break;
            cells.push_back({ParseInt(numbers[0]), ParseInt(numbers[1])});
        }
        if (count && cells.size() != *count) throw ParseError(*count == 1 ? "expected one cell" : "expected two cells");
        return cells;
    }

    std::vector<std::string_view> words;
    std::size_t next = 0;
    TutorialInfo_Json row;
};

}  // namespace

std::vector<TutorialInfo_Json> ParseTutorialScript(std::string_view script, int level) {
    std::vector<TutorialInfo_Json> rows;
    int lineNumber = 0;
    for (const std::string_view line : Split(script, '\n')) {
        ++lineNumber;
        const std::string_view step = Trim(line.substr(0, line.find('#')));
        if (step.empty()) continue;
        try {
            rows.push_back(StepReader(step).Read());
        } catch (const ParseError& error) {
            throw ParseError(fmt::format("line {}: {}", lineNumber, error.what()));
        }
        rows.back().gid = level;
        // Counted after the push, so the orders run from 1 without gaps for blank lines and
        // comments.
        rows.back().order = static_cast<int>(rows.size());
    }
    return rows;
}

}  // namespace frelbix
