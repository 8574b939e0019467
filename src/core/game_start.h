#pragma once

#include <functional>

#include "core/singleton.h"

namespace frelbix {

// The boot scene's one component: it sets the frame rate and hands over to the lobby.
class GameStart : public Singleton<GameStart> {
public:
    // Called in development runs only, with the node to put the console under.
    std::function<void(Ref<Node>)> addDebugConsole;
    // Prepares, while the boot screen stands, what the lobby will read as it starts and nobody sees meanwhile.
    std::function<void()> readAhead;

protected:
    void OnFirstFrame() override;

private:
    static Routine MoveToScene();
};

}  // namespace frelbix
