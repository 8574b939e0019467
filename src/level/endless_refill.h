// Some drop tables keep a board matching by itself: every refill lines up the next match, and a turn never ends. The
// game plays such a level as it stands, so the editors and the level check say so before anyone plays it.
//
// A column that drops one colour into three cells in a line is certain to do it. Whether few colours, or many
// special blocks, do it on a given board is a matter of chance, which a rough model of the refill plays out: the
// board is filled at random from its drop table and left to settle, many times over. It knows lines, the special
// blocks' reach and the blocks that fall in, but no obstacle's hits and no fence.
#pragma once

#include <string>
#include <vector>

namespace frelbix {

struct LevelPlan;

// A sentence for each finding, which names the column or columns and says why, such as "column 3 drops only yellow
// into 4 cells in a line, which match whenever they fill". The leftmost column is called `firstColumn`: 0 in the
// drawings and the level editor, 1 in the palette editor.
std::vector<std::string> FindEndlessRefill(const LevelPlan& plan, int firstColumn = 0);

}  // namespace frelbix
