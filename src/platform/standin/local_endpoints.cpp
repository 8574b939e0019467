#include "platform/standin/local_endpoints.h"

namespace frelbix {

void LocalEndpoints::Send(HttpRequest request, Completion done) {
    const auto endpoint = endpoints.find(request.url);
    if (endpoint == endpoints.end()) {
        remote->Send(std::move(request), std::move(done));
        return;
    }
    // Served and read at once, so that a request sent in the last frame still takes effect. Only the answer waits, and
    // it comes in the next frame whatever the machine's load: the driver's runs repeat.
    HttpResponse response = WithReading(request, endpoint->second(request));
    if (done) callbacks.Post(std::bind_front(std::move(done), std::move(response)));
}

}  // namespace frelbix
