#include "services/records/record_json.h"

#include <limits>

namespace frelbix {

Json ParseJson(std::string_view text) {
    // Copying and printing recurse, so a hostile reply must not choose the depth.
    constexpr int kDeepestNesting = 64;
    const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepestNesting; };
    return Json::parse(text, isShallow, false);
}

std::string PrintJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& Member(const Json& object, std::string_view key) {
    static const Json kMissing;
    const auto found = object.find(key);
    return found == object.end() ? kMissing : *found;
}

std::string_view TakeFieldName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

void ReadField(const Json& json, int& field) {
    if (!json.is_number()) return;
    const double number = json.get<double>();
    if (std::abs(number) <= std::numeric_limits<int>::max()) field = static_cast<int>(number);
}

void ReadField(const Json& json, float& field) {
    if (json.is_number()) field = json.get<float>();
}

void ReadField(const Json& json, bool& field) {
    if (json.is_boolean()) field = json.get<bool>();
}

void ReadField(const Json& json, std::string& field) {
    if (json.is_string()) field = json.get<std::string>();
}

}  // namespace frelbix
