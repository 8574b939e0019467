// What the driver is doing while it is killed.
#pragma once

#include <string>
#include <vector>

namespace frelbix {

// Requests that change the saved data once. The player must find either all of that change or none of it.
struct Deed {
    std::string name;
    std::vector<std::string> requests;
};

// From the very first start, with no saved data.
struct KillScript {
    std::string editor;  // empty for the game
    std::vector<Deed> deeds;
};

std::vector<KillScript> KillScripts();

}  // namespace frelbix
