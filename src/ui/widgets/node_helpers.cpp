/*
 * Each component works from one engine hook: the canvas is sized once on the first frame, draw
 * order and spin are renewed on every frame, and event marks arrive through a handler connected at
 * creation.
 */
#include "ui/widgets/node_helpers.h"

#include <cmath>

#include "core/text_parse.h"
#include "engine/animation/animator.h"
#include "engine/game_time.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace frelbix {

void CanvasNativeSizer::OnFirstFrame() {
    const DeviceFacts device = ThePlatform().device->Facts();
    const Vec2 screen = device.screenWidth > 0 ? Vec2(device.screenWidth, device.screenHeight) : Scene::CanvasSize();
    // A nativeWidth of 720 on a 1080 by 2160 screen gives a height of 720 / 1080 * 2160 = 1440.
    node->size = {nativeWidth, nativeWidth / screen.x * screen.y};
    node->SetAnchoredPosition(Vec2(0));
}

void SortingOrderOverrider::OnFrame() {
    if (!targetRenderer || layerName.empty()) return;
    // Local z moves by the gap in world z: order 3 at world z 1 adds -3 - 1 = -4.
    targetRenderer->localPosition.z += float(-orderInLayer) - targetRenderer->WorldPosition().z;
}

void SimpleSpin::OnFrame() {
    node->rotation = std::fmod(node->rotation + speed * Time::Delta(), 360.0f);
}

void AnimEvtHandler::OnCreate() {
    const Ref<Animator> animator = Get<Animator>();
    if (!animator) return;
    animator->onEvent.Connect([this](const std::string& mark) {
        const std::optional<int> number = TryParseInt(mark);
        number ? AnimEvtInt(*number) : PlaySound(mark);
    });
}

void AnimEvtHandler::PlaySound(const std::string& param) const {
    // Calling an unset std::function would throw std::bad_function_call.
    if (OnPlaySoundEvent) OnPlaySoundEvent(param);
}

void AnimEvtHandler::AnimEvtInt(int param) const {
    if (OnAnimEvtInt) OnAnimEvtInt(param);
}

}  // namespace frelbix
