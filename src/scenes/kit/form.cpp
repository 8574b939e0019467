/*
 * Builds plain form controls from tinted boxes: buttons, check boxes, tabs, text fields,
 * drop-downs and scroll areas. Most start from Card, add the engine's widget to a node and fill in
 * the widget's fields for the parts it shows, hides or moves. LightUnderPointer gives the controls
 * their hover colour. A drop-down's list is made only when its buildList callback runs, and is
 * itself made of a scroll area and push buttons.
 */
#include "scenes/kit/form.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/scene.h"
#include "scenes/depths.h"

namespace frelbix::Form {
namespace {

constexpr float kPadding = 8;
constexpr float kThumbWidth = 6;
constexpr float kRowHeight = 26;
constexpr float kMostRowsInView = 14;

// A control's own box, less its side padding.
Box Inside(Box box) {
    // The result is centred on 0 because children are measured from the middle of their control,
    // not from where the control stands.
    return {0, 0, box.width - 2 * kPadding, box.height};
}

Box Whole(Box box) {
    return {0, 0, box.width, box.height};
}

// The resting colour is fixed when this is called, and leaving the control puts it back over
// whatever colour the image has by then.
void LightUnderPointer(Ref<Widget> widget, Ref<Image> image, Color color) {
    widget->onPointerEnter.Connect([=](const PointerEvent&) { image->color = Mix(color, kWhite, 0.14f); });
    widget->onPointerExit.Connect([=](const PointerEvent&) { image->color = color; });
}

// Below the drop-down where there is room, else above it, and never off the screen.
Box PlaceList(const Dropdown& dropdown) {
    // The list hangs under the canvas and not under the drop-down, so the control's place is taken
    // in world units and turned into canvas units.
    const Rect inWorld = dropdown.node->WorldPlacement().Bounds(dropdown.node->LocalRect());
    const Rect own{inWorld.min * kCanvasUnitsPerWorldUnit, inWorld.max * kCanvasUnitsPerWorldUnit};
    const float height = kRowHeight * std::min(float(dropdown.Options().size()), kMostRowsInView);
    // The furthest the list's centre may be from the middle of the screen with the whole list
    // still in view.
    const float reach = (Scene::CanvasSize().y - height) / 2;
    const float below = own.min.y - height / 2 - 4;
    // On a canvas 1200 high, 14 rows make 364, so reach is 418. For a control from -300 to -274,
    // below would be -486, past -418, so the list goes above, at -274 + 182 + 4 = -88.
    const float y = below >= -reach ? below : std::min(own.max.y + height / 2 + 4, reach);
    return {own.Center().x, y, own.Size().x, height};
}

void BuildList(Ref<Dropdown> dropdown, Ref<Node> canvas) {
    const Ref<Node> cover = Kit::Layer(canvas, "Outside", Depth::kPopup);
    // The cover lies behind the list, so a press that misses the options closes it and goes no
    // further.
    cover->Add<Blocker>()->onPointerDown.Connect([=](const PointerEvent&) { dropdown->CloseList(); });

    const Box box = PlaceList(*dropdown);
    Card(cover, "Back", {box.x, box.y, box.width + 4, box.height + 4}, kControl);
    const Ref<ScrollView> view = ScrollArea(cover, "Options", box);
    const int count = static_cast<int>(dropdown->Options().size());
    // The content is as high as all the rows, while the view shows 14 at most; the rest is reached
    // by scrolling.
    view->content->size.y = kRowHeight * float(count);
    for (int index = 0; const std::string& option : dropdown->Options()) {
        // Rows are measured down from the top edge, where ScrollArea anchors the content: the
        // first is centred at -13, the second at -39.
        const Box row{0, -kRowHeight * (float(index) + 0.5f), box.width, kRowHeight};
        const Color color = index == dropdown->Value() ? kAccent : kWell;
        // The callback copies index, so each row keeps its own number after the loop has moved on.
        PushButton(
            view->content, option, option, row, [=] { dropdown->Choose(index); }, color);
        ++index;
    }
    // Scrolls towards the chosen option: with 21 options, number 10 gives 0.5. The floor of 1
    // prevents a division by zero when there is a single option.
    view->SetProgress(float(dropdown->Value()) / float(std::max(1, count - 1)));
}

}  // namespace

Ref<Image> Card(Ref<Node> parent, std::string name, Box box, Color color) {
    const Ref<Image> card = Kit::Panel(parent, std::move(name), box, "ui/box");
    card->color = color;
    return card;
}

Ref<Text> Label(Ref<Node> parent, std::string name, std::string text, Box box, Align align, Color color) {
    return Kit::Label(parent, std::move(name), std::move(text), box, {kTextSize, color, align});
}

// The button sits on the card's own node and has no separate face, so it answers the pointer by
// colour and not by scaling.
Ref<Button> PushButton(Ref<Node> parent, std::string name, std::string text, Box box, Callback onClick, Color color) {
    const Ref<Image> card = Card(parent, std::move(name), box, color);
    const Ref<Button> button = card->node->Add<Button>();
    if (onClick) button->onClick.Connect(std::move(onClick));
    LightUnderPointer(button, card, color);
    Label(card->node, "Label", std::move(text), {0, 0, box.width - kPadding, box.height}, Align::Center);
    return button;
}

Ref<Toggle> CheckBox(Ref<Node> parent, std::string name, std::string text, Box box) {
    const Ref<Toggle> toggle = Kit::Group(parent, std::move(name), box)->Add<Toggle>();
    const float side = std::min({box.width, box.height, 22.0f});
    // With text, the box moves to the left edge: in a control 200 wide and 26 high, side is 22 and
    // the centre is at -89. Without text it stays in the middle. The toggle covers the whole
    // control, so pressing the label works too.
    const float left = text.empty() ? 0 : (side - box.width) / 2;
    const Ref<Image> well = Card(toggle->node, "Box", {left, 0, side, side}, kWell);
    LightUnderPointer(toggle, well, kWell);
    toggle->checkMark = Kit::Hidden(Card(well->node, "Check", {0, 0, side, side}, kAccent)->node);
    Kit::Icon(toggle->checkMark, "Tick", "icon/tick", {0, 0}, side * 0.8f);
    const float indent = side + kPadding;
    if (!text.empty()) Label(toggle->node, "Label", std::move(text), {indent / 2, 0, box.width - indent, box.height});
    return toggle;
}

Ref<Toggle> Tab(Ref<Node> parent, std::string name, std::string text, Box box) {
    const Ref<Image> card = Card(parent, std::move(name), box, kControl);
    const Ref<Toggle> toggle = card->node->Add<Toggle>();
    LightUnderPointer(toggle, card, kControl);
    // The check mark is a card over the whole tab. The label is added after it and so stays
    // readable while the tab is lit.
    toggle->checkMark = Kit::Hidden(Card(card->node, "Lit", Whole(box), kAccent)->node);
    Label(card->node, "Label", std::move(text), {0, 0, box.width - kPadding, box.height}, Align::Center);
    return toggle;
}

Ref<InputField> Field(Ref<Node> parent, std::string name, Box box, InputField::Content content) {
    const Ref<Image> well = Card(parent, std::move(name), box, kWell);
    const Ref<InputField> field = well->node->Add<InputField>(content);
    LightUnderPointer(field, well, kWell);
    field->caret = Kit::Hidden(Kit::Fill(well->node, "Caret", {0, 0, 0, kTextSize + 2}, Kit::kGold)->node);
    // Makes the caret's x its left edge, so that its width grows to the right only.
    field->caret->pivot.x = 0;
    field->label = Label(well->node, "Text", "", Inside(box), Align::Left);
    field->label->wrap = false;
    return field;
}

Ref<Dropdown> Choice(Ref<Node> parent, std::string name, std::vector<std::string> options, Box box) {
    constexpr float kChevron = 16;
    const Ref<Image> card = Card(parent, std::move(name), box, kControl);
    const Ref<Dropdown> dropdown = card->node->Add<Dropdown>();
    LightUnderPointer(dropdown, card, kControl);
    // Gives up the chevron's width on the right. In a box 200 wide the caption runs from -92 to 76
    // and the chevron from 78 to 94.
    dropdown->caption = Label(card->node, "Caption", "", {-kChevron / 2, 0, Inside(box).width - kChevron, box.height});
    Kit::Icon(card->node, "Chevron", "icon/chevron_down", {(Inside(box).width - kChevron) / 2 + 2, 0}, kChevron);
    dropdown->buildList = [dropdown](Ref<Node> canvas) { BuildList(dropdown, canvas); };
    // Comes last, when the caption and the list builder are both in place.
    dropdown->SetOptions(std::move(options));
    return dropdown;
}

Ref<ScrollView> ScrollArea(Ref<Node> parent, std::string name, Box box, bool horizontal, Color thumbColor) {
    const Ref<Node> window = Kit::Group(parent, std::move(name), box);
    const Ref<ScrollView> view = window->Add<ScrollView>(horizontal);
    view->content = Kit::Group(window, "Content", Whole(box));
    // Pivot and anchor are both at the starting edge, left or top, so content made larger by the
    // caller grows to the right or downwards and its start stays put.
    view->content->pivot = view->content->anchor = horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1);
    view->content->SetAnchoredPosition(Vec2(0));
    // The thumb runs along the bottom or the right side, its centre 6 units in from the edge. It
    // starts as a hidden square, 6 by 6.
    const Vec2 edge = horizontal ? Vec2(0, kThumbWidth - box.height / 2) : Vec2(box.width / 2 - kThumbWidth, 0);
    view->thumb = Kit::Hidden(Card(window, "Thumb", {edge.x, edge.y, kThumbWidth, kThumbWidth}, thumbColor)->node);
    return view;
}

}  // namespace frelbix::Form
