/*
 * Builds the options popup in one of two shapes. The scene is asked once, while the template is
 * being built: the lobby gets a panel 500 high, a level gets one 620 high with a button to resume.
 * AddSwitch makes the rows for music and effects and returns both faces of a switch, which go to
 * the popup's fields.
 */
#include "core/game_utils.h"
#include "engine/node.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/popups/popups.h"
#include "ui/popups/in_game_option_popup.h"

namespace frelbix {
namespace {

using namespace Kit;
using Options = InGameOptionPopup;

// The two faces of a switch share one name, and each carries the button that leads to the other.
std::pair<Ref<Node>, Ref<Node>> AddSwitch(Ref<Node> panel, const std::string& name, const char* key, Picture glyph,
                                          float y, Callback turnOn, Callback turnOff) {
    const Ref<Node> row = Panel(panel, "Row", {0, y, 480, 108}, "ui/inset")->node;
    Icon(Icon(row, "Disc", InHue("ui/button_round", Hue::Blue), {-184, -2}, 76)->node, "Glyph", glyph, {0, 2}, 44);
    LocalLabel(row, "Label", key, {-24, 0, 220, 70}, {36, kInk, Align::Left});
    // Both faces are put on the same spot, so just one of them is meant to be seen at a time. They
    // are returned as separate nodes for that reason.
    const auto face = [&](Picture picture, Callback onClick) {
        const Ref<Button> button = BareButton(row, name, {158, 0, 128, 66}, std::move(onClick));
        FaceOf(button)->Add<Image>(picture);
        return button->node;
    };
    // The actions are crossed: the face that shows "on" is the one that turns the setting off. The
    // pair's order, on before off, is what the callers' std::tie relies on.
    return {face("ui/switch_on", std::move(turnOff)), face("ui/switch_off", std::move(turnOn))};
}

void BuildOptions(Ref<Node> root, Ref<Options> popup) {
    const bool inLobby = GameUtils::IsLobbyScene();
    const float height = inLobby ? 500 : 620;
    const PopupFrame frame = Frame(root, *popup, {560, height}, inLobby ? "Options_Title" : "Options_Paused");
    // Rows are placed from the panel's upper edge, so they keep their distance from the title at
    // either height. The music row is at 110 in the lobby and at 170 in a level.
    const float top = height / 2;
    std::tie(popup->bgmOnObj, popup->bgmOffObj) =
        AddSwitch(frame.panel, "music", "Options_Music", "icon/music", top - 140, Calls(popup, &Options::OnBgm),
                  Calls(popup, &Options::OffBgm));
    std::tie(popup->sfxOnObj, popup->sfxOffObj) =
        AddSwitch(frame.panel, "effects", "Options_Effects", "icon/sound", top - 262, Calls(popup, &Options::OnEffect),
                  Calls(popup, &Options::OffEffect));

    const Callback close = Calls(popup, &Options::Close);
    // In the lobby the button is centred at y -150. In a level it shares a line with retry at y
    // -82: retry spans x -240 to -8 and quit 8 to 240.
    const Box quit = inLobby ? Box{0, top - 400, 320, 92} : Box{124, top - 392, 232, 88};
    // Made in both scenes, though the lobby's wider quit button covers part of the same area. The
    // node goes to the tween and also to the popup, as RetryObject.
    frame.tween->Button1 = popup->RetryObject =
        TextButton(frame.panel, "retry", "Common_Retry", {-124, top - 392, 232, 88}, Hue::Orange,
                   Calls(popup, &Options::RetryButton))
            ->node;
    frame.tween->Button2 = TextButton(frame.panel, "quit", inLobby ? "Options_QuitGame" : "Options_QuitLevel", quit,
                                      Hue::Red, Calls(popup, &Options::QuitButton))
                               ->node;
    // In the lobby Button3 is left as the frame made it. Resuming is the same as closing, so the
    // button shares its callback with the close button.
    if (!inLobby) {
        frame.tween->Button3 =
            TextButton(frame.panel, "resume", "Options_Resume", {0, top - 514, 480, 108}, Hue::Green, close)->node;
    }
    frame.AddCloseButton(close);
}

}  // namespace

void RegisterOptions() {
    RegisterPopup<Options>(BuildOptions);
}

}  // namespace frelbix
