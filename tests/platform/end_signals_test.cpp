#include "platform/desktop/end_signals.h"

#include <SDL.h>
#include <signal.h>

#include <gmock/gmock.h>

#include <cstdlib>

namespace frelbix {
namespace {

// With events from a display of SDL's that shows nothing, in a process of its own, which the signals are sent to.
void SignalAWindow(int signal) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EndSignals signals;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) std::_Exit(3);
    const EndSignals::Waking waking(signals);
    kill(getpid(), signal);
    SDL_Event event{};
    // Woken at once, and not asked to close: a window with unsaved work would ask, and wait for an answer.
    const bool isWoken = SDL_WaitEventTimeout(&event, 5000) == 1 && event.type == SDL_USEREVENT;
    bool isAskedToClose = false;
    while (SDL_PollEvent(&event)) isAskedToClose |= event.type == SDL_QUIT;
    if (!isWoken || isAskedToClose || !signals.IsEnding()) std::_Exit(1);
    // One that would not end on the first is ended by the second.
    kill(getpid(), signal);
    SDL_Delay(5000);
    std::_Exit(2);
}

TEST(EndSignals, EndTheLoopInsteadOfAskingTheWindowToClose) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EXIT(SignalAWindow(signal), testing::ExitedWithCode(128 + signal), "") << strsignal(signal);
    }
}

}  // namespace
}  // namespace frelbix
