// An editor hands a level to the game scene as a text, which waits in GameGlobalData until the editor is back.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "editor/common/editor_client.h"

namespace frelbix {

// `handOver` has the form of a save command. The game takes the row's fields from it, wherever they stand.
void StartTestPlay(const nlohmann::ordered_json& handOver);

// The text of the test play that has just ended, or else the empty text. It is gone afterwards, and so are the
// popups that the test play left waiting.
std::string TakeHandOver();

// The row of a hand-over as a stored row reads, with its numbers and flags as texts. None for the empty text.
std::optional<EditorReply> ReadHandOverRow(std::string_view handOver);

}  // namespace frelbix
