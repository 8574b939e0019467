#include "board_fixture.h"

#include "engine/node_state.h"

namespace frelbix {

void BoardTest::Build(std::string_view drawing) {
    LoadLevel(drawing);
    SetActive(*Board().Blocks, true);  // the intro hides them, which also stops their falls
    Wait(HexaObject::kHitGuardSeconds + 0.05);
}

}  // namespace frelbix
