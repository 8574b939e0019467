#pragma once

#include <string>

#include "engine/component.h"

namespace frelbix {

class Text;

// Posts the debug console's log to a chat's web-hook. Nobody waits for the answer.
class SRLogSendToJandi : public Component {
public:
    SRLogSendToJandi(std::string url, Ref<Text> logView) : url(std::move(url)), LogString(logView) {}

    // Does nothing without an address.
    void OnPressSendToJandi() const;

private:
    std::string url;  // holds the hook's token, so it is never logged
    Ref<Text> LogString;
};

}  // namespace frelbix
