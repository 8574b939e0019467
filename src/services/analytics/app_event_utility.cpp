/*
 * Supplies the timestamps for events and sends finished JSON text to a server. The time functions
 * read the platform clock anew on every call and keep no state. UploadJSON returns nothing; a
 * failure is reported through the callback alone.
 */
#include "services/analytics/app_event_utility.h"

#include <fmt/chrono.h>

#include "core/game_constant.h"
#include "engine/scene.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace frelbix::AppEvents::AppEventUtility {
namespace {

int WholeSeconds(std::chrono::sys_time<std::chrono::milliseconds> time) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count());
}

}  // namespace

int GetUnixTimestamp() {
    return WholeSeconds(ThePlatform().clock->Now().utc);
}

int GetUnixTimestampLocal() {
    // One reading serves both parts, so the time and its offset belong to the same moment.
    const Clock::Reading now = ThePlatform().clock->Now();
    return WholeSeconds(now.utc + now.localOffset);
}

int GetDaysFromEpochLocal() {
    return GetUnixTimestampLocal() / GameConstant::ONE_DAY;
}

std::string GetIsoTimestamp() {
    const auto milliseconds = ThePlatform().clock->Now().utc.time_since_epoch().count();
    // Three digits of milliseconds and four fixed zeros make seven decimals: a remainder of 7
    // becomes ".0070000Z".
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}0000Z", fmt::gmtime(milliseconds / 1000), milliseconds % 1000);
}

void UploadJSON(std::string endpoint, std::string data, std::vector<HttpField> additionalHeaders,
                JSONUploadErrorCallback errorCallback) {
    // The body is a copy, since the callback needs the text again after the request has been moved
    // away.
    HttpRequest request{
        .method = "PUT", .url = std::move(endpoint), .headers = std::move(additionalHeaders), .body = data};
    request.headers.insert(request.headers.begin(), {"Content-Type", "application/json"});
    ThePlatform().http->Send(std::move(request), [data, errorCallback](const HttpResponse& response) {
        // An answer of 503 gives 5 and counts as failed. A 404 gives 4 and is not reported, so the
        // caller will not keep that text for another attempt.
        const bool failed = response.state != HttpResponse::State::Finished || response.status / 100 == 5;
        if (failed && errorCallback) errorCallback(response, data);
    });
}

}  // namespace frelbix::AppEvents::AppEventUtility
