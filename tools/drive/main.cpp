/*
 * Reads requests line by line from standard input, has one driver carry them all out in order, and
 * writes the answer to each before it takes the next, until the input ends or the game has asked
 * to quit.
 */
#include <iostream>

#include "drive/driver.h"
#include "drive/protocol.h"
#include "drive/temporary_folder.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

void Serve(Options options) {
    // Declared before the driver and so destroyed after it: the folder goes only once the driver
    // is gone.
    std::optional<TemporaryFolder> freshData;
    if (!options.dataFolder) options.dataFolder = freshData.emplace().Path();
    // A script should see the same game every time, unless it asks for another.
    if (!options.seed) options.seed = 1;

    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        // The flush in std::endl lets a caller wait for this answer before it sends the next
        // request.
        std::cout << PrintJson(Answer(driver, line)) << std::endl;
        if (driver.TheRuntime().IsQuitRequested()) break;
    }
}

}  // namespace
}  // namespace frelbix

int main(int argc, char** argv) {
    using namespace frelbix;
    const auto options = ReadOptions(argc, argv, "frelbix-drive",
                                     "Runs Frelbix without a window: one JSON request a line on standard input");
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;
    try {
        Serve(std::get<Options>(options));
    } catch (const std::exception& error) {
        std::cerr << "frelbix-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
