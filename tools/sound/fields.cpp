/*
 * Reads recipe values and throws on an unknown field, a wrong type or a number out of range.
 */
#include "sound/fields.h"

#include <algorithm>

#include "sound/recipe_error.h"

namespace frelbix::sound {

void AllowOnly(const Json& object, std::initializer_list<std::string_view> keys) {
    if (!object.is_object()) throw RecipeError("expected an object, found {}", object.dump());
    for (const auto& field : object.items()) {
        if (std::ranges::find(keys, field.key()) == keys.end()) throw RecipeError("unknown field '{}'", field.key());
    }
}

double Number(const Json& object, const std::string& key, double fallback, double lowest, double highest) {
    // A missing key gives the fallback. A value of the wrong type throws, and `Within` puts the
    // key before that message; the range message below names the key itself.
    const double value = Within(key, [&] { return object.value(key, fallback); });
    if (value < lowest || value > highest) throw RecipeError("'{}' must be from {} to {}", key, lowest, highest);
    return value;
}

std::string Text(const Json& object, const std::string& key) {
    const Json& field = object.at(key);
    if (!field.is_array()) return field.get<std::string>();
    std::string text;
    // The added space keeps words on neighbouring lines apart: "C4" and "E4" give "C4 E4 ".
    for (const Json& line : field) text += line.get<std::string>() + ' ';
    return text;
}

}  // namespace frelbix::sound
