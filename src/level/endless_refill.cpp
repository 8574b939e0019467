#include "level/endless_refill.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <optional>

#include "destruction/areas.h"
#include "engine/random.h"
#include "level/level_plan.h"

namespace frelbix {
namespace {

constexpr int kLineLength = 3;
// Enough to run at every save. The model is rougher than the game, and errs on the side of endless: a board counts
// as such when one play in six sticks.
constexpr int kTries = 48;
constexpr int kEndlessTries = kTries / 6;
// The game takes about this long over a refill, and a second more for the effects of special blocks. A player who has
// waited two minutes for the board to rest will not wait longer.
constexpr double kRefillSeconds = 0.75;
constexpr double kEffectSeconds = 1;
constexpr double kMostSeconds = 120;
constexpr int kMovesPerTry = 20;
constexpr std::uint64_t kSeed = 20'261'229;
constexpr int kCellCount = kBoardColumns * kBoardHalfRows;

// The three axes along which a line is made, each walked downwards.
constexpr PositionType kLineAxes[] = {PositionType::Down, PositionType::RightDown, PositionType::LeftDown};
// The order in which an empty cell pulls a block down.
constexpr PositionType kSuppliers[] = {PositionType::Top, PositionType::LeftTop, PositionType::RightTop};

// A block as far as lines are concerned. Only a real colour matches.
struct Piece {
    ColorType color = ColorType::None;
    BlockType kind = BlockType::Blank;

    bool Matches() const { return IsRealColor(color); }
};

Piece PieceOf(const DropObjectType& drop) {
    if (drop.obstacleType == ObstacleType::Bubble) return {ColorType::Random, BlockType::Normal};
    if (drop.blockType == BlockType::Rainbow) return {ColorType::None, BlockType::Rainbow};
    if (drop.blockType == BlockType::Normal || IsSpecial(drop.blockType)) return {drop.colorType, drop.blockType};
    return {};  // an obstacle, which falls but never matches
}

// One column's drop table, by weight.
struct Bag {
    std::vector<std::pair<Piece, int>> pieces;
    int total = 0;

    Piece Draw(Random& dice, const std::vector<ColorType>& colors) const {
        int ticket = dice.Range(0, total);
        auto piece = std::ranges::find_if(pieces, [&](const auto& entry) { return (ticket -= entry.second) < 0; });
        Piece drawn = piece->first;
        if (drawn.color == ColorType::Random) drawn.color = dice.Pick(colors);
        return drawn;
    }

    int SpecialWeight() const {
        int weight = 0;
        for (const auto& [piece, rate] : pieces) weight += IsSpecial(piece.kind) ? rate : 0;
        return weight;
    }
};

// In the order of CellsByRow.
int IndexOf(DataPos cell) {
    return cell.y * kBoardColumns + cell.x;
}

DataPos CellAt(int index) {
    return {index % kBoardColumns, index / kBoardColumns};
}

class RefillModel {
public:
    explicit RefillModel(const LevelPlan& plan) {
        for (const TileDataObject& tile : plan.tiles) {
            if (!tile.Cell().IsInRange() || tile.Cell().VisualColumn() >= kVisualColumns) continue;
            isOpen[IndexOf(tile.Cell())] = true;
            isDropPoint[IndexOf(tile.Cell())] = tile.isDropStartPoint;
        }
        // What never falls stands in the way, like a missing cell; the other obstacles fall, and never match.
        for (const BlockDataObject& block : plan.blocks) {
            if (!block.Cell().IsInRange() || !isOpen[IndexOf(block.Cell())]) continue;
            if (!block.isDroppable) isOpen[IndexOf(block.Cell())] = false;
            if (block.isDroppable && block.blockType == BlockType::Blank) obstacles.push_back(block.Cell());
        }
        ReadBags(plan.dropTable);
    }

    // Columns are named by their number from `firstColumn` on the left.
    std::vector<std::string> OneColorColumns(int firstColumn) const;
    // How many of the tries were still matching after the last refill.
    int EndlessTries() const;
    std::string WhyItGoesOn(int endlessTries, int firstColumn) const;

private:
    void ReadBags(const std::vector<std::vector<DropRateObject>>& table) {
        for (int column = 0; column < std::min<int>(std::ssize(table), kVisualColumns); ++column) {
            for (const DropRateObject& drop : table[column]) {
                if (drop.dropRate <= 0) continue;
                bags[column].pieces.emplace_back(PieceOf(drop.dropObjectType), drop.dropRate);
                bags[column].total += drop.dropRate;
                if (IsRealColor(drop.dropObjectType.colorType)) AddColor(drop.dropObjectType.colorType);
            }
        }
        // As the game does when the table names none.
        if (colors.empty()) colors.assign(kRealColors.begin(), kRealColors.end());
    }

    void AddColor(ColorType color) {
        if (std::ranges::find(colors, color) == colors.end()) colors.push_back(color);
    }

    bool IsOpen(DataPos cell) const { return cell.IsInRange() && isOpen[IndexOf(cell)]; }
    int OpenCount() const { return static_cast<int>(std::ranges::count(isOpen, true)); }

