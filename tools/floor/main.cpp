// frelbix-floor PICTURE SECONDS [FRAME_LOG]: a bare window that the game's window figures are compared with.
#include <fmt/core.h>

#include <string>

#include "platform/desktop/bare_window.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: frelbix-floor PICTURE SECONDS [FRAME_LOG]\n");
        return 2;
    }
    try {
        frelbix::ShowInBareWindow(argv[1], std::stod(argv[2]), argc > 3 ? argv[3] : "");
    } catch (const std::exception& error) {
        fmt::print(stderr, "frelbix-floor: {}\n", error.what());
        return 1;
    }
}
