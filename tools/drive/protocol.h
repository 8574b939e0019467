#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace frelbix {

class Driver;

// Carries out one request line (docs/driver.md) and gives its answer. A bad request is answered, never thrown.
nlohmann::ordered_json Answer(Driver& driver, std::string_view requestLine);

}  // namespace frelbix
