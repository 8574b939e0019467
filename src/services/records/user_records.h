// The player, as the game server knows them.
#pragma once

#include "services/records/record.h"

namespace frelbix {

// An owned tool.
struct MyItem_Json {
    int iid = 0, item_cnt = 0;
    RECORD_FIELDS(iid, item_cnt)
};

using MyItem = MyItem_Json;

// The full record, and the only one of the two user types that carries vip_grade and can answer
// IsVIP. UserInfo below is a smaller, separate type with its own spellings, such as gameLevel for
// game_level.
struct UserInfo_Jons {
    // A fresh record holds the word "none" here, whereas UserInfo starts with an empty id. A test
    // for emptiness alone does not find a record that was never filled.
    std::string vs_uid = "none", fb_uid;
    int game_level = 0;  // the reached level
    int game_level_tbox = 0, star_point = 0, gold_star_point = 0, crystal_star_point = 0;
    int life = 0, coin = 0, league_honor_point = 0, leagueRank = 0;
    std::string fb_imgsrc, fname, name;
    int life_remain_time = 0, life_once_received = 0;
    std::vector<MyItem_Json> myItemList;
    // Starts at -1, unlike the counts beside it, so a league type of 0 can be told from one that
    // was never set.
    int league_type = -1, pay_count = 0, pay_price = 0;
    int is_new = 0, reg_since_ago = 0, last_pay_since_ago = 0, last_login_since_ago = 0;
    std::string reg_date;
    int first_fail_level = 0, first_pay_level = 0, first_login_level = 0, connect_count = 0;
    int game_success_count = 0, game_fail_count = 0, game_again_count = 0, game_again_success_count = 0;
    int game_again_fail_count = 0, total_play = 0, move_once_received = 0;
    std::string vip_grade;
    RECORD_FIELDS(vs_uid, fb_uid, game_level, game_level_tbox, star_point, gold_star_point, crystal_star_point, life,
                  coin, league_honor_point, leagueRank, fb_imgsrc, fname, name, life_remain_time, life_once_received,
                  myItemList, league_type, pay_count, pay_price, is_new, reg_since_ago, last_pay_since_ago,
                  last_login_since_ago, reg_date, first_fail_level, first_pay_level, first_login_level, connect_count,
                  game_success_count, game_fail_count, game_again_count, game_again_success_count,
                  game_again_fail_count, total_play, move_once_received, vip_grade)

    bool IsVIP() const;
};

struct UserInfo {
    std::string vs_uid, fb_uid;
    int gameLevel = 0, starPoint = 0, goldPoint = 0, life = 0, coin = 0, honor_point = 0, leagueRank = 0;
    std::string fbImgsrc, fname, name;
    int sendAbleTime = 0;
    // MyItem is another name for MyItem_Json, so this list has the same type as the one in
    // UserInfo_Jons and can be assigned from it directly.
    std::vector<MyItem> myItemList;
    RECORD_FIELDS(vs_uid, fb_uid, gameLevel, starPoint, goldPoint, life, coin, honor_point, leagueRank, fbImgsrc, fname,
                  name, sendAbleTime, myItemList)
};

struct MessageInfo_Json {
    int mid = 0, message_type = 0, message_form = 0;
    std::string sender, fb_uid, name, fname;
    RECORD_FIELDS(mid, message_type, message_form, sender, fb_uid, name, fname)
};

using MessageInfo = MessageInfo_Json;

// The handler of the typed check_version command gives version, force, title, message and link by
// position. The last three are all strings, so changing their order here would mix them up without
// an error from the compiler.
struct ForceUpdate {
    int version = 0;
    int force = 0;  // 1 when the update is mandatory
    std::string title, message, link;
    RECORD_FIELDS(version, force, title, message, link)
};

}  // namespace frelbix
