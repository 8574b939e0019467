// Changing bytes at random hardly ever gets past JSON, the separators and Base64 together. This changes an input
// from the inside instead: a value of the document, an item of a list text, a field of a cell record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frelbix {
class Random;
}

namespace frelbix::Fuzz {

// The input after a few such changes; none if it is no JSON.
std::optional<std::string> Mutate(std::string_view input, Random& random);

}  // namespace frelbix::Fuzz
