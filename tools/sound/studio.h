// Renders a whole folder of recipes (see assets/audio/README.md).
#pragma once

#include <filesystem>

namespace frelbix::sound {

// Writes a WAV file for each sound, and items.json, which tells the game what to play for each sound id.
void RenderRecipes(const std::filesystem::path& recipes, const std::filesystem::path& output);

}  // namespace frelbix::sound
