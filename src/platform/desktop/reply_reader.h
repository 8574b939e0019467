// A thread that reads the replies of finished requests, oldest first, so that a long reply holds up no frame: reading
// 192 KB of JSON takes most of one. The main thread takes what is read at the start of a frame, in the order in which
// the replies came, and gives each response back when it is done with it, since letting go of a large reading takes
// time too. The thread sees nothing but the responses and the readers.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/http.h"

namespace frelbix {

class ReplyReader {
public:
    using Reader = decltype(HttpRequest::read);

    struct Read {
        HttpResponse response;     // with its reading
        std::exception_ptr fault;  // what the reader threw instead
    };

    // Going, it finishes the reading under way and drops the replies that still wait.

    void Start(HttpResponse response, Reader reader);
    // Those read since the last call, oldest first.
    std::vector<Read> TakeRead();
    // Whether any reply is waiting, being read or read and not yet taken.
    bool IsBusy() const;
    void LetGo(HttpResponse response);

private:
    struct Waiting {
        HttpResponse response;
        Reader reader;
    };

    void Work(std::stop_token stop);
    static Read ReadNow(Waiting waiting);

    mutable std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Waiting> waiting;
    bool isReading = false;
    std::vector<Read> read;
    std::vector<HttpResponse> spent;
    std::jthread thread;  // started on first use; declared last, so that it is stopped before the rest goes
};

}  // namespace frelbix
