#include <fmt/core.h>

#include <cstdlib>

#include "app/frame_pacer.h"
#include "app/window_loop.h"
#include "platform/desktop/folder_lock.h"
#include "platform/desktop/message_box.h"

int main(int argc, char** argv) {
    using namespace frelbix;
    // Before anything else, since game time counts from the launch.
    const auto launched = ProcessStart();
    const auto options = ReadOptions(argc, argv, "frelbix", "Frelbix, a match-three game on a hexagonal board");
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;
    try {
        PlayInWindow(std::get<Options>(options), launched);
    } catch (const FolderInUse& refusal) {
        fmt::print(stderr, "frelbix: {}\n", refusal.what());
        // A second copy started from the desktop's menu would otherwise end without a word that anyone sees.
        ShowStartFault(refusal.what());
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "frelbix: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
