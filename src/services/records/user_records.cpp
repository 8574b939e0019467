/*
 * Tells whether a player is a VIP from the grade in the record.
 */
#include "services/records/user_records.h"

#include "core/text_parse.h"

namespace frelbix {

bool UserInfo_Jons::IsVIP() const {
    // The grade is text: "2" counts, "0" does not, and one that does not parse is taken as 0.
    return TryParseInt(vip_grade).value_or(0) > 0;
}

}  // namespace frelbix
