/*
 * Draws one goal slot and changes its number. `Show` is where the number, the text and the check
 * mark change together; `LowerTo` adds the sound of a met goal, and `CountDownTo` adds a tick and
 * a punch on top of that. `Place` fits the parts to the width the panel allots.
 */
#include "goals/goal_slot.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/tween.h"

namespace frelbix {
namespace {

// In canvas units, from the middle of the slot. Up to three goals, the count stands beside its icon, clear of the star
// bar below; four share the row only with the count on the icon's corner.
struct Layout {
    float minWidth;
    Vec2 iconAt;
    float iconSize;
    Vec2 numberAt;
    Vec2 numberSize;
    float fontSize;
    Align align;
    Vec2 checkAt;
};

// Ordered from wide to narrow, because `Place` takes the first row that fits. The last row's 0
// ensures that one is found: a width of 100 fails 140 and takes 95.
constexpr Layout kLayouts[] = {
    {140, {-34, 0}, 74, {41, -2}, {74, 68}, 44, Align::Left, {28, -2}},
    {95, {-26, 4}, 52, {26, 2}, {44, 44}, 30, Align::Left, {24, 2}},
    {0, {-4, 8}, 64, {14, -26}, {60, 50}, 32, Align::Center, {14, -18}},
};

}  // namespace

// Returns to a scale of 1, whatever the node had before.
void Punch(Ref<Node> node, float scale) {
    constexpr float kSeconds = 0.2f;
    Tween::Scale(node, scale, kSeconds).OnComplete([node] { Tween::Scale(node, 1.0f, kSeconds); });
}

// False without a kind, which lets callers read `kind` once this holds.
bool GoalSlot::IsObstacleGoal() const {
    return kind && kind->blockType != BlockType::Normal && kind->obstacleType != ObstacleType::None;
}

Picture GoalSlot::Icon() const {
    return icon->picture;
}

void GoalSlot::Place(float x, float width) const {
    const Layout& layout = *std::ranges::find_if(kLayouts, [&](const Layout& row) { return width >= row.minWidth; });
    node->localPosition.x = x;
    icon->node->SetLocalXY(layout.iconAt);
    icon->node->size = Vec2(layout.iconSize);
    text->node->SetLocalXY(layout.numberAt);
    text->node->size = layout.numberSize;
    text->fontSize = layout.fontSize;
    text->align = layout.align;
    check->SetLocalXY(layout.checkAt);
}

void GoalSlot::Fill(Picture picture, int count) {
    icon->picture = picture;
    Show(count);
}

void GoalSlot::Show(int count) {
    shown = std::max(count, 0);
    text->text = shown > 0 ? std::to_string(shown) : "";
    check->SetActive(shown == 0);
}

void GoalSlot::LowerTo(int count) {
    // Tested before `Show` overwrites `shown`: going from 1 to 0 sounds, staying at 0 does not.
    if (shown > 0 && count <= 0) AudioManager::PlayEffect(SoundCommon::GOAL_COMPLETE);
    Show(count);
}

void GoalSlot::PunchText() const {
    Punch(text->node, 1.15f);
}

void GoalSlot::CountDownTo(int count) {
    if (shown == 0 || shown == count) return;
    AudioManager::PlayEffect(SoundCommon::COLLECT_UI);
    PunchText();
    LowerTo(count);
}

}  // namespace frelbix
