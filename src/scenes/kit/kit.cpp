/*
 * Assembles interface nodes out of one another: Group makes the bare node, Panel puts an image on
 * it, and Icon, Fill and the labels configure what comes back. The larger pieces, such as the coin
 * counter and the loading cover, are composed from those. The builders keep no state of their own,
 * so a caller that wants to change a piece later must hold on to the returned reference.
 */
#include "scenes/kit/kit.h"

#include "engine/node.h"
#include "engine/scene.h"
#include "scenes/depths.h"
#include "services/locale_text.h"
#include "ui/widgets/node_helpers.h"

namespace frelbix::Kit {

Ref<Node> Group(Ref<Node> parent, std::string name, Box box) {
    const Ref<Node> group = parent->AddChild(std::move(name));
    group->SetLocalXY({box.x, box.y});
    group->size = {box.width, box.height};
    return group;
}

Ref<Node> Layer(Ref<Node> parent, std::string name, float depth) {
    const Ref<Node> layer = Group(parent, std::move(name), {0, 0, Scene::CanvasSize().x, Scene::CanvasSize().y});
    // Group sets only x and y, so the depth has to be written separately.
    layer->localPosition.z = depth;
    return layer;
}

Ref<Node> Hidden(Ref<Node> node) {
    node->SetActive(false);
    return node;
}

Ref<Image> Panel(Ref<Node> parent, std::string name, Box box, Picture picture) {
    return Group(parent, std::move(name), box)->Add<Image>(picture);
}

Ref<Image> Icon(Ref<Node> parent, std::string name, Picture picture, Vec2 at, float size) {
    const Ref<Image> icon = Panel(parent, std::move(name), {at.x, at.y, size, size}, picture);
    icon->keepAspect = true;
    return icon;
}

Ref<Image> Fill(Ref<Node> parent, std::string name, Box box, Color color) {
    const Ref<Image> fill = Panel(parent, std::move(name), box, Picture());
    fill->solid = true;
    fill->color = color;
    return fill;
}

Ref<Text> Label(Ref<Node> parent, std::string name, std::string text, Box box, TextStyle style) {
    const Ref<Text> label = Group(parent, std::move(name), box)->Add<Text>(std::move(text), style.size);
    label->color = style.color;
    label->align = style.align;
    label->outlineWidth = style.outlineWidth;
    label->outlineColor = style.outlineColor;
    return label;
}

Ref<Text> LocalLabel(Ref<Node> parent, std::string name, std::string key, Box box, TextStyle style) {
    const Ref<Text> label = Label(parent, std::move(name), "", box, style);
    // With an empty key no LocaleSingle is attached, so the label stays blank until a caller
    // writes its text. RibbonPanel relies on this for popups that set their own title.
    if (!key.empty()) label->node->Add<LocaleSingle>(label, std::move(key));
    return label;
}

Ref<Text> CoinCounter(Ref<Node> parent, std::string name, Box box, bool opaque) {
    const Ref<Node> pill = Panel(parent, std::move(name), box, opaque ? "ui/pill_opaque" : "ui/pill")->node;
    // The coin is centred 4 units left of the middle of a square at the pill's left end, and is 12
    // units larger than the pill is high. In a box of 210 by 56 it stands at x = -81 with a size
    // of 68, so it juts out 6 units above and below.
    Icon(pill, "Coin", "icon/coin", {(box.height - box.width) / 2 - 4, 0}, box.height + 12);
    // The text box starts 1.1 heights from the left edge and ends half a height before the right
    // one: in 210 by 56 it runs from x = -43.4 to 77, just clear of the coin, whose edge is at
    // -47. The box must be wider than 1.6 times its height, or no room is left for the number.
    return Label(pill, "Count", "0", {box.height * 0.3f, 0, box.width - box.height * 1.6f, box.height},
                 {box.height * 0.56f, kWhite});
}

Ref<Image> Rays(Ref<Node> parent, Vec2 at, float size, Color color) {
    // A full turn takes about 26 seconds.
    constexpr float kDegreesASecond = -14;
    const Ref<Image> rays = Icon(parent, "Rays", "ui/rays", at, size);
    rays->color = color;
    rays->node->Add<SimpleSpin>(kDegreesASecond);
    return rays;
}

Ref<Node> Shade(Ref<Node> parent, std::string name, float depth, Color color) {
    const Vec2 screen = Scene::CanvasSize();
    const Ref<Image> image = Fill(parent, std::move(name), {0, 0, screen.x, screen.y}, color);
    image->fillsWindow = true;
    const Ref<Node> shade = image->node;
    shade->localPosition.z = depth;
    shade->Add<Blocker>();
    return shade;
}

Ref<Node> LoadingCover(Ref<Node> parent, std::string name) {
    constexpr float kDegreesASecond = -300;
    const Ref<Node> cover = Shade(parent, std::move(name), Depth::kLoading, kShade.WithAlpha(0.5f));
    // The spinner is a child of the cover, so it is shown and hidden along with it.
    Icon(cover, "Spinner", "ui/spinner", {0, 0}, 96)->node->Add<SimpleSpin>(kDegreesASecond);
    return Hidden(cover);
}

}  // namespace frelbix::Kit
