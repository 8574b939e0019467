// The tool bar, and the banner that takes its place while a tool is armed. Both have the same five slots.
#include "engine/animation/animator.h"
#include "engine/animation/effect_library.h"
#include "engine/node.h"
#include "scenes/depths.h"
#include "scenes/game/turn_views.h"
#include "scenes/kit/kit.h"
#include "ui/ingame/ui_manager.h"
#include "ui/popups/item_use_popup.h"

namespace frelbix {
namespace {

using Kit::Hue;

// The bar and the banner over it both use this box, so their slots lie exactly on one another.
constexpr Kit::Box kBarBox{0, -566, 700, 132};
constexpr Kit::Box kExplanationBox{0, 528, 684, 176};
constexpr Vec2 kPauseAt{-281, 2};
constexpr float kSlotSize = 100;
constexpr float kIconSize = 76;
constexpr Color kDimmed = Color::Hex(0x8478b8);

// The tutorial's arrows point at these places.
constexpr PerTool<float> kSlotX{-55, 58, 171, 284, -168};

// The box is measured from the middle of the bar. Places are looked up by slot number, not from
// left to right: slot 4 is leftmost at -168, then slots 0 to 3 follow at -55, 58, 171 and 284,
// each 113 further on.
Kit::Box SlotBox(Tool tool) {
    return {kSlotX[Tools::SlotOf(tool)], 4, kSlotSize, kSlotSize};
}

// Returns the icon.
Ref<Node> AddSlotFace(Ref<Node> parent, Tool tool) {
    Kit::Icon(parent, "Disc", "ui/slot", {0, 0}, kSlotSize);
    return Kit::Icon(parent, "Icon", Tools::Icon(tool), {0, 3}, kIconSize)->node;
}

// The slot keeps rect as its own node, while the marks hang under parent, so a caller can scale,
// tint or raise the marks apart from the slot. Only the stock badge starts visible; the plus badge
// has the same place, so the two are alternatives.
ToolSlot AddSlotMarks(Ref<Node> rect, Ref<Node> parent) {
    constexpr Vec2 kBadgeAt{33, -32};
    ToolSlot slot{rect};
    slot.countObject = Kit::Icon(parent, "Stock", "ui/badge@green", kBadgeAt, 42)->node;
    slot.countText = Kit::Label(slot.countObject, "Count", "", {0, 0, 32, 32}, {24, kWhite});
    slot.countText->wrap = false;
    slot.addObject = Kit::Hidden(Kit::Icon(parent, "Add", "ui/badge@orange", kBadgeAt, 42)->node);
    Kit::Icon(slot.addObject, "Plus", "icon/plus", {0, 0}, 26);
    slot.freeObject = Kit::Hidden(Kit::Group(parent, "Free", {8, -36}));
    // Scaled down from its full size, the tag comes to about 94 by 43 units. The text is its
    // sibling, not its child, and so keeps its own size.
    Kit::Panel(slot.freeObject, "Tag", {0, 0, 168, 76}, "ui/button@pink")->node->localScale = Vec2(0.56f);
    Kit::LocalLabel(slot.freeObject, "Text", "Tool_Free", {0, 2, 80, 30}, {22, kWhite});
    return slot;
}

// Reads BotUIRect, so BuildToolBar has to set that first. Icon, effect and marks all go on the
// button's face and move with it when it is pressed; the slot itself refers to the button's node,
// which stays still.
void AddSlot(Ref<UIManager> toolBar, Tool tool) {
    const auto button =
        Kit::BareButton(toolBar->BotUIRect, Tools::Name(tool), SlotBox(tool), [=] { toolBar->UseItem(tool); });
    const Ref<Node> face = Kit::FaceOf(button);
    const Ref<Node> icon = AddSlotFace(face, tool);
    if (tool == Tool::PunchGun) {
        // The effect is built on the face before the Animator is fetched from that same face.
        Effects::Build("PunchGunHint", face);
        toolBar->object1 = face->Get<Animator>();
    } else if (tool == Tool::Scissors) {
        // Faded in a level that has nothing to cut.
        icon->tint = kWhite.WithAlpha(0.35f);
        // A second icon at full strength lies exactly over the faded one, so showing or hiding
        // this node alone changes how the slot looks.
        toolBar->object5 = Kit::Icon(face, "Useful", Tools::Icon(tool), Vec2(icon->localPosition), kIconSize)->node;
    }
    // The marks come last so that they are drawn over the icon and the effect.
    toolBar->slots[Tools::SlotOf(tool)] = AddSlotMarks(button->node, face);
}

Ref<Node> AddSkipButton(Ref<Node> layer, Ref<UIManager> toolBar) {
    // With an empty key TextButton adds no label. The one below is moved left to end at x = 51,
    // which leaves room for the glyph, whose left edge is at 61.
    const auto button =
        Kit::TextButton(layer, "skip", "", {0, 0, 250, 76}, Hue::Blue, [=] { toolBar->ClickSkipButton(); });
    Kit::LocalLabel(Kit::FaceOf(button), "Text", "Hud_Skip", {-24, 4, 150, 48},
                    Kit::Outlined(34, Kit::DarkTone(Hue::Blue)));
    Kit::Icon(Kit::FaceOf(button), "Glyph", "icon/skip", {82, 4}, 42);
    return Kit::Hidden(button->node);
}

// The tool's lit slot, and at the top what it does.
Ref<Node> AddToolBanner(Ref<Node> parent, Tool tool) {
    const Ref<Node> banner = Kit::Group(parent, std::string("Armed_") + Tools::Name(tool));
    // The banner does not hang under the bar, so the bar's height is added by hand: -566 + 4 puts
    // the slot at y = -562. The bar's x is 0 and needs no adding.
    const Ref<Node> slot = Kit::Group(banner, "Slot", {SlotBox(tool).x, kBarBox.y + SlotBox(tool).y});
    Kit::Rays(slot, {0, 0}, 210);
    AddSlotFace(slot, tool);

    const Ref<Node> panel = Kit::Panel(banner, "Explanation", kExplanationBox)->node;
    Kit::Rays(panel, {-250, 4}, 170);
    Kit::Icon(panel, "Icon", Tools::Icon(tool), {-250, 4}, 120);
    Kit::LocalLabel(panel, "Name", Tools::NameKey(tool), {76, 48, 480, 48}, {38, Kit::kInk, Align::Left});
    Kit::LocalLabel(panel, "Use", Tools::UseKey(tool), {76, -18, 480, 80}, {26, Kit::kSoftInk, Align::Left});
    return banner;
}

}  // namespace

void BuildToolBar(Ref<Node> canvas, Ref<UIManager> toolBar) {
    const Ref<Node> layer = Kit::Layer(canvas, "ToolLayer", Depth::kToolBar);
    const Ref<Node> bar = Kit::Panel(layer, "ToolBar", kBarBox, "ui/panel_dark")->node;
    // AddSlot hangs its buttons under this node, so it must be set before the loop.
    toolBar->BotUIRect = bar;
    // Lower depths are nearer to the player. The value is relative to this layer, so a slot lifted
    // to it ends one step in front of the tutorial's shade.
    toolBar->liftedSlotDepth = Depth::kTutorialShade - Depth::kToolBar - 1;
    for (const Tool tool : kTools) AddSlot(toolBar, tool);

    Kit::RoundButton(
        bar, "pause", "icon/pause", kPauseAt, Hue::Orange, [=] { toolBar->PauseButton(); }, 80);
    const Callback explain = [=] { toolBar->ClickObstacleTutorialButton(); };
    const auto help = Kit::RoundButton(bar, "help", "icon/help", {-316, 92}, Hue::Blue, explain, 50);
    help->node->localPosition.z = Depth::kHud - Depth::kToolBar;  // under the shade of an armed tool
    toolBar->SkipObject = AddSkipButton(layer, toolBar);
}

// Everything hangs under one hidden switch. The shade and the front layer have depths of their
// own, and the front one is a single step nearer than the tool bar, so its copy of the bar covers
// the real one.
void BuildItemUseBanner(Ref<Node> canvas, Ref<ItemUsePopup> banner) {
    banner->Switch = Kit::Hidden(Kit::Layer(canvas, "ItemUse"));
    Kit::Shade(banner->Switch, "Shade", Depth::kToolShade);

    const Ref<Node> front = Kit::Layer(banner->Switch, "Front", Depth::kToolBar - 1);
    const Ref<Node> bar = Kit::Panel(front, "Bar", kBarBox, "ui/panel_dark")->node;
    // Keeps presses on the copy from reaching the tool bar's buttons beneath it.
    bar->Add<Blocker>();
    Kit::RoundButton(
        bar, "cancel", "icon/close", kPauseAt, Hue::Red, [=] { banner->CancelItem(); }, 80);

    for (const Tool tool : kTools) {
        const Ref<Node> rect = Kit::Group(bar, std::string("Slot_") + Tools::Name(tool), SlotBox(tool));
        const Ref<Node> face = Kit::Group(rect, "Face");
        // Only the face is dimmed. The marks are in a group of their own, so the counts stay
        // bright.
        face->tint = kDimmed;
        AddSlotFace(face, tool);

        const Ref<Node> marks = Kit::Group(rect, "Marks");
        marks->localPosition.z = -1;  // over the armed tool's lit slot
        banner->slots[Tools::SlotOf(tool)] = AddSlotMarks(rect, marks);
        // Hung under the front layer and not under the bar, as AddToolBanner reckons its places
        // from the layer's middle.
        banner->banners[Tools::SlotOf(tool)] = AddToolBanner(front, tool);
    }
}

}  // namespace frelbix
