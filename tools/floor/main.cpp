// frelbix-floor PICTURE SECONDS [FRAME_LOG] [--maximised]: a bare window that the game's window figures are compared
// with.
#include <fmt/core.h>

#include <string>
#include <string_view>

#include "platform/desktop/bare_window.h"

namespace {

// Whether the arguments were enough; a number that does not read throws.
bool Read(int argc, char** argv, frelbix::BareWindowSetup& setup) {
    int given = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--maximised") {
            setup.maximised = true;
            continue;
        }
        if (given == 0) setup.picture = argument;
        if (given == 1) setup.seconds = std::stod(std::string(argument));
        if (given == 2) setup.frameLog = argument;
        ++given;
    }
    return given >= 2 && given <= 3;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        frelbix::BareWindowSetup setup;
        if (!Read(argc, argv, setup)) {
            fmt::print(stderr, "usage: frelbix-floor PICTURE SECONDS [FRAME_LOG] [--maximised]\n");
            return 2;
        }
        frelbix::ShowInBareWindow(setup);
    } catch (const std::exception& error) {
        fmt::print(stderr, "frelbix-floor: {}\n", error.what());
        return 1;
    }
}
