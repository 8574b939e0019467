/*
 * Answers the editors' JSON commands by reading and changing a LevelStore. The form field
 * "commands" holds one envelope; CarryOut picks the action from its "cmd", KeyOf and FieldsOf turn
 * the parameters into a key and columns, and the result goes back as a list. Helpers report bad
 * input by throwing, and the handlers in the endpoint turn that into a refusal.
 */
#include "platform/standin/local_editor_endpoint.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "platform/standin/level_store.h"

namespace frelbix {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kListCommand = "get_game_all_";
constexpr int kLevelsPerStage = 15;
constexpr int kLastStage = 666;
constexpr int kLastLevel = kLastStage * kLevelsPerStage;
constexpr int kFirstSubLevel = 2;

// Compared as a real number: the library would take a huge unsigned one for a small negative one.
int NumberIn(const Json& value, int min, int max) {
    // Text such as "5" and fractions, even 3.0, are refused as well.
    if (!value.is_number_integer() || value.get<double>() < min || value.get<double>() > max)
        throw std::invalid_argument("a number is out of range");
    return value;
}

// `place` holds "gid" and, for a sub-level, "order".
LevelStore::Key KeyOf(const Json& params, const Json& place) {
    LevelStore::Key key{params.at("from"), NumberIn(place.at("gid"), 1, kLastLevel)};
    // Outside the sub tables an "order" is ignored and the key keeps 0. The table name itself is
    // checked by the store.
    if (LevelStore::IsSubTable(key.table)) key.order = NumberIn(place.at("order"), kFirstSubLevel, kLastLevel);
    return key;
}

LevelStore::Fields FieldsOf(const Json& datas) {
    if (!datas.is_object()) throw std::invalid_argument("\"datas\" is no object");
    LevelStore::Fields fields;
    for (const auto& [name, value] : datas.items()) {
        // These two belong to the key and are no columns; an insert carries them among its data.
        if (name == "gid" || name == "order") continue;
        if (value.is_string()) {
            fields[name] = value;
        } else {
            // The store holds text: true becomes "1" and 7 becomes "7". Null, a list or a fraction
            // makes NumberIn throw.
            fields[name] = value.is_boolean() ? (value ? "1" : "0") : std::to_string(NumberIn(value, INT_MIN, INT_MAX));
        }
    }
    return fields;
}

Json List(LevelStore& store, const std::string& set) {
    Json rows = Json::array();
    for (const int gid : store.Levels("spec_game_" + set)) rows.push_back({{"gid", std::to_string(gid)}});
    return rows;
}

Json Select(LevelStore& store, const Json& params) {
    if (params.at("op") != "select") throw std::invalid_argument("unknown operation");
    const LevelStore::Key key = KeyOf(params, params.at("where"));
    const std::optional<LevelStore::Fields> fields = store.Read(key);
    // A row that is missing gives an empty list with success, not a refusal.
    if (!fields) return Json::array();

    Json row = {{"gid", std::to_string(key.gid)}};
    row.update(Json(*fields));
    // A sub-level tells its order; any other row tells how many sub-levels it has, as a number
    // where the other values are text.
    if (key.order > 0) {
        row["order"] = std::to_string(key.order);
    } else {
        row["sub_cnt"] = store.CountSubLevels(key);
    }
    return Json::array({row});
}

void Change(LevelStore& store, const Json& params) {
    const Json& operation = params.at("op");
    if (operation == "update") return store.Merge(KeyOf(params, params.at("where")), FieldsOf(params.at("datas")));
    // An insert has no "where", so its key comes from the data.
    if (operation == "insert") return store.Insert(KeyOf(params, params.at("datas")), FieldsOf(params.at("datas")));
    if (operation == "delete") return store.DeleteSubLevel(KeyOf(params, params.at("where")));
    throw std::invalid_argument("unknown operation");
}

Json CarryOut(LevelStore& store, const Json& envelope) {
    const std::string command = envelope.at("cmd");
    // The command is the prefix and exactly one more character: "get_game_all_b" lists
    // spec_game_b. It is matched before "params" is read, since it needs none.
    if (command.starts_with(kListCommand) && command.size() == kListCommand.size() + 1) {
        return List(store, command.substr(kListCommand.size()));
    }
    const Json& params = envelope.at("params");
    if (command == "get_data") return Select(store, params);
    if (command == "set_data") {
        Change(store, params);
    } else if (command == "set_new_stage") {
        // Stage 3 needs levels up to 45. The bound on the stage keeps the product within
        // kLastLevel.
        store.ExtendTo(NumberIn(params.at("stage_id"), 1, kLastStage) * kLevelsPerStage);
    } else {
        throw std::invalid_argument("unknown command");
    }
    return Json::array();
}

HttpResponse Reply(int status, const Json& body) {
    // Bad UTF-8 is replaced, because dump would otherwise throw, and from Refusal that would
    // escape the handler that called it.
    return {.status = status, .body = body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

HttpResponse Refusal(int status, const std::string& reason) {
    return Reply(status, {{"success", false}, {"error", reason}});
}

struct Trouble {
    DatabaseError::Cause cause;
    const char* words;
};

// What the designer can do something about, before the database's own words.
constexpr Trouble kTroubles[] = {
    {DatabaseError::Cause::Damaged, "the level store is damaged"},
    {DatabaseError::Cause::Busy, "another program holds the level store"},
    {DatabaseError::Cause::Full, "the disk is full"},
    {DatabaseError::Cause::CannotWrite, "the level store cannot be written in the data folder"},
    {DatabaseError::Cause::PathTooLong, "the path to the data folder is too long"},
};

std::string TroubleWith(const DatabaseError& error) {
    const auto* trouble = std::ranges::find(kTroubles, error.cause, &Trouble::cause);
    const std::string_view words = trouble == std::end(kTroubles) ? "the level store failed" : trouble->words;
    return fmt::format("{} ({})", words, error.what());
}

}  // namespace

LocalEndpoints::Endpoint MakeLocalEditorEndpoint(std::filesystem::path file,
                                                 std::shared_ptr<const Resources> resources) {
    // The closure must be mutable to keep the store that it opens on the first request. If opening
    // throws, the pointer stays empty and the next request tries again.
    return [=, store = std::shared_ptr<LevelStore>()](const HttpRequest& request) mutable {
        try {
            if (!store) store = std::make_shared<LevelStore>(file, *resources);
            const Json result = CarryOut(*store, Json::parse(request.FormValue("commands")));
            return Reply(200, {{"success", true}, {"result", result}});
        } catch (const DatabaseError& error) {
            // 500 means that the store failed; 400 below covers malformed JSON, unknown names and
            // numbers out of range.
            return Refusal(500, TroubleWith(error));
        } catch (const std::exception& error) {
            return Refusal(400, error.what());
        }
    };
}

}  // namespace frelbix
