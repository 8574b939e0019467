/*
 * Sends commands over HTTP and turns each response into an EditorReply or a failure text.
 * ReadReply runs as the request's read step and leaves a Reading in the response; the completion
 * callback in Send takes it out, stores failure and error code, and calls the handler. Writes are
 * judged by their "success" field, while other replies are parsed and searched by Gather. Read
 * adds a running number on top of Send.
 */
#include "editor/common/editor_client.h"

#include <fmt/format.h>

#include "engine/scene.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "services/records/record_json.h"
#include "services/server_proxy.h"

namespace frelbix {
namespace {

// Gather calls itself once per level of nesting, so this bounds its recursion; whatever lies
// deeper is ignored.
constexpr int kDeepestField = 64;
// A larger "sub_cnt" is ignored, which also keeps the conversion to int in range.
constexpr int kMostSubLevels = 999;
// In the order of HttpResponse::State.
constexpr const char* kStateNames[] = {"Finished", "Error", "Aborted", "ConnectionTimedOut", "TimedOut"};

// Walks the reply depth first. Two rows in a list, each with a "gid" and a "tile_data", give a
// levelCount of 2 and the first row's tiles, since emplace does not replace. A later "sub_cnt"
// does replace an earlier one.
void Gather(const Json& value, int depth, EditorReply& reply) {
    if (!value.is_structured() || depth > kDeepestField) return;
    for (const auto& [key, inner] : value.items()) {
        if (key == "gid") ++reply.levelCount;
        if (key == "sub_cnt" && inner.is_number_unsigned() && inner.get<std::uint64_t>() <= kMostSubLevels)
            reply.subLevelCount = inner.get<int>();
        // items() also numbers the entries of an array, so without the object test a text in a
        // list would be filed under its index.
        if (value.is_object() && inner.is_string()) reply.texts.emplace(key, inner);
        Gather(inner, depth + 1, reply);
    }
}

// A reply alone or as the one item of a list.
Json ReplyIn(std::string_view body) {
    Json reply = ParseJson(body);
    if (reply.is_array() && reply.size() == 1) reply = Json(reply[0]);
    return reply;
}

// The endpoint's own words for what went wrong, or empty.
std::string ReasonIn(const Json& reply) {
    // The order is the priority: a non-empty "error" hides a "message".
    for (const char* key : {"error", "message", "reason"}) {
        const Json& reason = Member(reply, key);
        if (reason.is_string() && !reason.get<std::string>().empty()) return reason.get<std::string>();
    }
    return "";
}

// A write counts only when its reply says that it succeeded.
std::optional<std::string> RefusalIn(std::string_view body) {
    const Json reply = ReplyIn(body);
    // Only the JSON value true passes; 1 or "true" is a refusal.
    if (Member(reply, "success") == true) return std::nullopt;
    const std::string reason = ReasonIn(reply);
    return reason.empty() ? "the reply does not say that it succeeded" : reason;
}

// A finished request with status 500 gives the reason from its body, or "HTTP status 500" if the
// body names none. An unfinished one gives the state's name, with the error text where there is
// one.
std::string FailureOf(const HttpResponse& response) {
    const std::string_view state = kStateNames[static_cast<int>(response.state)];
    if (response.state != HttpResponse::State::Finished) {
        return response.error.empty() ? std::string(state) : fmt::format("{}: {}", state, response.error);
    }
    const std::string reason = ReasonIn(ReplyIn(response.body));
    return reason.empty() ? fmt::format("HTTP status {}", response.status) : reason;
}

// What a reply comes to. It is read away from the main thread, since the longest take most of a frame.
struct Reading {
    // None, and why in `failure`, unless the request went through and its reply says what the caller needs.
    std::optional<EditorReply> reply;
    std::string failure;
};

Reading ReadReply(const HttpResponse& response, bool isWrite) {
    if (!response.IsSuccess()) return {.failure = FailureOf(response)};
    if (isWrite) {
        // RefusalIn never returns an empty reason, so the empty text can stand for success here.
        std::string refusal = RefusalIn(response.body).value_or("");
        if (!refusal.empty()) return {.failure = std::move(refusal)};
        // Gather is not run for a write: its reply has a body, but no texts or counts.
        return {.reply = EditorReply{response.body}};
    }
    std::optional<EditorReply> reply = EditorReply::Parse(response.body);
    if (!reply) return {.failure = "the reply is no JSON"};
    return {.reply = std::move(reply)};
}

}  // namespace

std::optional<EditorReply> EditorReply::Parse(std::string_view text) {
    const Json json = ParseJson(text);
    if (json.is_discarded()) return std::nullopt;
    EditorReply reply{std::string(text)};
    Gather(json, 0, reply);
    return reply;
}

std::string EditorReply::Text(const std::string& key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? "" : found->second;
}

// Looks for the keys themselves, because Text gives the same empty string for a missing field and
// a blank one.
bool EditorReply::HasBoardData() const {
    return texts.contains("tile_data") && texts.contains("block_data") && texts.contains("drop_rate");
}

std::string EditorReply::ListFault() const {
    if (levelCount <= kMostLevels) return "";
    return fmt::format("The endpoint lists {} levels, more than the {} that the editors show.", levelCount,
                       kMostLevels);
}

// The setting may be a bare host, to which each editor adds its own path, or a whole address.
std::string EditorClient::serverURL() const {
    std::string url = ThePlatform().settings.Text("editor.url");
    if (url.empty()) return kLocalEditorUrl;
    for (const std::string_view ending : {kLevelPath, "/"}) {
        if (url.ends_with(ending)) return url.substr(0, url.size() - ending.size()) + path;
    }
    // The search starts behind the "//" of a scheme, whose slashes are no path. Without a scheme,
    // find gives npos, and npos + 2 wraps round to 1, so nearly the whole text is searched.
    const bool hasPath = url.find('/', url.find("//") + 2) != url.npos;
    return hasPath ? url : url + path;
}

void EditorClient::Send(Ref<Component> owner, const Json& command, Handler handler) const {
    const std::string text = PrintJson(command);
    Log::Info("string : {}", text);
    // The prefix decides how the reply is judged, so a new command that writes must start with
    // "set_". A command without "cmd" throws here.
    const bool isWrite = command.at("cmd").get<std::string>().starts_with("set_");
    HttpRequest request = CommandRequest(serverURL(), text);
    request.read = [isWrite](const HttpResponse& response) -> std::any { return ReadReply(response, isWrite); };
    // Holds the two shared pointers instead of the client, because it writes to them even when the
    // owner and its client are gone.
    const auto done = [=, code = lastErrorCode, failure = lastFailure](const HttpResponse& response) {
        Log::Info("{}", kStateNames[static_cast<int>(response.state)]);
        if (response.IsSuccess()) Log::Info("response.DataAsText : {}", response.body);
        // The type must be exactly what the read function put in, or the cast throws. ReadReply
        // therefore returns a Reading for failed requests too.
        const Reading& reading = std::any_cast<const Reading&>(response.reading);
        *failure = reading.failure;
        if (!reading.reply) Log::Warning("error: {}", *failure);
        using enum HttpResponse::State;
        *code = response.state == TimedOut || response.state == ConnectionTimedOut ? 1 : -1;
        // Runs last, so that the handler finds LastFailure and LastErrorCode already set.
        if (owner) handler(reading.reply);
    };
    ThePlatform().http->Send(std::move(request), done);
}

void EditorClient::Read(Ref<Component> owner, const Json& command, Handler handler) {
    // Capturing `this` relies on Send testing the owner before it calls this handler. If reads 1
    // and 2 are under way, latestRead is 2 and reply 1 is dropped, although it still overwrites
    // LastFailure.
    Send(owner, command, [this, handler, read = ++latestRead](const std::optional<EditorReply>& reply) {
        if (read == latestRead) handler(reply);
    });
}

}  // namespace frelbix
