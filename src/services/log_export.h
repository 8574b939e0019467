#pragma once

#include <functional>
#include <string>

#include "engine/component.h"

namespace frelbix {

// Posts the debug console's log to a chat's web-hook. Nobody waits for the answer.
class SRLogSendToJandi : public Component {
public:
    SRLogSendToJandi(std::string url, std::function<std::string()> logText)
        : url(std::move(url)), LogString(std::move(logText)) {}

    // Does nothing without an address.
    void OnPressSendToJandi() const;

private:
    std::string url;  // holds the hook's token, so it is never logged
    std::function<std::string()> LogString;
};

}  // namespace frelbix
