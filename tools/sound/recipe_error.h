// A mistake in a recipe stops the build, with a message that says where to look.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace frelbix::sound {

class RecipeError : public std::runtime_error {
public:
    template <typename... Args>
    explicit RecipeError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// Runs `work` and puts `place` before any failure's message, so that nested calls spell out a path.
template <typename Work>
auto Within(std::string_view place, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw RecipeError("{}: {}", place, error.what());
    }
}

}  // namespace frelbix::sound
