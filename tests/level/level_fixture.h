#pragma once

#include "core/game_global_data.h"
#include "core/popup_define.h"
#include "core/scene_names.h"
#include "level/game_manager.h"
#include "level/game_play.h"
#include "level/score_manager.h"
#include "scenes/game/game_scene.h"
#include "services/local_data_manager.h"
#include "services/network_manager.h"
#include "support/game_fixture.h"
#include "support/open_board.h"
#include "turn/move_manager.h"

namespace frelbix {

class LevelTest : public GameTest {
protected:
    static GameManager& Level() { return *GameManager::Instance(); }
    static GamePlay& Play() { return *GamePlay::Instance(); }
    static ScoreManager& Score() { return *ScoreManager::Instance(); }
    static int Moves() { return MoveManager::Instance()->moveCount; }

    // Starts whatever level the global state names.
    void RebuildScene() { TheDriver().TheRuntime().LoadSceneNow(kGameScene); }

    // From now on, `addition` runs as the last step of building the game scene, before its level starts.
    void AddToScene(Callback addition) {
        TheDriver().TheRuntime().AddScene(kGameScene, [addition = std::move(addition)] {
            BuildGameScene();
            addition();
        });
    }

    // Boots the game, so that the lists can be filled before a level is loaded.
    NetworkManager& Server() {
        TheDriver();
        return *NetworkManager::Instance();
    }
    void SetOption(std::string id, std::string value) {
        Server().gameOptionList.push_back({0, std::move(id), std::move(value)});
    }
};

}  // namespace frelbix
