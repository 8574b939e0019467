/*
 * Keeps the waiting popup ids in a vector whose end is the top of the stack. Add and AddAndRemove
 * look for the id first, while Insert does not, so a caller who wants it listed once checks
 * IsContain.
 */
#include "core/popup_define.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log.h"

namespace frelbix {

void PopupRegistry::Add(int popupID) {
    if (!IsContain(popupID)) listPopup.push_back(popupID);
}

void PopupRegistry::AddAndRemove(int popupID) {
    Remove(popupID);
    listPopup.push_back(popupID);
}

void PopupRegistry::Insert(int index, int popupID) {
    // An index equal to the count is allowed and puts the id on top.
    if (index < 0 || index > GetPopupCount()) throw std::out_of_range("no such place on the popup stack");
    listPopup.insert(listPopup.begin() + index, popupID);
}

void PopupRegistry::Remove(int popupID) {
    // The check keeps GetIndex's -1 from becoming an iterator before the beginning.
    if (IsContain(popupID)) listPopup.erase(listPopup.begin() + GetIndex(popupID));
}

int PopupRegistry::GetNextPopup() {
    const int top = PeekPopup();
    // Popping an empty vector is undefined, hence the check; top is then POPUP_NONE.
    if (!IsEmpty()) listPopup.pop_back();
    return top;
}

int PopupRegistry::GetIndex(int popupID) const {
    const auto found = std::ranges::find(listPopup, popupID);
    return found == listPopup.end() ? -1 : static_cast<int>(found - listPopup.begin());
}

void PopupRegistry::Log() const {
    for (std::size_t i = 0; i < listPopup.size(); ++i) Log::Info("[POPUP_QUEUE] {}  ID : {}", i, listPopup[i]);
}

}  // namespace frelbix
