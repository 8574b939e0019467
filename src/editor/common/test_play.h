// An editor hands a level to the game scene as a text, which waits in GameGlobalData until the editor is back.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace frelbix {

// A save command without its "cmd", around those "params". It is logged.
std::string HandOverText(const nlohmann::ordered_json& params);

void StartTestPlay(std::string handOver);

// The text of the test play that has just ended, or else the empty text. It is gone afterwards.
std::string TakeHandOver();

}  // namespace frelbix
