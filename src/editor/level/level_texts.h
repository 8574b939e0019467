// The drop lines and the goals of a level, to and from their texts in a level row.
#pragma once

#include "editor/level/board_records.h"

namespace frelbix::LevelTexts {

std::string ConvertDropRateToText(const FRXLevel& level);
// Lines after the text's last one keep their entries.
void ParseDropBlockString(FRXLevel& level, std::string_view text, Complaints& complaints);

std::string ConvertCollectListToText(const FRXLevel& level);
void ParseCollectObjectString(FRXLevel& level, std::string_view text, Complaints& complaints);

}  // namespace frelbix::LevelTexts
