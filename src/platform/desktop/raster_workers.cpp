#include "platform/desktop/raster_workers.h"

#include <pthread.h>

#include <algorithm>

namespace frelbix {
namespace {

// Enough to make a whole new screen's pictures while the main thread writes its texts, and few enough to leave the
// machine's other cores alone.
constexpr unsigned kMostThreads = 3;

unsigned ThreadCount() {
    return std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1;
}

}  // namespace

RasterWorkers::~RasterWorkers() {
    for (std::jthread& thread : threads) thread.request_stop();
    threads.clear();
}

std::future<ScannedSurface> RasterWorkers::Start(std::function<ScannedSurface()> job) {
    std::packaged_task<ScannedSurface()> task(std::move(job));
    std::future<ScannedSurface> result = task.get_future();
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(task));
        if (threads.empty()) {
            for (unsigned i = 0; i < ThreadCount(); ++i)
                threads.emplace_back([this](std::stop_token stop) { Work(stop); });
        }
    }
    wake.notify_one();
    return result;
}

void RasterWorkers::Work(std::stop_token stop) {
    // So that measurements from outside can tell its CPU from the main thread's.
    pthread_setname_np(pthread_self(), "raster");
    while (true) {
        std::packaged_task<ScannedSurface()> task;
        {
            std::unique_lock lock(mutex);
            if (!wake.wait(lock, stop, [this] { return !waiting.empty(); })) return;
            task = std::move(waiting.front());
            waiting.pop_front();
        }
        task();
    }
}

}  // namespace frelbix
