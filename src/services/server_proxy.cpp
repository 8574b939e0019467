/*
 * Posts command envelopes to the game server and sees each through to one outcome. SendMessage
 * starts an attempt and binds a copy of the proxy to its end; OnAttemptEnded then reports success,
 * sends again or reports failure. The command name, retry count and start time travel in that
 * copy, so they have to be set before it is taken.
 */
#include "services/server_proxy.h"

#include "engine/game_time.h"
#include "engine/scene.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

using State = HttpResponse::State;

// A batch is named "check_version/check_auth".
std::string CommandName(const Json& message) {
    if (!message.is_array()) return ReadRecord<std::string>(Member(message, "cmd"));
    std::string name;
    for (std::size_t i = 0; i < message.size(); ++i) {
        // An entry without a "cmd" is left out of the name. The separator goes by position:
        // entries "a" and "b" give "a/b".
        if (message[i].contains("cmd")) name += (i == 0 ? "" : "/") + CommandName(message[i]);
    }
    return name;
}

std::any ReadReply(const HttpResponse& reply) {
    // Both outcomes yield a Json, so the any_cast in Document finds the type it asks for even
    // after a failed attempt.
    return reply.IsSuccess() ? ParseJson(reply.body) : Json(Json::value_t::discarded);
}

}  // namespace

Json CommandEnvelope(std::string_view command, Json params, int id) {
    return {{"cmd", command}, {"id", id}, {"params", std::move(params)}};
}

HttpRequest CommandRequest(std::string url, std::string message) {
    return {.method = "POST", .url = std::move(url), .form = {{"commands", std::move(message)}}};
}

void ServerProxy::SendMessage(Message message) {
    cmd = CommandName(ParseJson(message.text));
    // Set anew for each attempt, so the time in the success line leaves out earlier tries.
    attemptStart = Time::RealNow();
    HttpRequest request = CommandRequest(message.uri, message.text);
    request.connectTimeout = message.limits.connectionTimeout;
    request.timeout = message.limits.timeout;
    request.read = ReadReply;
    // The texts were copied into the request above because the whole message is needed again here,
    // for its callbacks and for a retry.
    ThePlatform().http->Send(std::move(request), std::bind_front(&ServerProxy::OnAttemptEnded, *this, message));
}

const Json& ServerProxy::Document(const HttpResponse& reply) {
    return std::any_cast<const Json&>(reply.reading);
}

void ServerProxy::OnAttemptEnded(const Message& message, const HttpResponse& response) {
    if (bShowLog && cmd != "appevent" && cmd != "appevent_server") LogAttempt(message, response);
    if (response.IsSuccess()) {
        if (message.OnSuccess) message.OnSuccess(response, cmd, retryCount);
    } else if (retryCount < message.limits.retries) {
        // Counted before sending, since the next attempt takes its own copy of the proxy. With
        // retries at 2, attempts run with counts 0, 1 and 2, three in all.
        ++retryCount;
        if (bShowLog) Log::Warning("[ServerProxy] {} : Retry {}", cmd, retryCount);
        SendMessage(message);
    } else if (message.OnFail) {
        // An aborted attempt, an error and a finished reply without success all count as kFailed.
        const bool timedOut = response.state == State::ConnectionTimedOut || response.state == State::TimedOut;
        message.OnFail(timedOut ? kTimedOut : kFailed);
    }
}

void ServerProxy::LogAttempt(const Message& message, const HttpResponse& response) const {
    switch (response.state) {
        case State::Finished:
            // Finished only means that a reply came; it may still report failure.
            if (!response.IsSuccess()) return Log::Info("[ServerProxy] Error : {}", cmd);
            return Log::Info("[ServerProxy] {} Success {} at {:.3f}", cmd, retryCount, Time::RealNow() - attemptStart);
        case State::Error:
            return Log::Error("[ServerProxy] {} : Error - {} [{}]", cmd,
                              response.error.empty() ? "No Exception" : response.error, message.appEvtName);
        case State::Aborted: return Log::Info("[ServerProxy] _Aborted_ : {}", cmd);
        case State::ConnectionTimedOut: return Log::Info("[ServerProxy] _ConnectionTimeout_ : {}", cmd);
        case State::TimedOut: return Log::Info("[ServerProxy] _Timeout_ : {} time:{}", cmd, message.limits.timeout);
    }
}

}  // namespace frelbix
