/*
 * Turns the texts of one tutorial row into a TutorialStep. The coordination text is either a
 * keyword from kNamedKinds or a list of cells, and the other texts go through the same cell
 * parser. A ParseError from any of them drops the whole row, so callers never get a half-read
 * step.
 */
#include "ui/ingame/tutorial_step.h"

#include <algorithm>

#include "core/text_parse.h"
#include "platform/log.h"
#include "services/records/tutorial_records.h"

namespace frelbix {
namespace {

struct NamedKind {
    std::string_view coordination;
    TutorialStep::Kind kind;
    int page = 0;
};

constexpr NamedKind kNamedKinds[] = {
    {"move", TutorialStep::Kind::Moves},
    {"goal", TutorialStep::Kind::Goal},
    {"play_jack", TutorialStep::Kind::Explanation, 1},
    {"play_tile", TutorialStep::Kind::Explanation, 2},
    {"play_topspin", TutorialStep::Kind::Explanation, 3},
};

// "2_7" gives the cell {2, 7}. An empty text or a lone word has too few pieces and gives none,
// which is how an optional cell stays unset.
std::optional<DataPos> ParseCell(std::string_view text) {
    const std::vector<std::string_view> pieces = SplitNonEmpty(text, '_');
    if (pieces.size() != 2) return std::nullopt;
    const DataPos cell{ParseInt(pieces[0]), ParseInt(pieces[1])};
    if (!cell.IsInRange()) throw ParseError(fmt::format("{} is off the board", text));
    return cell;
}

}  // namespace

std::vector<DataPos> ParseBlockPosition(std::string_view text) {
    std::vector<DataPos> cells;
    for (const std::string_view part : SplitNonEmpty(text, '^')) {
        if (const std::optional<DataPos> cell = ParseCell(part)) cells.push_back(*cell);
    }
    return cells;
}

std::optional<TutorialStep> TutorialStep::Read(const TutorialInfo_Json& row) {
    try {
        TutorialStep step;
        const auto named = std::ranges::find(kNamedKinds, row.coordination, &NamedKind::coordination);
        if (named != std::end(kNamedKinds)) {
            step.kind = named->kind;
            step.page = named->page;
        } else {
            // Text that matches no keyword exactly lands here and the kind stays Cells; a single
            // unknown word therefore gives an empty litCells, not an error.
            step.litCells = ParseBlockPosition(row.coordination);
        }
        step.moveCells = ParseBlockPosition(row.move_position);
        step.arrowCells = ParseBlockPosition(row.start_block_point);
        // This takes one cell, not a list: "2_7^2_9" splits into three pieces at the underscores
        // and gives none.
        step.boomerangTarget = ParseCell(row.boomerang_coord);
        return step;
    } catch (const ParseError& error) {
        Log::Error("[Tutorial] step {} of level {} is skipped: {}", row.order, row.gid, error.what());
        return std::nullopt;
    }
}

}  // namespace frelbix
