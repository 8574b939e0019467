/*
 * Serves GET, POST and PUT requests on a thread of its own, passing each to the caller's handler
 * and keeping a copy of it. The constructor returns only once the server is running, so a test can
 * send at once. The request list and the stop flag are shared between the server's threads and the
 * test's, under one mutex. The destructor raises the flag before it stops the server and joins the
 * thread.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace frelbix {

using namespace std::chrono_literals;

struct LoopbackServer::State {
    void Serve(const httplib::Request& received, httplib::Response& response) {
        Request request{received.method,
                        received.path,
                        {received.headers.begin(), received.headers.end()},
                        {received.params.begin(), received.params.end()},
                        received.body};
        // Multipart parts share one map with the URL-encoded parameters, so a part replaces a
        // parameter of the same name.
        for (const auto& [name, part] : received.files) request.form[name] = part.content;

        // Held through the handler call, which is what makes handlers run one at a time. A handler
        // must therefore not call Requests(), which takes the same mutex.
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const Reply reply = handler(request);
        // The wait gives up the mutex, so other requests are still answered while this one hangs.
        if (reply.silent) stopRequested.wait(lock, [this] { return stopping; });
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    }

    Handler handler;
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable stopRequested;
    bool stopping = false;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Handler handler) : state(std::make_unique<State>()) {
    state->handler = std::move(handler);
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, state.get());
    state->server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    // One request to a connection, or stopping would wait for idle ones to time out.
    state->server.set_keep_alive_max_count(1);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("cannot listen on 127.0.0.1");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(state->mutex);
        state->stopping = true;
    }
    // Silent replies have to wake before the join, or the server would wait for their threads for
    // ever.
    state->stopRequested.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

// A port of a stopped server could go to another test's; this one is never handed out.
std::string LoopbackServer::DeadUrl() {
    return "http://127.0.0.1:1";
}

bool PollUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace frelbix
