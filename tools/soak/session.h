// One run of the game from boot to quit, which its three fields repeat exactly.
#pragma once

#include <cstdint>
#include <string>

namespace frelbix {

struct Session {
    enum class Player { Bot, Monkey };

    Player player = Player::Bot;
    // A shipped level's number, "random" for a board made from the seed, or an editor: "level", "palette", "prototype".
    std::string place;
    int seed = 1;
    // As in the window: components rest until a change, and still frames pass without a step. The game must not
    // notice.
    bool restsHold = false;

    std::string ReplayCommand() const;
};

// Plain data, so that it can cross from one process to another.
struct SessionResult {
    int turns = 0;
    int actions = 0;
    std::uint64_t fingerprint = 0;  // of every state that the game was seen in
    char fault[400] = "";           // empty when all went well

    void SetFault(std::string_view text) { fault[text.copy(fault, sizeof fault - 1)] = '\0'; }
};

// Stops at the first fault: a turn that does not settle, a failed audit, a logged error, or a level that cannot be
// left. A trace prints the board, every action and every phase, and saves the last frame as soak.png.
SessionResult PlaySession(const Session& session, bool isTraced = false);

// It is a fault, too, if the second game differs from the first.
SessionResult PlaySessionTwice(const Session& session, bool isTraced = false);

}  // namespace frelbix
