// A few threads that help the main thread draw a heavy frame, a band of rows each. They wait on their own, rather than
// with the rasterisers, whose pictures take several frames' time.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace frelbix {

class BandThreads {
public:
    using Job = std::function<void(int band)>;

    BandThreads() = default;
    ~BandThreads();

    // Runs the job once for each of the bands, on the calling thread and those that are free, and returns once every
    // band is done. The job must not throw.
    void Run(int bands, const Job& job);

private:
    void Help(std::stop_token stop);
    void TakeBands(const Job& job, int bands);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable finished;
    const Job* job = nullptr;  // while a run lasts
    int bands = 0;
    std::atomic<int> next{0};
    int helping = 0;  // threads inside the run
    std::uint64_t runs = 0;
    std::vector<std::jthread> threads;  // started on first use
};

}  // namespace frelbix
