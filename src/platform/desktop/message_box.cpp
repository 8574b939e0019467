#include "platform/desktop/message_box.h"

#include "platform/desktop/muted_stderr.h"
#include "platform/desktop/sdl.h"

namespace frelbix {

void ShowStartFault(const std::string& line) {
    // Where there is no display, the terminal has had the line already; the toolkit's complaint would only add noise.
    const MutedStderr muted;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Frelbix", line.c_str(), nullptr);
}

}  // namespace frelbix
