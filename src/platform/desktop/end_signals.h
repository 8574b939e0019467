// A logout, `kill` or Ctrl+C asks the program to end; the player did not ask to be asked. Closing the window goes
// through the game, which may hold it open to ask about unsaved work, but a signal to end only stops the loop, and
// what was saved already stays as it was.
#pragma once

#include <pthread.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace frelbix {

class EndSignals {
public:
    // Before any other thread is started: SIGTERM, SIGINT and SIGHUP are then kept from every thread but one of this
    // object's own, which waits for them. A second signal ends the process at once.
    EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;
    ~EndSignals();

    bool IsEnding() const { return isEnding.load(); }

    // While one of these lives, a signal wakes the window's wait for events, so that the loop ends at once.
    class Waking {
    public:
        explicit Waking(EndSignals& signals);
        Waking(const Waking&) = delete;
        Waking& operator=(const Waking&) = delete;
        ~Waking();

    private:
        EndSignals& signals;
    };

private:
    void Watch();

    std::atomic<bool> isEnding = false;
    std::atomic<bool> isStopping = false;
    std::mutex wakingMutex;
    bool isWaking = false;
    std::thread watcher;
};

}  // namespace frelbix
