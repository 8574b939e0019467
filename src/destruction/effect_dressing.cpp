/*
 * Spawns effects on cells and puts the pictures of the blocks they stand for into their named
 * children.
 */
#include "destruction/effect_dressing.h"

#include <algorithm>

#include "board/object_utils.h"
#include "core/image_manager.h"
#include "engine/draw/sprite.h"
#include "engine/node.h"

namespace frelbix {

Ref<Node> SpawnOnCell(Pool& pool, std::string_view effect, DataPos cell) {
    const Ref<Node> spawned = pool.Spawn(effect);
    spawned->localPosition = ObjectUtils::GetPosFX(cell);
    return spawned;
}

void Dress(Ref<Node> effect, std::string_view child, Picture picture) {
    effect->FindDeep(child)->Get<Sprite>()->picture = picture;
}

ColorType DrawableColor(ColorType color) {
    // Relies on the drawable colours lying between Red and Pink in the enum: a lower value becomes
    // Red, a higher one Pink.
    return std::clamp(color, ColorType::Red, ColorType::Pink);
}

Picture UprightRocket(ColorType color) {
    return ImageManager::Instance()->SpecialPicture(BlockType::Stripe1, DrawableColor(color));
}

void DressRocketHalves(Ref<Node> effect, ColorType color) {
    const Ref<ImageManager> images = ImageManager::Instance();
    // The image lists start at Red, so Red gives index 0; clamping first keeps the index from
    // going negative.
    const int index = static_cast<int>(DrawableColor(color)) - static_cast<int>(ColorType::Red);
    Dress(effect, "BlockRocetUp", images->rocketUpImage[index]);
    Dress(effect, "BlockRocetDown", images->rocketDownImage[index]);
}

}  // namespace frelbix
