// A thread that gives large rasters' pages back to the system. A screen's rasters are let go together as the next
// screen shows, and unmapping them, with every other thread's address translations flushed, took the main thread 5 ms
// and more in that very frame.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/desktop/sdl.h"

namespace frelbix {

class FreeingThread {
public:
    FreeingThread() = default;
    FreeingThread(const FreeingThread&) = delete;
    FreeingThread& operator=(const FreeingThread&) = delete;
    // Frees what is left at once.
    ~FreeingThread() = default;

    // From one thread only.
    void Free(SurfacePtr surface);

private:
    void Work(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::vector<SurfacePtr> waiting;
    std::jthread thread;  // started on first use; last, so that it has stopped before the rest goes
};

}  // namespace frelbix
