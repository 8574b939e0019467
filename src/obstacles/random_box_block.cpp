/*
 * Gives the box's block a colour and the picture that goes with it.
 */
#include "obstacles/random_box_block.h"

#include <algorithm>

#include "board/hexa_object.h"
#include "core/image_manager.h"

namespace frelbix {

void RandomBox_Block::SetColor(ColorType colorType) {
    if (colorType == ColorType::None || colorType == ColorType::Random) return;
    Block()->Attr().colorType = colorType;
    const PictureList& pictures = ImageManager::Instance()->randomBoxImage;
    // Pictures start at 0 and colours at 1, so colour 3 takes picture 2; a colour past the list
    // takes the last.
    Block()->ShowPicture(pictures[std::clamp(static_cast<int>(colorType) - 1, 0, pictures.Size() - 1)]);
}

}  // namespace frelbix
