#include "scenes/game/tutorial_overlay.h"

#include "engine/node.h"
#include "scenes/depths.h"
#include "scenes/kit/kit.h"
#include "ui/ingame/tutorial_manager.h"

namespace frelbix {
namespace {

using namespace Kit;

// Around the move counter and the goal panel of the top bar.
constexpr Rect kMovesHole{{-344, 438}, {-172, 618}};
constexpr Rect kGoalsHole{{-172, 438}, {344, 618}};

// Brings a part of the HUD in front of the shade while the shade shows. A shade cut around the part instead would
// be pieced from rectangles, and each of those is rounded to the window's pixels on its own: where two met, a row
// or column was shaded twice or not at all.
class LiftWhileShown : public Component {
public:
    explicit LiftWhileShown(Ref<Node> part) : part(part) {}

protected:
    void OnEnable() override {
        restingDepth = part->localPosition.z;
        part->localPosition.z = Depth::kTutorialLitHud;
    }
    void OnDisable() override { part->localPosition.z = restingDepth; }

private:
    Ref<Node> part;
    float restingDepth = 0;
};

Ref<Node> ShadeAround(Ref<Node> parent, std::string name, Ref<Node> part, Rect hole) {
    const Ref<Node> shade = Shade(parent, std::move(name), Depth::kTutorialShade);
    shade->Add<LiftWhileShown>(part);
    const Box frame{hole.Center().x, hole.Center().y, hole.Size().x + 6, hole.Size().y + 6};
    Panel(shade, "Frame", frame, "ui/spotlight");
    return shade;
}

Ref<Node> ArrowMarker(Ref<Node> parent, Vec2 at, float turn) {
    const Ref<Node> marker = Group(parent, "Marker", {at.x, at.y});
    marker->rotation = turn;
    return marker;
}

void BuildWindow(Ref<Node> layer, Ref<TutorialManager> tutorial) {
    const Ref<Node> window = tutorial->desWindow = Group(layer, "Window", {0, 428, 700, 184});
    Panel(window, "Bubble", {74, 0, 552, 184}, "ui/speech");
    tutorial->characterImage = Icon(window, "Character", "character/guide", {-268, 14}, 200);
    const Ref<Node> plate = Panel(window, "NamePlate", {-90, 92, 170, 56}, InHue("ui/button", Hue::Purple))->node;
    tutorial->characterName = Label(plate, "Name", "", {0, 3, 136, 36}, Outlined(28, DarkTone(Hue::Purple)));
    tutorial->desText = Label(window, "Text", "", {74, -4, 500, 124}, {29});

    tutorial->NextButtonObj = Group(window, "NextHolder", {244, 100});
    tutorial->NextButtonImage =
        WithClickSound(TextButton(tutorial->NextButtonObj, "next", "Common_Next", {0, 0, 180, 76}, Hue::Green,
                                  Calls(tutorial, &TutorialManager::CLoseNextStep)))
            ->node;
    tutorial->SkipBtn = WithClickSound(TextButton(layer, "skip", "Hud_Skip", {-229, 290, 200, 58}, Hue::Blue,
                                                  Calls(tutorial, &TutorialManager::SkipButton)))
                            ->node;
}

}  // namespace

void BuildTutorialOverlay(const GameStage& stage) {
    const Ref<TutorialManager> tutorial = stage.managers->Add<TutorialManager>();
    const Ref<Node> overlay = tutorial->Switch = Hidden(Layer(stage.canvas, "Tutorial"));
    tutorial->Blocker = Shade(overlay, "Shade", Depth::kTutorialShade);
    tutorial->moveBlocker = ShadeAround(overlay, "MovesShade", stage.canvas->Find("MoveLayer"), kMovesHole);
    tutorial->goalBlocker = ShadeAround(overlay, "GoalsShade", stage.canvas->Find("TopUI"), kGoalsHole);
    tutorial->moveMarker = ArrowMarker(overlay, {kMovesHole.max.x + 10, kMovesHole.Center().y}, -90);
    tutorial->goalMarker = ArrowMarker(overlay, {0, kGoalsHole.min.y - 10}, 180);
    BuildWindow(Layer(overlay, "Speech", Depth::kTutorialPanel), tutorial);

    // The guide and her friend take turns: plain, then pleased, then troubled.
    constexpr const char* kGuide = "Tutorial_Guide";
    constexpr const char* kFriend = "Tutorial_Friend";
    tutorial->characters = {{{kGuide, "character/guide"},
                             {kFriend, "character/friend"},
                             {kGuide, "character/guide_happy"},
                             {kFriend, "character/friend"},
                             {kGuide, "character/guide_sad"},
                             {kFriend, "character/friend"}}};
}

}  // namespace frelbix
