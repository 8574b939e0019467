#pragma once

#include "platform/http.h"

namespace frelbix {

// The game server's stand-in. It logs every player in and acknowledges the reports, keeping nothing.
HttpResponse AnswerAsGameServer(const HttpRequest& request);

}  // namespace frelbix
