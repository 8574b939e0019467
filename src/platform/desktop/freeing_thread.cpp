#include "platform/desktop/freeing_thread.h"

#include <pthread.h>

#include <utility>

namespace frelbix {

void FreeingThread::Free(SurfacePtr surface) {
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(surface));
    }
    if (!thread.joinable()) thread = std::jthread([this](std::stop_token stop) { Work(stop); });
    wake.notify_one();
}

void FreeingThread::Work(std::stop_token stop) {
    // So that measurements from outside can tell its CPU from the main thread's.
    pthread_setname_np(pthread_self(), "freeing");
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return !waiting.empty(); })) {
        std::vector<SurfacePtr> taken = std::exchange(waiting, {});
        lock.unlock();
        taken.clear();
        lock.lock();
    }
}

}  // namespace frelbix
