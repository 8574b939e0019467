// Answers some addresses inside this process, and hands every other request to the real client.
#pragma once

#include <map>
#include <memory>

#include "platform/callback_queue.h"
#include "platform/http.h"

namespace frelbix {

class LocalEndpoints final : public Http {
public:
    using Endpoint = std::function<HttpResponse(const HttpRequest&)>;

    LocalEndpoints(CallbackQueue& callbacks, std::unique_ptr<Http> remote)
        : callbacks(callbacks), remote(std::move(remote)) {}

    void Add(std::string url, Endpoint endpoint) { endpoints[std::move(url)] = std::move(endpoint); }
    void Send(HttpRequest request, Completion done) override;

private:
    CallbackQueue& callbacks;
    std::unique_ptr<Http> remote;
    std::map<std::string, Endpoint> endpoints;
};

}  // namespace frelbix
