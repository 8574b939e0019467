/*
 * Builds one analytics event and turns it into the JSON object that is uploaded. The constructor
 * fixes the event's data and its time, while JSONify merges in what the caller supplies at writing
 * time. A value has to pass IsWritable before the JsonOfValue visitor converts it, so a number
 * that JSON cannot express ends in an exception and not in a bad document.
 */
#include "services/analytics/app_event_item.h"

#include <cmath>
#include <stdexcept>

#include "services/analytics/app_event_utility.h"
#include "services/records/record_json.h"

namespace frelbix::AppEvents {
namespace {

bool IsFloat(const Value& value) {
    return std::holds_alternative<float>(value) || std::holds_alternative<double>(value);
}

struct JsonOfValue {
    Json operator()(std::monostate) const { return convertNull ? Json("") : Json(); }
    // Flags are written as the numbers 1 and 0, not as JSON true and false.
    Json operator()(bool flag) const { return flag ? 1 : 0; }
    // Takes strings and numbers unchanged. Null and bool go to the overloads above, which win over
    // a template on an equal match.
    Json operator()(const auto& other) const { return other; }

    bool convertNull;
};

}  // namespace

bool IsWritable(const Value& value) {
    if (const auto* number = std::get_if<float>(&value)) return std::isfinite(*number);
    if (const auto* number = std::get_if<double>(&value)) return std::isfinite(*number);
    return true;
}

// Changes ASCII letters only, whatever the locale, so the bytes of multi-byte UTF-8 characters
// stay intact.
std::string LowerCased(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

AppEventItem::AppEventItem(int index, std::string eventName, std::optional<float> valueToSum, Parameters parameters,
                           bool convertNull)
    : index(index),
      eventName(std::move(eventName)),
      valueToSum(valueToSum),
      parameters(std::move(parameters)),
      convertNull(convertNull),
      timestamp(AppEventUtility::GetUnixTimestamp()),
      isoTimestamp(AppEventUtility::GetIsoTimestamp()) {}

Json AppEventItem::JSONify(bool useLowercaseKey, const Parameters& additionalProperties,
                           const Parameters& additionalParameters) const {
    const auto cased = [&](const std::string& name) { return useLowercaseKey ? LowerCased(name) : name; };
    const auto add = [&](Json& object, const std::string& key, const Value& value) {
        // The message names the key as the caller spelled it, before any lowercasing.
        if (!IsWritable(value)) throw std::domain_error('"' + key + "\" is not a finite number");
        object[cased(key)] = std::visit(JsonOfValue{convertNull}, value);
    };

    Json root = Json::object(), params = Json::object(), typeHints = Json::object();
    for (const auto& [key, value] : additionalProperties) add(root, key, value);
    // The later source overwrites the earlier on an equal key. Lowercasing can also make keys
    // meet: "Level" sorts before "level" in the map, so the value of "level" is the one that
    // stays.
    for (const Parameters* source : {&parameters, &additionalParameters}) {
        for (const auto& [key, value] : *source) {
            add(params, key, value);
            if (IsFloat(value)) typeHints[cased(key)] = "float";
        }
    }
    // Written after the loops, so these two replace parameters of the same name.
    add(params, "session_step", index);
    // A missing value is sent as 0. A NaN or an infinite one throws, like a bad parameter.
    add(params, "value_to_sum", valueToSum.value_or(0));
    root["event_time"] = isoTimestamp;
    root["event_name"] = cased(eventName);
    root["params"] = std::move(params);
    root["params_type_hint"] = std::move(typeHints);
    return root;
}

std::string AppEventItem::ToString() const {
    return PrintJson(JSONify(false));
}

}  // namespace frelbix::AppEvents
