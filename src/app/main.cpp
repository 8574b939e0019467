#include <fmt/core.h>

#include <cstdlib>

#include "app/window_loop.h"

int main(int argc, char** argv) {
    using namespace frelbix;
    const auto options = ReadOptions(argc, argv, "frelbix", "Frelbix, a match-three game on a hexagonal board");
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;
    try {
        PlayInWindow(std::get<Options>(options));
    } catch (const std::exception& error) {
        fmt::print(stderr, "frelbix: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
