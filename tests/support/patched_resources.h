#pragma once

#include <map>

#include "platform/resources.h"

namespace frelbix {

// The shipped resources, with some replaced by name, or taken away by a replacement of none.
class PatchedResources : public Resources {
public:
    using Files = std::map<std::string, std::optional<std::string>, std::less<>>;

    explicit PatchedResources(const Files& files) : Resources(DefaultRoot()), files(files) {}

    std::optional<std::string> Read(std::string_view name) const override {
        const auto found = files.find(name);
        return found != files.end() ? found->second : Resources::Read(name);
    }

private:
    const Files& files;
};

}  // namespace frelbix
