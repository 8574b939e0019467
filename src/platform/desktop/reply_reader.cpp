/*
 * Passes each response through three lists under one mutex: `waiting` until the worker takes it,
 * `read` until `TakeRead` collects it, and `spent` until the worker destroys it. Readers and
 * destructors run with the mutex released, so callers wait only for short list operations.
 */
#include "platform/desktop/reply_reader.h"

#include <utility>

namespace frelbix {

void ReplyReader::Start(HttpResponse response, Reader reader) {
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back({std::move(response), std::move(reader)});
        // Checked under the lock, so that two first calls cannot both start a thread.
        if (!thread.joinable()) thread = std::jthread([this](std::stop_token stop) { Work(stop); });
    }
    wake.notify_one();
}

std::vector<ReplyReader::Read> ReplyReader::TakeRead() {
    const std::scoped_lock lock(mutex);
    return std::exchange(read, {});
}

bool ReplyReader::IsBusy() const {
    const std::scoped_lock lock(mutex);
    return !waiting.empty() || isReading || !read.empty();
}

void ReplyReader::LetGo(HttpResponse response) {
    {
        const std::scoped_lock lock(mutex);
        spent.push_back(std::move(response));
    }
    wake.notify_one();
}

void ReplyReader::Work(std::stop_token stop) {
    while (true) {
        std::vector<HttpResponse> letGo;
        std::optional<Waiting> next;
        {
            std::unique_lock lock(mutex);
            if (!wake.wait(lock, stop, [this] { return !waiting.empty() || !spent.empty(); })) return;
            letGo = std::exchange(spent, {});
            if (!waiting.empty()) {
                next = std::move(waiting.front());
                waiting.pop_front();
                // Set under the same lock as the removal, or `IsBusy` could miss a reply that is
                // in neither list.
                isReading = true;
            }
        }
        letGo.clear();
        // Woken only to destroy spent responses.
        if (!next) continue;
        Read done = ReadNow(std::move(*next));
        const std::scoped_lock lock(mutex);
        read.push_back(std::move(done));
        isReading = false;
    }
}

// A reader that throws is a fault of the program, which the main thread reports where it expects the answer.
ReplyReader::Read ReplyReader::ReadNow(Waiting waiting) {
    // Moved first, so that a throwing reader still yields the response beside its fault.
    Read done{std::move(waiting.response)};
    try {
        if (waiting.reader) done.response.reading = waiting.reader(done.response);
    } catch (...) {
        done.fault = std::current_exception();
    }
    return done;
}

}  // namespace frelbix
