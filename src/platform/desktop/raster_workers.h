// A few threads that rasterise pictures off the main thread, oldest request first. A job shares nothing with the main
// thread: it takes its drawing by value and hands back a surface of its own, scanned.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/desktop/scanned_surface.h"

namespace frelbix {

class RasterWorkers {
public:
    RasterWorkers() = default;
    // Waits for the jobs that have begun; the others are dropped, and their futures tell so.
    ~RasterWorkers();

    std::future<ScannedSurface> Start(std::function<ScannedSurface()> job);

private:
    void Work(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::packaged_task<ScannedSurface()>> waiting;
    std::vector<std::jthread> threads;  // started on first use
};

}  // namespace frelbix
