/*
 * Fills a version 4 UUID pattern from std::random_device: x takes any hex digit, y one of 8, 9, a
 * and b.
 */
#include "platform/uuid.h"

#include <random>

namespace frelbix {

std::string NewUuid() {
    constexpr char kDigits[] = "0123456789abcdef";
    std::random_device random;
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : uuid) {
        if (place == 'x') place = kDigits[random() % 16];
        if (place == 'y') place = kDigits[8 + random() % 4];
    }
    return uuid;
}

}  // namespace frelbix
