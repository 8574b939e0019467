// HTTP and HTTPS through libcurl. While transfers are open they are polled once a frame, and the replies of those that
// have ended are read on a thread of their own (`reply_reader.h`), answered in the order in which the transfers ended.
// Requests that are still open at the end get a moment to leave, and are then dropped unanswered.
#pragma once

#include <memory>
#include <string>

#include "platform/callback_queue.h"
#include "platform/http.h"

namespace frelbix {

struct CurlLibrary;

std::unique_ptr<Http> MakeCurlHttp(CallbackQueue& callbacks);
// The same with another way of finding the library: null, with the reason in `error`, when there is none.
std::unique_ptr<Http> MakeCurlHttp(CallbackQueue& callbacks, const CurlLibrary* (*load)(std::string& error));

}  // namespace frelbix
