// Effects are data: trees of sprites and particle bursts with clips, read from "effects/*.json". The format is
// described in assets/effects/README.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"

namespace frelbix {
class Node;
}

namespace frelbix::Effects {

bool Exists(std::string_view name);
std::vector<std::string> Names();
// Reads every effect, and says what is wrong with each one that cannot be built.
std::vector<std::string> Faults();

// Gives `root` the effect's sprites, bursts and children, and an Animator if it has clips. An effect that is only
// clips animates what the caller has built, by path. Throws if there is no such effect.
void Build(std::string_view name, Ref<Node> root);

// A new child of `parent` that shows the effect; under a canvas, scale it by kCanvasUnitsPerWorldUnit.
Ref<Node> Create(std::string_view name, Ref<Node> parent);

}  // namespace frelbix::Effects
