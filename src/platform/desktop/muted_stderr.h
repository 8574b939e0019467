#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace frelbix {

// While SDL tries one sound or video system after another, each that is missing complains on standard error by
// itself. This hides that for as long as it lives, so that the player reads our one line about the outcome.
class MutedStderr {
public:
    MutedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStderr(const MutedStderr&) = delete;
    ~MutedStderr() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace frelbix
