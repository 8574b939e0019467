/*
 * Makes random level drawings until one passes the level check. A Sketch does its work in the
 * constructor: it cuts the board, lays the pogo path and the balls, sprinkles features over what
 * is still empty, and then writes the settings and goals as text. Each step fills only parts that
 * earlier ones left free, save for fences and warps, which are added to any cell, so the order of
 * the steps decides who gets a cell. Drawing then joins the settings and the cells.
 */
#include "soak/random_level.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "board/data_pos.h"
#include "levels/level_check.h"
#include "levels/level_drawing.h"
#include "services/records/record_json.h"
#include "soak/dice.h"

namespace frelbix {
namespace {

using Words = std::vector<std::string>;

// Something that a level may be sprinkled with, and the goal that counts it.
struct Feature {
    // One is picked for each cell filled, so a repeated word comes up more often: grass1 makes up
    // half of the four words beside bunny.
    Words words;
    const char* goal = nullptr;
};

const Feature kLoosePieces[] = {
    {{"?|", "?/", "?\\"}, "?|"},
    {{"?<"}, "?<"},
    {{"?|", "?/", "?\\", "?<", "?*", "?!", "@"}, "?!"},
    {{"?|", "?<", "?*", "?!", "@"}, "@"},
    {{"?box"}},
    {{"top1", "top2"}, "top"},
    {{"cushion"}, "cushion"},
};
const Feature kFixedPieces[] = {
    {{"brick1", "brick2", "brick5"}, "brick"},
    {{"jack"}, "jack"},
    {{"bear+slime1", "bear+slime3"}, "bear"},
    {{"grass1", "grass2", "grass1", "bunny"}, "bunny"},
    {{"fish<1", "fish>3"}, "bubble"},
    {{"?bomb"}},
    {{"_"}},
};
const Feature kLayers[] = {{{"rope1", "rope2"}, "rope"}, {{"slime1", "slime2"}}, {{"bubble"}, "bubble"}};
const Feature kFloors[] = {{{"sand1", "sand2", "sand4"}}, {{"Rtile", "Btile", "Ytile"}}};

// An empty part is one not chosen yet. The marks are different: they already carry their '+' and
// may pile up.
struct Cell {
    DataPos at;
    std::string piece, layer, floor, marks;

    // Holds for no piece, for "@" and for '?' with one more character: "?|" can take a layer,
    // "?box" and "brick1" cannot.
    bool CanTakeLayer() const { return piece.empty() || piece == "@" || (piece[0] == '?' && piece.size() == 2); }
};

class Sketch {
public:
    explicit Sketch(Dice& dice) : dice(dice) {
        CutBoard();
        const bool isPogo = dice.Percent(20) && LayPogoPath();
        if (dice.Percent(15)) PlaceBalls();
        for (const Feature& feature : kLoosePieces) Sprinkle(feature, &Cell::piece, 30, 20);
        for (const Feature& feature : kFixedPieces) Sprinkle(feature, &Cell::piece, 18, 12);
        // Layers must come after the pieces, because CanTakeLayer judges the piece that is already
        // in the cell.
        for (const Feature& feature : kLayers) Sprinkle(feature, &Cell::layer, 25, 20);
        for (const Feature& feature : kFloors) Sprinkle(feature, &Cell::floor, 25, 50);
        if (dice.Percent(30)) RaiseFences();
        if (dice.Percent(25)) DigWarps();
        WriteSettings();
        // Must follow WriteSettings, which assigns the settings afresh, while WriteGoals appends
        // to them.
        if (!isPogo) WriteGoals();
    }

    std::string Drawing() const {
        std::string drawing = settings + "board";
        for (const DataPos at : CellsByRow(cells.back().at.y)) {
            // Odd rows are shifted by four characters, half the width of an entry and its space.
            // The break is written before cells past the last visual column are skipped.
            if (at.x == 0) drawing += at.y % 2 ? "\n    " : "\n";
            if (at.VisualColumn() >= kVisualColumns) continue;
            const auto cell = std::ranges::find(cells, at, &Cell::at);
            drawing += fmt::format("{:7} ", cell == cells.end() ? "." : EntryOf(*cell));
        }
        return drawing + '\n';
    }

private:
    // A cell with piece "?|", layer "rope1", floor "sand2" and marks "+in1" becomes
    // "?|+rope1+sand2+in1".
    static std::string EntryOf(const Cell& cell) {
        std::string entry = cell.piece.empty() ? "?" : cell.piece;
        for (const std::string& word : {cell.layer, cell.floor}) entry += word.empty() ? "" : '+' + word;
        return entry + cell.marks;
    }

    // The only place that adds cells, which keeps the pointers that LayPogoPath takes to them
    // valid.
    void CutBoard() {
        const int margin = dice.OneOf({0, 0, 1, 2});
        const int holes = dice.OneOf({0, 0, 5, 15});
        for (const DataPos at : CellsByRow(dice.Range(7, kBoardHalfRows))) {
            const bool isInside = at.VisualColumn() >= margin && at.VisualColumn() < kVisualColumns - margin;
            if (isInside && !dice.Percent(holes)) cells.push_back({at});
        }
    }

