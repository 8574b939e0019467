// A real HTTP server on 127.0.0.1, at a free port, that records what it is sent.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace frelbix {

class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::map<std::string, std::string> form;  // decoded, from either encoding
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        bool silent = false;  // keep the connection open and say nothing
    };

    // It runs on the server's threads, one call at a time.
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Handler handler);
    explicit LoopbackServer(Reply always) : LoopbackServer([always](const Request&) { return always; }) {}
    ~LoopbackServer();

    std::string Url(const std::string& path = "") const;
    std::vector<Request> Requests() const;

    // An address at which nothing listens.
    static std::string DeadUrl();

private:
    struct State;
    std::unique_ptr<State> state;
};

// Calls `step` until `done`, with short sleeps for the network to work in. False after ten seconds of wall-clock time.
[[nodiscard]] bool PollUntil(const std::function<void()>& step, const std::function<bool()>& done);

}  // namespace frelbix
