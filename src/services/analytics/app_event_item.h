#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <variant>

namespace frelbix::AppEvents {

// The default is null.
using Value = std::variant<std::monostate, std::string, bool, int, std::int64_t, float, double>;
using Parameters = std::map<std::string, Value, std::less<>>;

// JSON has no form for an infinite number or a NaN.
bool IsWritable(const Value& value);

std::string LowerCased(std::string text);

// One logged event, stamped with the time at which it was made.
class AppEventItem {
public:
    // `convertNull` writes a null parameter as the empty text.
    AppEventItem(int index, std::string eventName, std::optional<float> valueToSum, Parameters parameters,
                 bool convertNull);

    // The properties go on the root; the additional parameters join, and override, the event's own.
    // Throws std::domain_error for a value that is not writable.
    nlohmann::ordered_json JSONify(bool useLowercaseKey, const Parameters& additionalProperties = {},
                                   const Parameters& additionalParameters = {}) const;
    std::string ToString() const;

    const int index;
    const std::string eventName;
    const std::optional<float> valueToSum;
    const Parameters parameters;
    const bool convertNull;
    const int timestamp;
    const std::string isoTimestamp;
};

}  // namespace frelbix::AppEvents
