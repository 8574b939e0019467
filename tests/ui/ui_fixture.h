#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/game_global_data.h"
#include "core/popup_define.h"
#include "core/scene_names.h"
#include "services/local_data_manager.h"
#include "services/records/tutorial_records.h"
#include "support/game_fixture.h"

namespace frelbix {

// Swapping (2, 7) with (2, 8) lines up three reds and wins; swapping (0, 6) with (0, 7) matches nothing.
inline constexpr char kOneSwapLevel[] = R"(
moves 3
goals R:3
stars 1 90000 99000
drops O V P
board
.
.
.
.
.
.
G   Y   R   G   Y
  B   G   R   B
Y   B   Y   B   G
  G   Y   G   Y
B   G   R   G   B
)";

class UiTest : public GameTest {
protected:
    using Saved = std::initializer_list<std::pair<const char*, int>>;

    UiTest() { Ship(3); }

    // Before the boot: the game ships this many copies of one level, and these tutorial rows.
    void Ship(int levelCount, const std::vector<TutorialInfo_Json>& tutorial = {},
              std::string_view level = kOneSwapLevel);
    // Starts the program with the consent and these values saved, and waits in the lobby.
    void Launch(Saved values = {});
    void ClickAndSettle(std::string_view name);
    void Escape();

    static LocalDataManager& Player() { return *LocalDataManager::Instance(); }
    static int Stored(const char* key);
    static int Popup() { return POPUP_DEFINE.POPUP_STATE; }
    static bool Shows(std::string_view text);
    static bool WasLogged(std::string_view text);
    // The parameters of each such command that went to the game server since the launch.
    std::vector<nlohmann::json> Reports(std::string_view command) const;

private:
    std::vector<std::string> requests;
};

}  // namespace frelbix
