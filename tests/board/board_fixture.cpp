#include "board_fixture.h"

#include "engine/node.h"

namespace frelbix {

void BoardTest::Build(std::string_view drawing) {
    LoadLevel(drawing);
    Board().Blocks->SetActive(true);  // the intro hides them, which also stops their falls
    Wait(HexaObject::kHitGuardSeconds + 0.05);
}

}  // namespace frelbix
