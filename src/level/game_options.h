// What tunes a level from outside: the server client's option list, and the editor.
#pragma once

#include <optional>
#include <string_view>

namespace frelbix {

// The level in play came from an editor.
bool IsTestPlay();

// The level in play is the one that the user record has reached.
bool IsNewestLevel();

// None when the list lacks the option, or when its value is no number, which is logged.
std::optional<int> NumberOption(std::string_view optionId);

// For options that cut the ending short on the newest level, up to the level that they name.
bool OptionCoversLevel(std::string_view optionId);

// Logs a piece of an option or of a level row that was left out.
void WarnSkipped(std::string_view source, std::string_view item);

}  // namespace frelbix
