#pragma once

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <span>
#include <stdexcept>
#include <vector>

namespace frelbix {

// Calls `work(index, result)` for each index below `count`, each in a process of its own and `jobs` at a time. If one
// crashes, its result is what it had written by then.
template <class Result>
requires std::is_trivially_copyable_v<Result> std::vector<Result> InChildProcesses(std::size_t count, int jobs,
                                                                                   auto work) {
    const std::size_t bytes = count * sizeof(Result);
    void* const memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("out of memory");
    const std::span shared(static_cast<Result*>(memory), count);

    for (int i = 0; i < std::ssize(shared); ++i) {
        if (i >= jobs) wait(nullptr);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start a process");
        if (child > 0) continue;
        work(i, shared[i] = {});
        _exit(EXIT_SUCCESS);
    }
    while (wait(nullptr) > 0) {
    }

    std::vector<Result> results(shared.begin(), shared.end());
    munmap(memory, bytes);
    return results;
}

}  // namespace frelbix
