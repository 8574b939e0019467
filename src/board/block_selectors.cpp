/*
 * Stores a block's colour, and for special blocks its type, and shows the picture that the
 * ImageManager has for them.
 */
#include "board/block_selectors.h"

#include "board/hexa_object.h"
#include "core/image_manager.h"
#include "engine/component.h"
#include "engine/draw/sprite.h"
#include "engine/random.h"

namespace frelbix {

void NormalBlockSelector::SetColor(ColorType colorType) {
    const Ref<HexaObject> block = Get<HexaObject>();
    const PictureList& faces = ImageManager::Instance()->NormalBlock;
    if (colorType == ColorType::Random) {
        // Drawn from Random::Decoration because only the look depends on it; the colours that
        // count in play come from Random::Rules in block_spawning.cpp.
        const int anyButPink = Random::Decoration().Range(int(ColorType::Red), int(ColorType::Pink));
        GetOn<Sprite>(*block->IdleObj)->picture = faces[anyButPink];
        return;
    }
    block->Attr().colorType = colorType;
    block->ShowPicture(faces[colorType]);
}

void SpecialBlockSelector::SetTypeAndColor(BlockType blockType, ColorType colorType) {
    const Ref<HexaObject> block = Get<HexaObject>();
    block->Attr().blockType = blockType;
    block->Attr().colorType = colorType;
    if (colorType != ColorType::Random)
        block->ShowPicture(ImageManager::Instance()->SpecialPicture(blockType, colorType));
}

}  // namespace frelbix
