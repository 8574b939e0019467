/*
 * Reads the hand-over text into a level and passes that to FindEndlessRefill; a ParseError on the
 * way gives an empty list.
 */
#include "editor/common/refill_check.h"

#include "core/text_parse.h"
#include "level/endless_refill.h"
#include "level/level_plan.h"
#include "services/records/level_records.h"

namespace frelbix {

std::vector<std::string> EndlessRefillIn(std::string_view handOver, int firstColumn) {
    try {
        return FindEndlessRefill(ReadLevel(ReadHandOver(handOver, false)), firstColumn);
    } catch (const ParseError&) {
        return {};
    }
}

}  // namespace frelbix
