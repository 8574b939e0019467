#include "platform/desktop/band_threads.h"

#include <pthread.h>

#include <algorithm>

namespace frelbix {
namespace {

// With the main thread, four bands are drawn at once: a burst's frames fit their time on a busy machine, and the
// rasterisers keep cores of their own.
constexpr unsigned kMostHelpers = 3;

unsigned HelperCount() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMostHelpers + 1) - 1;
}

}  // namespace

BandThreads::~BandThreads() {
    for (std::jthread& thread : threads) thread.request_stop();
    threads.clear();
}

void BandThreads::Run(int count, const Job& band) {
    // Waking the others for one band would only make it wait for them.
    if (count <= 1) {
        if (count == 1) band(0);
        return;
    }
    {
        const std::scoped_lock lock(mutex);
        if (threads.empty()) {
            for (unsigned i = 0; i < HelperCount(); ++i) {
                threads.emplace_back([this](std::stop_token stop) { Help(stop); });
            }
        }
        job = &band;
        bands = count;
        next = 0;
        ++runs;
    }
    wake.notify_all();
    TakeBands(band, count);
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return helping == 0; });
    job = nullptr;
}

// A helper that wakes only once the run is over finds no job and waits for the next.
void BandThreads::Help(std::stop_token stop) {
    // So that measurements from outside can tell its CPU from the main thread's.
    pthread_setname_np(pthread_self(), "bands");
    std::uint64_t seen = 0;
    while (true) {
        const Job* band = nullptr;
        int count = 0;
        {
            std::unique_lock lock(mutex);
            if (!wake.wait(lock, stop, [&] { return runs != seen && job; })) return;
            seen = runs;
            band = job;
            count = bands;
            ++helping;
        }
        TakeBands(*band, count);
        {
            const std::scoped_lock lock(mutex);
            --helping;
        }
        finished.notify_one();
    }
}

void BandThreads::TakeBands(const Job& band, int count) {
    for (int index = next++; index < count; index = next++) band(index);
}

}  // namespace frelbix
