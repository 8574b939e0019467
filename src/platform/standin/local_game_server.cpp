/*
 * Parses the commands of a request and answers each with its own id, in the order they came. One
 * envelope without "cmd" or "id" throws and turns the whole batch into a 400.
 */
#include "platform/standin/local_game_server.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace frelbix {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kCommands[] = {"check_version", "check_auth", "game_start",
                                          "game_end",      "buy_coin",   "buy_package"};

Json Answer(const Json& envelope) {
    const std::string command = envelope.at("cmd");
    Json result = Json::object();
    // A player who has an id from a real server keeps it.
    if (command == "check_auth") result["vs_uid"] = envelope.at("params").value("vs_uid", "local-player");
    // An unknown command gets a false "success" in its own answer and does not spoil the rest of
    // the batch.
    return {{"id", envelope.at("id")}, {"success", std::ranges::count(kCommands, command) > 0}, {"result", result}};
}

}  // namespace

HttpResponse AnswerAsGameServer(const HttpRequest& request) {
    try {
        Json batch = Json::parse(request.FormValue("commands"));
        // A single envelope is treated as a batch of one, so the reply is a list in either case.
        if (!batch.is_array()) batch = Json::array({batch});
        Json reply = Json::array();
        for (const Json& envelope : batch) reply.push_back(Answer(envelope));
        return {.status = 200, .body = reply.dump()};
    } catch (const Json::exception&) {
        return {.status = 400, .body = "The field \"commands\" must hold a command envelope or a batch of them."};
    }
}

}  // namespace frelbix
