/*
 * Wraps the text that LogString returns at the moment of the press in a JSON chat message and
 * posts it to the hook. With an empty url it returns before the log text is even gathered.
 */
#include "services/log_export.h"

#include "engine/scene.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "services/records/record_json.h"

namespace frelbix {

void SRLogSendToJandi::OnPressSendToJandi() const {
    if (url.empty()) return;
    const Json entry = {{"title", "Log"}, {"description", LogString()}};
    const Json message = {
        {"body", "Debug Log Trace"}, {"connectColor", "#FF9966"}, {"connectInfo", Json::array({entry})}};
    HttpRequest request{
        .method = "POST",
        .url = url,
        .headers = {{"Accept", "application/vnd.tosslab.jandi-v2+json"}, {"Content-Type", "application/json"}},
        .body = PrintJson(message),
    };
    ThePlatform().http->Send(std::move(request), nullptr);
}

}  // namespace frelbix
