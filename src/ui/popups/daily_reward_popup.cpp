/*
 * Draws a random tool, adds it to the stock and shows its picture, all after BeginShow, so a call
 * refused during an animation gives nothing.
 */
#include "ui/popups/daily_reward_popup.h"

#include "engine/draw/image.h"
#include "engine/random.h"

namespace frelbix {

void DailyRewardPopup::ShowPopup() {
    if (!BeginShow(POPUP_DAILYTUTORIAL)) return;
    const Tool gift = Random::Rules().Pick(kTools);
    Tools::AddStock(gift, 1);
    itemTmage->picture = itemImages[Tools::SlotOf(gift)];
    Open();
}

}  // namespace frelbix
