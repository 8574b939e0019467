#pragma once

#include "engine/ref.h"

namespace frelbix {

class Node;

// Makes the objects that survive every scene load: version, preferences, locale, server client, store, ads,
// notifications and attribution, and the view of the system's sheets. Call it once, inside Assemble.
void BuildServices();

// Adds the log view of development runs. It moves out of `parent`'s scene and stays until the program ends.
void AddDebugConsole(Ref<Node> parent);

}  // namespace frelbix
