/*
 * Shares one window between a yes-or-no question and a warning that stops a save. The two sets of
 * buttons are shown in turn, and `question` remembers what was asked because YesButton serves both
 * cases. A load that starts closes the window, so that a question about the old level does not
 * outlive it.
 */
#include "editor/level/alert_window.h"

#include "editor/level/maptool_manager.h"
#include "engine/draw/text.h"
#include "engine/node_state.h"

namespace frelbix {

void AlertWindow::OnCreate() {
    MaptoolManager::Instance()->loadStarted.Connect([this] { Close(); });
}

void AlertWindow::AlertWindowEmptyIndexActive() {
    MaptoolManager& editor = *MaptoolManager::Instance();
    const std::string& balls = editor.poketBallAnnounceText;
    const std::string& warps = editor.warpHoleAnnounceText;
    // The two texts double as the test: the save goes through only when both are empty.
    if (balls.empty() && warps.empty()) {
        Close();
        return editor.SaveMap();
    }
    std::string text = "Not saved: some numbers are missing.";
    if (!balls.empty()) text += "\nPocket balls: " + balls;
    if (!warps.empty()) text += "\nWarp holes (U entrance, D exit): " + warps;
    Switch(std::move(text), false);
}

void AlertWindow::AlertWindowClearActive(Question asked) {
    question = asked;
    Switch(asked == Question::Clear ? "Clear the board?\nMoves, stars, goals and drops stay."
                                    : "Reset to the default level?\nOnly the goals stay.",
           true);
}

void AlertWindow::YesButton() {
    Close();
    if (question == Question::Clear) return MaptoolManager::Instance()->ClearAllLevelData();
    MaptoolManager::Instance()->ReturnDefaultState();
}

void AlertWindow::Close() {
    SetActive(*alertObject, false);
}

void AlertWindow::Switch(std::string text, bool isQuestion) {
    // Flips the window whichever button called, so a second press hides it; the text and buttons
    // are then set out of sight.
    SetActive(*alertObject, !IsActive(*alertObject));
    message->text = std::move(text);
    SetActive(*confirmationButtons, isQuestion);
    SetActive(*gapWarningButtons, !isQuestion);
}

}  // namespace frelbix
