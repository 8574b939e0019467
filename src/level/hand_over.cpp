/*
 * Turns the JSON text that an editor hands over into the same kind of row that the numbered levels
 * use. accessData flattens the JSON into a map of texts, and ReadHandOver picks its fields from
 * that map. A missing required field or broken JSON throws ParseError, which GamePlay::Read
 * catches and logs.
 */
#include <map>
#include <nlohmann/json.hpp>

#include "core/game_global_data.h"
#include "core/text_parse.h"
#include "level/level_plan.h"
#include "platform/log.h"
#include "services/records/level_records.h"

namespace frelbix {
namespace {

using nlohmann::json;
using Fields = std::map<std::string, std::string, std::less<>>;

// The editors write everything as text, but for the mode and the start-drop flag.
std::optional<std::string> TextOf(std::string_view key, const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (key == "game_mode" && value.is_number()) return fmt::format("{}", value.get<double>());
    if (key == "is_drop" && value.is_boolean()) return value.get<bool>() ? "1" : "0";
    // Other values count as absent: a "moves" written as the number 20 is not stored, and
    // ReadHandOver then refuses the text.
    return std::nullopt;
}

// Listens to the parser instead of walking its tree, which would keep the last of a repeated key.
Fields accessData(std::string_view text) {
    Fields fields;
    std::string key;
    const auto listen = [&](int /*depth*/, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::value) {
            // try_emplace keeps the first text found for a key. Depth is ignored, so fields of
            // nested objects land in the same map.
            if (auto value = TextOf(key, parsed)) fields.try_emplace(key, std::move(*value));
        }
        // Clearing the key after each event keeps array elements from being stored under the
        // array's name.
        key = event == json::parse_event_t::key ? parsed.get<std::string>() : "";
        return true;
    };
    // The false turns off the parser's own exceptions, so bad input arrives here as a discarded
    // value.
    if (json::parse(text, listen, false).is_discarded()) throw ParseError("it is not JSON");
    return fields;
}

}  // namespace

GameInfo_Json ReadHandOver(std::string_view json, bool isChallenge) {
    Fields fields = accessData(json);
    const auto required = [&](const char* key) {
        if (!fields.contains(key)) throw ParseError(fmt::format("it has no text for \"{}\"", key));
        return fields[key];
    };

    GameInfo_Json row;
    row.block_data = required("block_data");
    row.tile_data = required("tile_data");
    row.drop_rate = required("drop_rate");
    row.game_mode = ParseInt(required("game_mode"));
    row.star_point_1 = ParseInt(required("star_point_1"));
    row.star_point_2 = ParseInt(required("star_point_2"));
    row.star_point_3 = ParseInt(required("star_point_3"));
    row.moves = ParseInt(required("moves"));
    // For an absent key, operator[] gives an empty string, which is how these optional fields
    // default.
    row.block_data_add = fields["block_data_add"];
    row.collect_data = fields["collect_data"];
    row.random_data = fields["random_data"];
    // Drops stay on when the flag is absent; JSON false, or the text "0", turns them off.
    row.is_drop = fields["is_drop"] != "0";

    // A challenge replaces the ordinary moves, which must be present even so; they stand when
    // moves_crystal is missing.
    if (isChallenge && fields.contains("moves_crystal")) {
        row.moves = ParseInt(fields["moves_crystal"]);
    } else if (isChallenge) {
        Log::Error("[GamePlay] level {0}'s moves_crystal is missing!!", GameGlobalData.NowPlayLevel);
    }
    return row;
}

}  // namespace frelbix
