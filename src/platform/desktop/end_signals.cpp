#include "platform/desktop/end_signals.h"

#include <signal.h>
#include <unistd.h>

#include "platform/desktop/sdl.h"

namespace frelbix {
namespace {

sigset_t EndingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&set, signal);
    return set;
}

}  // namespace

EndSignals::EndSignals() {
    // Else SDL would turn SIGTERM and SIGINT into a request to close the window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const sigset_t set = EndingSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    watcher = std::thread(&EndSignals::Watch, this);
}

EndSignals::~EndSignals() {
    isStopping = true;
    pthread_kill(watcher.native_handle(), SIGTERM);
    watcher.join();
    const sigset_t set = EndingSignals();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void EndSignals::Watch() {
    const sigset_t set = EndingSignals();
    for (int signal = 0; sigwait(&set, &signal) == 0 && !isStopping;) {
        // The loop did not end on the first, or is stuck on the way out.
        if (isEnding.exchange(true)) _exit(128 + signal);
        const std::lock_guard lock(wakingMutex);
        if (isWaking) {
            SDL_Event wake{};
            wake.type = SDL_USEREVENT;
            SDL_PushEvent(&wake);
        }
    }
}

EndSignals::Waking::Waking(EndSignals& signals) : signals(signals) {
    const std::lock_guard lock(signals.wakingMutex);
    signals.isWaking = true;
}

EndSignals::Waking::~Waking() {
    const std::lock_guard lock(signals.wakingMutex);
    signals.isWaking = false;
}

}  // namespace frelbix
