/*
 * Gives each distinct name a number, its position in one process-wide table, and turns the number
 * back into the name. Entry 0 is the empty name, so an empty string makes the same picture as the
 * default.
 */
#include "platform/picture.h"

#include <deque>
#include <unordered_map>

namespace frelbix {
namespace {

struct Names {
    std::deque<std::string> byIndex{""};  // a deque, so that the views below stay valid
    std::unordered_map<std::string_view, std::uint32_t> byName{{"", 0}};
};

Names& TheNames() {
    static Names names;
    return names;
}

}  // namespace

Picture::Picture(std::string_view name) {
    Names& names = TheNames();
    if (const auto found = names.byName.find(name); found != names.byName.end()) {
        index = found->second;
        return;
    }
    index = static_cast<std::uint32_t>(names.byIndex.size());
    // The key must view the stored string, since the caller's may be gone later.
    names.byName.emplace(names.byIndex.emplace_back(name), index);
}

const std::string& Picture::Name() const {
    return TheNames().byIndex[index];
}

}  // namespace frelbix
