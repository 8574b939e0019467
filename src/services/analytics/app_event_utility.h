// The analytics client's clock readings and its upload.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/http.h"

namespace frelbix::AppEvents::AppEventUtility {

int GetUnixTimestamp();
// These two count the local wall clock as if it were UTC, so the day changes at local midnight.
int GetUnixTimestampLocal();
int GetDaysFromEpochLocal();
// "2026-12-26T14:05:09.2500000Z"
std::string GetIsoTimestamp();

using JSONUploadErrorCallback = std::function<void(const HttpResponse& response, const std::string& data)>;

// PUTs the text. The callback hears of the failures that a later attempt may mend: no answer, or a server's fault.
void UploadJSON(std::string endpoint, std::string data, std::vector<HttpField> additionalHeaders,
                JSONUploadErrorCallback errorCallback);

}  // namespace frelbix::AppEvents::AppEventUtility
