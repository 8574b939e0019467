#include "drive/screen_state.h"

#include <fmt/core.h>

#include <ranges>

#include "core/game_global_data.h"
#include "core/pools.h"
#include "core/scene_names.h"
#include "core/timeline_manager.h"
#include "destruction/destroy_manager.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget_events.h"
#include "platform/platform.h"
#include "platform/system_sheets.h"
#include "turn/hint_manager.h"
#include "turn/input_manager.h"
#include "ui/ingame/tutorial_manager.h"
#include "ui/lobby/lobby_manager.h"
#include "ui/popup/popup_skeleton.h"

namespace frelbix {
namespace {

bool IsReachable(const WidgetInfo& widget) {
    const Ref<Widget> front = WidgetAt(widget.rect.Center());
    return front && front->node == widget.node;
}

// Whether the node and all above it are switched on, and it is of that root's tree.
bool IsSwitchedOnUpTo(const Node& root, const Node& node) {
    if (!node.IsActiveInTree()) return false;
    const Node* top = &node;
    while (const Ref<Node> above = top->Parent()) top = above.Get();
    return std::ranges::any_of(root.OwnedChildren(), [&](const auto& child) { return child.get() == top; });
}

// Whether a button of that name is on a branch of this scene that is switched on all the way, which needs no
// placements: in most frames of a tutorial's reading step there is none. There are far fewer buttons than nodes.
bool HasButtonOnActiveBranch(std::string_view name) {
    return std::ranges::any_of(Button::All(), [&](const Button* button) {
        const Node* const node = button->node.Get();
        if (!node || node->name != name || !node->Get<Button>()) return false;
        return IsSwitchedOnUpTo(*Scene::Root(), *node) || IsSwitchedOnUpTo(*Scene::SurvivorRoot(), *node);
    });
}

bool IsPopupMoving() {
    for (const Ref<Node>& popup : PopupPool().Spawned()) {
        for (const auto& component : popup->Components()) {
            const auto* skeleton = dynamic_cast<const PopupSkeleton*>(component.get());
            if (!skeleton) continue;
            if (skeleton->isTween || (skeleton->Switch->IsActive() && Tween::AnyUnfinishedBelow(popup))) return true;
        }
    }
    return false;
}

bool IsScreenAtRest() {
    const bool popupIsDue = !POPUP_DEFINE.IsDisplayed() && !POPUP_DEFINE.IsEmpty();
    return !popupIsDue && !IsPopupMoving() && CanPressButton();
}

// The lobby's buttons still take presses behind its loading screen.
bool IsChangingScene(std::string_view scene) {
    if (Scene::IsLoadPending() || scene == kBootScene) return true;
    return scene == kLobbyScene && LobbyManager::Instance()->GotoLoading->IsActive();
}

// The driver asks in every frame, and in most of a level's frames the board is busy: the phase, which most often says
// so, is looked at first.
bool IsBoardOpen() {
    if (CurrentPhase() != EventType::ReadyInput || GameGlobalData.INGAME_STATE != GAME_PLAY ||
        GameGlobalData.isCheckingTurn || GameGlobalData.isDropStart || InputManager::Instance()->isItemActive) {
        return false;
    }
    // A forced hint puts up the blocker, but lifts its own two blocks in front of it.
    return !DestroyManager::Instance()->BlockBlocker->IsActive() || HintManager::Instance()->isForceHint;
}

bool IsLevelWaiting() {
    // The start popup goes away by itself.
    if (POPUP_DEFINE.IsDisplayed()) return POPUP_DEFINE.POPUP_STATE != POPUP_INGAMESTART && IsScreenAtRest();
    if (!POPUP_DEFINE.IsEmpty() || !IsBoardOpen()) return false;
    const bool isReadingStep = GameGlobalData.isTutorial && !TutorialManager::Instance()->isSwapAction;
    return !isReadingStep || CanPressButton("next");
}

}  // namespace

bool CanPressButton(std::string_view name) {
    if (!name.empty() && !HasButtonOnActiveBranch(name)) return false;
    const std::vector<WidgetInfo> buttons =
        VisibleWidgets([name](const Node& node) { return (name.empty() || node.name == name) && node.Get<Button>(); });
    return std::ranges::any_of(buttons | std::views::reverse,
                               [](const WidgetInfo& button) { return button.enabled && IsReachable(button); });
}

bool IsWaitingForEditorReply() {
    return Scene::Name() == kEditorScene && !ThePlatform().callbacks.IsEmpty();
}

bool IsWaitingForPlayer() {
    const std::string_view scene = Scene::Name();
    if (IsChangingScene(scene) || (scene == kEditorScene && !ThePlatform().callbacks.IsEmpty())) return false;
    // The cards that stand in for advertisements end by themselves.
    const auto& sheets = ThePlatform().systemSheets->waiting;
    if (!sheets.empty()) return sheets.front().kind == SystemSheet::Kind::Purchase && CanPressButton();
    return scene == kGameScene ? IsLevelWaiting() : IsScreenAtRest();
}

std::optional<Vec2> FindWidget(std::string_view nameOrPath) {
    const std::string ending = '/' + std::string(nameOrPath);
    // Only a node whose name ends with the last part of the path can be one, so only those are described and have
    // their paths worked out.
    const std::string_view lastPart = std::string_view(ending).substr(ending.rfind('/') + 1);
    const std::vector<WidgetInfo> widgets = VisibleWidgets([lastPart](const Node& node) {
        const std::string_view name = node.name;
        return name.ends_with(lastPart) &&
               (name.size() == lastPart.size() || name[name.size() - lastPart.size() - 1] == '/');
    });
    std::optional<Vec2> covered;
    for (const WidgetInfo& widget : widgets | std::views::reverse) {
        if (!('/' + widget.node->Path()).ends_with(ending)) continue;
        if (IsReachable(widget)) return widget.rect.Center();
        if (!covered) covered = widget.rect.Center();
    }
    return covered;
}

std::string DescribeScreen() {
    const std::string screen = fmt::format("scene {}, popup {}", Scene::Name(), POPUP_DEFINE.POPUP_STATE);
    if (Scene::Name() != kGameScene) return screen;
    return fmt::format("{}, phase {}, game state {}, turn guard {}, tool at work {}, board blocked {}", screen,
                       PhaseName(CurrentPhase()), GameGlobalData.INGAME_STATE, GameGlobalData.isCheckingTurn,
                       InputManager::Instance()->isItemActive, DestroyManager::Instance()->BlockBlocker->IsActive());
}

}  // namespace frelbix
