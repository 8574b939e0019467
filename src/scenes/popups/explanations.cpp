/*
 * Builds the popup that explains obstacles and tools, one page for each topic. Every table entry
 * goes through Illustrate, which draws its board and companion picture as a hidden page, and is
 * then stored under its topic together with its locale keys. The title, text and page count are
 * left blank and handed to the popup along with the buttons, so a single set of labels serves all
 * the pages.
 */
#include <algorithm>

#include "engine/node.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/popups/mini_board.h"
#include "scenes/popups/popups.h"
#include "ui/popups/tutorial_play_popup.h"

namespace frelbix {
namespace {

using namespace Kit;
using enum HelpTopic;

// A little board (see mini_board.h), and beside it what comes of it, or the tool that acts on it.
struct Explanation {
    // The key into the popup's pages, so it must be unique: a second entry for the same topic
    // would replace the first.
    HelpTopic topic;
    const char* titleKey;
    const char* textKey;
    const char* sketch;
    // Drawn to the right of the board. Null when the board explains itself.
    const char* outcome = nullptr;
    // Drawn to the left of the board. If both are set, the tool is shown and the outcome is
    // ignored.
    const char* tool = nullptr;
};

// Fields left off the end of an entry are null, which gives the board the whole width. A tool
// comes after the outcome, so its entries must spell out the nullptr in between.
constexpr Explanation kExplanations[] = {
    {Jack, "Help_Jack_Title", "Help_Jack_Text", "r/ B/r G/ J/r Y", "obstacle/jack_head"},
    {Sand, "Help_Sand_Title", "Help_Sand_Text", "s/ :/s :/ :/s B", "goal/plane@white"},
    {Top, "Help_Top_Title", "Help_Top_Text", "r/ B/r G/ T/r Y", "obstacle/top_spinning"},
    {Fence, "Help_Fence_Title", "Help_Fence_Text", " R Y/Y G R/ = #/= R #/ Y B"},
    {ColorTile, "Help_ColorTile_Title", "Help_ColorTile_Text", "c/ B/c ;/ G/c Y", "goal/plane@red"},
    {Brick, "Help_Brick_Title", "Help_Brick_Text", "r/ B/r G/ L/r Y", "obstacle/brick_1"},
    {Rope, "Help_Rope_Title", "Help_Rope_Text", " r/B G/ X/Y B/ r", "block/plain@red"},
    {Slime, "Help_Slime_Title", "Help_Slime_Text", "r/ B/r G/ S/r Y", "obstacle/slime_bear"},
    {Bubble, "Help_Bubble_Title", "Help_Bubble_Text", " r/B G/ Q/Y B/ r", "goal/bubble"},
    {Cushion, "Help_Cushion_Title", "Help_Cushion_Text", "    R/ B U/R y G/ g R/K"},
    {RandomBox, "Help_RandomBox_Title", "Help_RandomBox_Text", " r/B G/ ?/Y B/ r", "block/rocket_vertical@red"},
    {Bomb, "Help_Bomb_Title", "Help_Bomb_Text", " r/b g/ */y b/ g", "fx/burst@orange"},
    {Ball, "Help_Ball_Title", "Help_Ball_Text", " r/B 0/ O/0 G/ r", "goal/ball"},
    {Pogo, "Help_Pogo_Title", "Help_Pogo_Text", "    E/ B -/R - G/ - Y/P"},
    {Bunny, "Help_Bunny_Title", "Help_Bunny_Text", "r/ W/r W/ H/r Y", "obstacle/bunny"},
    {Fish, "Help_Fish_Title", "Help_Fish_Text", "r/ B/r G/ F/r Y", "goal/bubble"},
    {Warp, "Help_Warp_Title", "Help_Warp_Text", "r @//g r//@ g"},
    {Match, "Help_Match_Title", "Help_Match_Text", "r   G/ B b/r b Y/ b R/r"},
    {Boomerang, "Help_Boomerang_Title", "Help_Boomerang_Text", " g/g g/ g/R B/ Y", "block/boomerang@green"},
    {Rocket, "Help_Rocket_Title", "Help_Rocket_Text", " b/R G/ b/Y R/ b/G Y/ b", "block/rocket_vertical@blue"},
    {Tnt, "Help_Tnt_Title", "Help_Tnt_Text", "r/ B/r r/ r/r G", "block/tnt@red"},
    {Turtle, "Help_Turtle_Title", "Help_Turtle_Text", " R/g g/ g/B Y/ g/R B/ g", "block/turtle@green"},
    {Wild, "Help_Wild_Title", "Help_Wild_Text", "    y/ R y/B y G/ y B/y", "block/wild"},
    {Pairs, "Help_Pairs_Title", "Help_Pairs_Text", " G/Y N/ K/R G/ Y", "fx/burst@yellow"},
    {Scissors, "Tool_Scissors_Name", "Tool_Scissors_Use", " :/B :/ s/: G/ Y", nullptr, "icon/scissor"},
    {PunchGun, "Tool_PunchGun_Name", "Tool_PunchGun_Use", " Y/B G/ r/G B/ Y", nullptr, "icon/punchgun"},
    {SandShovel, "Tool_SandShovel_Name", "Tool_SandShovel_Use", " Y/b G/ R/G y/ B", nullptr, "icon/sandshovel"},
    {Dart, "Tool_Dart_Name", "Tool_Dart_Use", "g Y b/ b g/R r Y/ y b/g B r", nullptr, "icon/dart"},
    {NetGun, "Tool_NetGun_Name", "Tool_NetGun_Use", "  B/ Y G/g y b/ b g/r + y/ y b/g b r/ R B/  G", nullptr,
     "icon/netgun"},
};

// Returns the page switched off, since all the pages lie on top of one another in the same stage.
Ref<Node> Illustrate(Ref<Node> stage, const Explanation& explanation) {
    const Ref<Node> picture = Hidden(Group(stage, "Page"));
    const Ref<Node> board = DrawMiniBoard(picture, explanation.sketch);
    const char* const companion = explanation.tool ? explanation.tool : explanation.outcome;
    // The smaller ratio makes the board fit both ways without distortion. A board of 400 by 200
    // beside a companion gives 0.75 and 1.58, so it is scaled by 0.75; alone it would get 1.25, so
    // small boards are enlarged too. Neither side of the board's size may be zero.
    const Vec2 fit = Vec2(companion ? 300 : 500, 316) / board->size;
    board->localScale = Vec2(std::min(fit.x, fit.y));
    if (!companion) return picture;

    // The picture reads from left to right: the tool before the board, the outcome after it.
    const float side = explanation.tool ? -1 : 1;
    // An outcome puts the board at -106, the arrow at 82 and the companion at 184; a tool mirrors
    // all three. A board at its full 300 units ends at 44, the arrow covers 52 to 112, and the
    // companion starts at 120.
    board->localPosition.x = -106 * side;
    // Only the position is mirrored. The rotation stays the same, because the picture reads from
    // left to right in both layouts.
    Icon(picture, "Arrow", "ui/arrow", {82 * side, 0}, 60)->node->rotation = 90;
    Icon(picture, "Companion", companion, {184 * side, 0}, 128);
    return picture;
}

void BuildExplanations(Ref<Node> root, Ref<TutorialPlayPopup> popup) {
    // Added before the frame, so that it lies behind the panel. It is not part of the popup's
    // Switch, so the two are shown and hidden separately.
    popup->Blocker = Hidden(Shade(root, "Shade"));
    // The empty key keeps a locale component off the title, which leaves the popup free to write
    // each page's title into it.
    const PopupFrame frame = Frame(root, *popup, {620, 760}, "", Hue::Blue);
    popup->titleText = frame.title;

    const Ref<Node> well = Panel(frame.panel, "Well", {0, 124, 548, 350}, "ui/inset")->node;
    // The stage is 4 units smaller than the well on every side, so clipping keeps the drawings off
    // the well's border.
    const Ref<Node> stage = Group(well, "Stage", {0, 0, 540, 342});
    stage->clipsChildren = true;
    for (const Explanation& explanation : kExplanations) {
        popup->pages[explanation.topic] = {Illustrate(stage, explanation), explanation.titleKey, explanation.textKey};
    }
    popup->pageText = Label(frame.panel, "PageCount", "", {0, -70, 200, 28}, {24, kSoftInk});
    popup->descriptionText = Label(frame.panel, "Text", "", {0, -152, 530, 126}, {30});

    constexpr float kButtonY = -286;
    // The button kept in NextButton closes the popup; turning pages is left to the two arrows
    // below.
    popup->NextButton = TextButton(frame.panel, "close", "Common_GotIt", {0, kButtonY, 280, 96}, Hue::Green,
                                   Calls(popup, &TutorialPlayPopup::Close))
                            ->node;
    // The position also settles the direction: ArrowButton points left here because x is negative.
    popup->LeftButton = WithClickSound(ArrowButton(frame.panel, "previous_page", {-226, kButtonY},
                                                   Calls(popup, &TutorialPlayPopup::ClickPrevTutoButton)))
                            ->node;
    popup->RightButton = WithClickSound(ArrowButton(frame.panel, "next_page", {226, kButtonY},
                                                    Calls(popup, &TutorialPlayPopup::CLickNextTutoButton)))
                             ->node;
    // The book of all the level's topics can be left from any page; a tutorial's page only once it has been read.
    popup->CloseButton = WithClickSound(frame.AddCloseButton(Calls(popup, &TutorialPlayPopup::Close)))->node;
    // AddCloseButton names its button "close", a name the button in NextButton already has under
    // this panel. The new name keeps the two apart.
    popup->CloseButton->name = "close_book";
}

}  // namespace

void RegisterExplanations() {
    RegisterPopup<TutorialPlayPopup>(BuildExplanations);
}

}  // namespace frelbix
