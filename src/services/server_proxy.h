// The transport to the game server: a POST whose one form field, "commands", holds a command envelope
// {"cmd", "id", "params"} or an array of them. A failed attempt is sent again at once, as often as the caller allows.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/game_constant.h"
#include "platform/http.h"

namespace frelbix {

// `id` is the command's position in its batch.
nlohmann::ordered_json CommandEnvelope(std::string_view command, nlohmann::ordered_json params, int id = 0);
HttpRequest CommandRequest(std::string url, std::string message);

class ServerProxy {
public:
    // What a failure is reported as, going by its last attempt.
    static constexpr int kTimedOut = 1;
    static constexpr int kFailed = -1;

    struct Limits {
        int retries = GameConstant::NETWORK_DEFAULT_RETRY_COUNT;
        double connectionTimeout = GameConstant::NETWORK_DEFAULT_CONNECTION_TIMEOUT;
        double timeout = GameConstant::NETWORK_DEFAULT_TIMEOUT;
    };

    struct Message {
        std::string uri;
        std::string text;
        Limits limits;
        // One of the two is called, once, in a later frame. Either may be empty.
        std::function<void(const HttpResponse&, const std::string& cmd, int retryCount)> OnSuccess;
        std::function<void(int code)> OnFail;
        std::string appEvtName;  // shows in the log line of an error
    };

    explicit ServerProxy(bool showLog = false) : bShowLog(showLog) {}

    // The request takes a copy of the proxy along, so this one need not outlive the call.
    void SendMessage(Message message);

    // The reply of a successful attempt as JSON, discarded if it is none. It is read away from the main thread, since
    // a long one takes most of a frame.
    static const nlohmann::ordered_json& Document(const HttpResponse& reply);

private:
    void OnAttemptEnded(const Message& message, const HttpResponse& response);
    void LogAttempt(const Message& message, const HttpResponse& response) const;

    bool bShowLog;
    std::string cmd;
    int retryCount = 0;
    double attemptStart = 0;
};

}  // namespace frelbix