    // Walks at random from one cell. A step that leaves the cells or meets the path again is
    // dropped but uses up a try, so the path may end up short. Under three cells it gives up
    // before it has changed any cell.
    bool LayPogoPath() {
        std::vector<Cell*> path{&dice.Pick(cells)};
        for (int tries = dice.Range(4, 16); tries > 0; --tries) {
            const auto next = std::ranges::find(cells, path.back()->at.Step(dice.Pick(kSideDirections)), &Cell::at);
            if (next != cells.end() && !std::ranges::count(path, &*next)) path.push_back(&*next);
        }
        if (path.size() < 3) return false;
        // The ends get no number: a path of five cells has path1 to path3 between its start and
        // its end.
        for (std::size_t step = 1; step + 1 < path.size(); ++step) path[step]->floor = fmt::format("path{}", step);
        *path.front() = {path.front()->at, "pogo", "", "start"};
        *path.back() = {path.back()->at, "flag", "", "end"};
        return true;
    }

    void PlaceBalls() {
        // The number goes up only when a ball is placed, so a pick that hits a taken cell is tried
        // again and the numbers have no gaps.
        for (int number = 1, count = dice.Range(1, 6); number <= count;) {
            Cell& cell = dice.Pick(cells);
            if (cell.piece.empty()) cell.piece = fmt::format("{}ball{}", dice.OneOf({'R', 'Y', 'B'}), number++);
        }
        goals.push_back("ball");
    }

    // The first roll decides whether the feature is used at all, the density how many free cells
    // it takes. A limit of 20 gives 2 to 19 percent, as Range leaves out its upper end.
    void Sprinkle(const Feature& feature, std::string Cell::*part, int chanceOfUse, int mostPercent) {
        if (!dice.Percent(chanceOfUse)) return;
        const int density = dice.Range(2, mostPercent);
        for (Cell& cell : cells) {
            const bool isFree = (cell.*part).empty() && (part != &Cell::layer || cell.CanTakeLayer());
            if (isFree && dice.Percent(density)) cell.*part = dice.Pick(feature.words);
        }
        if (feature.goal) goals.push_back(fmt::format("{}:{}", feature.goal, dice.Range(1, 6)));
    }

    void RaiseFences() {
        for (Cell& cell : cells) {
            if (!dice.Percent(15)) continue;
            const char* const kind = dice.OneOf({"wood", "steel"});
            cell.marks += fmt::format("+{}{}", kind, dice.OneOf({"0", "3", "1", "4", "25", "015", "234"}));
        }
    }

    void DigWarps() {
        for (int number = dice.Range(1, 4); number > 0; --number) {
            // Both ends share the number that pairs them. The cells are picked freely, so one may
            // get several marks.
            for (const char* end : {"in", "out"}) dice.Pick(cells).marks += fmt::format("+{}{}", end, number);
        }
    }

    void WriteSettings() {
        settings = fmt::format("moves {}\nstars {} 9000 20000\n", dice.Range(3, 25), dice.OneOf({1, 500, 3000}));
        // With fewer colours a cascade may run for minutes.
        settings += dice.OneOf({"drops R:9 O:9 Y:9 G:9 B:9", "drops R:9 O:9 Y:9 G:9 B:9 V:9"});
        // The drops line is still open here, so these words extend it. The line break that ends it
        // comes with box-blocks.
        for (const char* extra : {" top", " cushion", " bubble:3", " Rbox", " B|", " Y<", " brick1"}) {
            if (dice.Percent(8)) settings += extra;
        }
        settings += "\nbox-blocks ?:60 ?|:20 ?<:10 ?!:10\n";
        for (const char* line :
             {"box-obstacles brick2:20 top:10\n", "box-layers rope:20 slime2:10\n", "start-with-drop\n"}) {
            if (dice.Percent(30)) settings += line;
        }
        if (dice.Percent(3)) settings += "no-drop-points\n";
    }

    void WriteGoals() {
        if (dice.Percent(15)) return;
        if (std::ranges::any_of(cells, [](const Cell& cell) { return !cell.floor.empty(); })) settings += "mode tile\n";
        goals.push_back(fmt::format("R:{}", dice.Range(5, 40)));
        dice.Shuffle(goals);
        // The count drawn is 1 to 3, and the minimum keeps resize from adding empty goals.
        // Shuffling first gives each goal a chance to survive the cut.
        goals.resize(std::min<std::size_t>(goals.size(), dice.Range(1, 4)));
        settings += fmt::format("goals {}\n", fmt::join(goals, " "));
    }

    Dice& dice;
    std::vector<Cell> cells;
    Words goals;
    std::string settings;
};

// Wraps the level in the same layers as the game's own level document, which is what CheckLevels
// takes. A drawing that does not parse is merely invalid; other exceptions pass through.
bool IsValid(const std::string& drawing) {
    try {
        const Json lists = {{"tutorialList", Json::array()},
                            {"gameRankList", Json::array({ParseLevelDrawing(drawing)})}};
        return CheckLevels(Json::array({{{"success", true}, {"result", lists}}})).empty();
    } catch (const ParseError&) {
        return false;
    }
}

}  // namespace

std::string RandomLevelDrawing(std::uint64_t seed) {
    // Made once, outside the loop, so each new try goes on with fresh draws and the seed still
    // settles the outcome. Seeded anew inside, it would repeat a rejected drawing for ever.
    Dice dice(seed);
    for (;;) {
        if (std::string drawing = Sketch(dice).Drawing(); IsValid(drawing)) return drawing;
    }
}

}  // namespace frelbix
