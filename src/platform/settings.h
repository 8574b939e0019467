#pragma once

#include <map>
#include <string>
#include <string_view>

namespace frelbix {

// What the user configured, as text under dotted keys such as "server.url". Each reader owns its default.
class Settings {
public:
    void Set(std::string key, std::string value) { values[std::move(key)] = std::move(value); }

    std::string Text(std::string_view key, std::string_view fallback = "") const {
        const auto found = values.find(key);
        return std::string(found == values.end() ? fallback : found->second);
    }

    bool Flag(std::string_view key) const { return Text(key) == "true"; }

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace frelbix