    // The one colour that everything the bag holds has, if so.
    std::optional<ColorType> OnlyColor(const Bag& bag) const;

    struct Board {
        std::array<std::optional<Piece>, kCellCount> pieces;
    };

    void Fill(Board& board, Random& dice) const;
    // The game's seconds for what matches, which is none once nothing does.
    double ClearLines(Board& board, Random& dice) const;
    // Whether a special block went off.
    bool Fire(Board& board, std::vector<DataPos>& cleared, Random& dice) const;
    void Refill(Board& board, Random& dice) const;
    void Move(Board& board, Random& dice) const;
    // False if it still matches after the longest that a player would wait.
    bool Settles(Board& board, Random& dice) const;
    Piece Draw(DataPos cell, Random& dice) const;

    std::array<bool, kCellCount> isOpen{};
    std::array<bool, kCellCount> isDropPoint{};
    std::array<Bag, kVisualColumns> bags;
    std::vector<ColorType> colors;
    std::vector<DataPos> obstacles;
};

std::optional<ColorType> RefillModel::OnlyColor(const Bag& bag) const {
    std::optional<ColorType> only;
    for (const auto& [piece, rate] : bag.pieces) {
        const ColorType color = piece.color == ColorType::Random && colors.size() == 1 ? colors[0] : piece.color;
        if (!IsRealColor(color) || (only && *only != color)) return std::nullopt;
        only = color;
    }
    return only;
}

std::vector<std::string> RefillModel::OneColorColumns(int firstColumn) const {
    std::vector<std::string> findings;
    for (int index = 0; index < kCellCount; ++index) {
        if (!isDropPoint[index] || !isOpen[index]) continue;
        const DataPos point = CellAt(index);
        const std::optional<ColorType> color = OnlyColor(bags[point.VisualColumn()]);
        if (!color) continue;
        int length = 1;
        for (DataPos cell = point.Step(PositionType::Down); IsOpen(cell); cell = cell.Step(PositionType::Down))
            ++length;
        if (length < kLineLength) continue;
        findings.push_back(
            fmt::format("column {} drops only {} into {} cells in a line, which match whenever they fill",
                        firstColumn + point.VisualColumn(), PaletteName(*color), length));
    }
    return findings;
}

Piece RefillModel::Draw(DataPos cell, Random& dice) const {
    const Bag& bag = bags[cell.VisualColumn()];
    return bag.total > 0 ? bag.Draw(dice, colors) : Piece{dice.Pick(colors), BlockType::Normal};
}

void RefillModel::Fill(Board& board, Random& dice) const {
    for (int index = 0; index < kCellCount; ++index) {
        if (isOpen[index]) board.pieces[index] = Draw(CellAt(index), dice);
    }
    for (const DataPos cell : obstacles) board.pieces[IndexOf(cell)] = Piece{};
}

double RefillModel::ClearLines(Board& board, Random& dice) const {
    const auto colorAt = [&](DataPos cell) {
        return IsOpen(cell) && board.pieces[IndexOf(cell)] ? board.pieces[IndexOf(cell)]->color : ColorType::None;
    };
    std::array<int, kCellCount> linesThrough{};
    std::vector<DataPos> cleared;
    std::vector<std::pair<DataPos, Piece>> made;
    for (const PositionType axis : kLineAxes) {
        for (int index = 0; index < kCellCount; ++index) {
            const DataPos start = CellAt(index);
            const ColorType color = colorAt(start);
            if (!IsRealColor(color) || colorAt(start.Step(Opposite(axis))) == color) continue;
            std::vector<DataPos> line{start};
            while (colorAt(line.back().Step(axis)) == color) line.push_back(line.back().Step(axis));
            if (std::ssize(line) < kLineLength) continue;
            for (const DataPos cell : line) {
                if (linesThrough[IndexOf(cell)]++ == 0) cleared.push_back(cell);
            }
            // As in the game, four in a line leave a rocket and five a wild block.
            if (line.size() == 4) made.push_back({dice.Pick(line), {color, dice.Pick(kRocketTypes)}});
            if (line.size() >= 5) made.push_back({dice.Pick(line), {ColorType::None, BlockType::Rainbow}});
        }
    }
    if (cleared.empty()) return 0;
    // Where two lines cross, a TNT.
    for (const DataPos cell : cleared) {
        if (linesThrough[IndexOf(cell)] > 1) made.push_back({cell, {colorAt(cell), BlockType::Triangle}});
    }
    const bool hasFired = Fire(board, cleared, dice);
    for (const DataPos cell : cleared) board.pieces[IndexOf(cell)].reset();
    for (const auto& [cell, piece] : made) board.pieces[IndexOf(cell)] = piece;
    return kRefillSeconds + (hasFired ? kEffectSeconds : 0);
}

// Special blocks among the cleared ones clear more, which may hold more special blocks. A turtle clears all three
// lines through it; a boomerang hits one block anywhere.
bool RefillModel::Fire(Board& board, std::vector<DataPos>& cleared, Random& dice) const {
    bool hasFired = false;
    const auto clear = [&](DataPos cell) {
        if (IsOpen(cell) && board.pieces[IndexOf(cell)] && std::ranges::find(cleared, cell) == cleared.end())
            cleared.push_back(cell);
    };
    const auto clearLine = [&](DataPos from, PositionType direction) {
        for (DataPos next = from.Step(direction); next.IsInRange(); next = next.Step(direction)) clear(next);
    };
    for (std::size_t i = 0; i < cleared.size(); ++i) {
        const DataPos cell = cleared[i];
        const BlockType kind = board.pieces[IndexOf(cell)]->kind;
        hasFired |= IsSpecial(kind);
        if (IsRocket(kind)) {
            for (const PositionType direction : AxisOf(kind).directions) clearLine(cell, direction);
        } else if (kind == BlockType::Star) {
            for (const PositionType direction : kSideDirections) clearLine(cell, direction);
        } else if (kind == BlockType::Triangle) {
            for (const Reach& reach : Area::kTnt) clear(cell.Step(reach.direction));
        } else if (kind == BlockType::Fly) {
            clear(CellAt(dice.Range(0, kCellCount)));
        } else if (kind == BlockType::Rainbow) {
            const ColorType color = dice.Pick(colors);
            for (int index = 0; index < kCellCount; ++index) {
                if (board.pieces[index] && board.pieces[index]->color == color) clear(CellAt(index));
            }
        }
    }
    return hasFired;
}

// Cells pull from above until nothing moves; a drop point takes from its column's table.
void RefillModel::Refill(Board& board, Random& dice) const {
    for (bool isMoving = true; isMoving;) {
        isMoving = false;
        for (int index = kCellCount - 1; index >= 0; --index) {
            if (!isOpen[index] || board.pieces[index]) continue;
            const DataPos cell = CellAt(index);
            if (isDropPoint[index]) {
                board.pieces[index] = Draw(cell, dice);
                isMoving = true;
                continue;
            }
            for (const PositionType direction : kSuppliers) {
                const DataPos above = cell.Step(direction);
                if (!IsOpen(above) || !board.pieces[IndexOf(above)]) continue;
                board.pieces[index] = std::exchange(board.pieces[IndexOf(above)], std::nullopt);
                isMoving = true;
                break;
            }
        }
    }
}

// A move clears three blocks in a line somewhere, as a swap that matches would.
void RefillModel::Move(Board& board, Random& dice) const {
    const PositionType axis = kLineAxes[dice.Range(0, std::ssize(kLineAxes))];
    std::vector<DataPos> cleared;
    for (DataPos cell = CellAt(dice.Range(0, kCellCount)); std::ssize(cleared) < kLineLength; cell = cell.Step(axis)) {
        if (!IsOpen(cell) || !board.pieces[IndexOf(cell)]) break;
        cleared.push_back(cell);
    }
    Fire(board, cleared, dice);
    for (const DataPos cell : cleared) board.pieces[IndexOf(cell)].reset();
    Refill(board, dice);
}

bool RefillModel::Settles(Board& board, Random& dice) const {
    for (double seconds = 0; seconds < kMostSeconds; Refill(board, dice)) {
        const double more = ClearLines(board, dice);
        if (more == 0) return true;
        seconds += more;
    }
    return false;
}

// Special blocks that no line reaches pile up over the moves, so a try plays a whole level.
int RefillModel::EndlessTries() const {
    Random dice(kSeed);
    int endless = 0;
    for (int trial = 0; trial < kTries; ++trial) {
        Board board;
        Fill(board, dice);
        bool isEndless = !Settles(board, dice);
        for (int move = 0; move < kMovesPerTry && !isEndless; ++move) {
            Move(board, dice);
            isEndless = !Settles(board, dice);
        }
        endless += isEndless;
    }
    return endless;
}

std::string RefillModel::WhyItGoesOn(int endlessTries, int firstColumn) const {
    const std::string odds = fmt::format("the refill may match for ever (in {} of {} plays)", endlessTries, kTries);
    const std::string board =
        fmt::format("{} cells of {} colour{}", OpenCount(), colors.size(), colors.size() == 1 ? "" : "s");
    std::vector<int> columns;
    int specials = 0, total = 0;
    for (int column = 0; column < kVisualColumns; ++column) {
        if (bags[column].SpecialWeight() == 0) continue;
        columns.push_back(firstColumn + column);
        specials += bags[column].SpecialWeight();
        total += bags[column].total;
    }
    if (columns.empty()) return fmt::format("{}: every column refills its {}", odds, board);
    return fmt::format("{}: column{} {} drop{} {}% special blocks onto {}", odds, columns.size() == 1 ? "" : "s",
                       fmt::join(columns, ", "), columns.size() == 1 ? "s" : "", 100 * specials / total, board);
}

}  // namespace

std::vector<std::string> FindEndlessRefill(const LevelPlan& plan, int firstColumn) {
    const RefillModel model(plan);
    std::vector<std::string> findings = model.OneColorColumns(firstColumn);
    if (!findings.empty()) return findings;
    if (const int endless = model.EndlessTries(); endless >= kEndlessTries)
        findings.push_back(model.WhyItGoesOn(endless, firstColumn));
    return findings;
}

}  // namespace frelbix
