// Sound inputs for each target. They are made from the shipped files, so that they never fall behind a format.
#pragma once

#include <string>
#include <vector>

namespace frelbix::Fuzz {

std::vector<std::string> LevelSeeds();
std::vector<std::string> GameInitSeeds();
std::vector<std::string> LanguagePackSeeds();
std::vector<std::string> ServerReplySeeds();
std::vector<std::string> EditorRequestSeeds();
std::vector<std::string> EditorReplySeeds();

}  // namespace frelbix::Fuzz
