// Checked reading of a recipe's JSON fields.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace frelbix::sound {

using Json = nlohmann::json;

// Most fields are optional, so a misspelt one would otherwise be ignored in silence.
void AllowOnly(const Json& object, std::initializer_list<std::string_view> keys);

double Number(const Json& object, const std::string& key, double fallback, double lowest, double highest);

// A string, or a list of lines that are joined with spaces.
std::string Text(const Json& object, const std::string& key);

}  // namespace frelbix::sound
