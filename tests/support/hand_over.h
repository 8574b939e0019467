#pragma once

#include <nlohmann/json.hpp>

#include "levels/level_drawing.h"
#include "services/records/record_json.h"

namespace frelbix {

// A row as the editors hand it over: nested, and with its numbers as text.
inline std::string HandOver(std::string_view drawing) {
    Json row = ParseLevelDrawing(drawing);
    for (const char* key : {"moves", "moves_crystal", "star_point_1", "star_point_2", "star_point_3"}) {
        row[key] = row[key].dump();
    }
    return Json{{"params", Json::array({row})}}.dump();
}

}  // namespace frelbix
