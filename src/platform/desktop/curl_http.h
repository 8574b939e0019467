// HTTP and HTTPS through libcurl, without threads of our own: while transfers are open they are polled once a frame.
// Requests that are still open at the end get a moment to leave, and are then dropped unanswered.
#pragma once

#include <memory>

#include "platform/callback_queue.h"
#include "platform/http.h"

namespace frelbix {

std::unique_ptr<Http> MakeCurlHttp(CallbackQueue& callbacks);

}  // namespace frelbix
