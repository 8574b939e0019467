#pragma once

#include <functional>

#include "core/singleton.h"

namespace frelbix {

// The boot scene's one component: it sets the frame rate and hands over to the lobby.
class GameStart : public Singleton<GameStart> {
public:
    // Called in development runs only, with the node to put the console under.
    std::function<void(Ref<Node>)> addDebugConsole;

protected:
    void OnFirstFrame() override;

private:
    static Routine MoveToScene();
};

}  // namespace frelbix
