// The game server's other replies. The game sends none of the commands that they answer.
#pragma once

#include "services/records/game_init.h"

namespace frelbix {

// Holds a single level object, where `ResultObj` has a list of them in `gameRankList`. An array
// under `gameInfo` would be skipped and leave a default level.
struct GameStart_Json {
    bool success = false;
    int except_point = 0;
    GameInfo_Json gameInfo;
    int move_handle = 0;
    RECORD_FIELDS(success, except_point, gameInfo, move_handle)
};

// Wraps a whole `GameStart_Json`, so there are two `success` flags, one outside and one inside
// `result`. They are read independently, and one can be true while the other is false.
struct GameStartChamp_Json {
    bool success = false;
    GameStart_Json result;
    RECORD_FIELDS(success, result)
};

// Uses the key `gameInfo` as `GameStart_Json` does, but with the treasure row. That row has one
// `star_point`, so keys such as `star_point_1` are ignored if an ordinary level is read with it.
struct GameStartTbox_Json {
    bool success = false;
    tBoxGameInfo_Json gameInfo;
    RECORD_FIELDS(success, gameInfo)
};

// Both values are text here, while `CostumeInfo` keeps `iid` as an `int`, so an id has to be
// converted before the two are compared.
struct ClaimCostumeHistory {
    std::string iid, claim_count;
    RECORD_FIELDS(iid, claim_count)
};

struct CostumeReward {
    int iid = 0, reward_1 = 0, reward_1_num = 0;
    RECORD_FIELDS(iid, reward_1, reward_1_num)
};

// `chargeRemainTime` has the same key as in `CostumeInfo`, but reading this reply does not touch
// that record; the value has to be carried over by the caller.
struct ClaimCostumeResult {
    bool success = false;
    int chargeRemainTime = 0;
    std::vector<ClaimCostumeHistory> history_claim;
    CostumeReward reward;
    RECORD_FIELDS(success, chargeRemainTime, history_claim, reward)
};

struct WearCostumeResult {
    bool success = false;
    std::string message;
    RECORD_FIELDS(success, message)
};

struct ClaimHardwareShare {
    bool success = false;
    int status_code = 0;
    RECORD_FIELDS(success, status_code)
};

// Both keys and types match those in `ResultObj`, so a change to either row type affects the
// game-init document too.
struct CoinSaleResult_Json {
    std::vector<CoinSaleList_Json> coinSaleList;
    CoinSaleInfo_Json coinSaleInfo;
    RECORD_FIELDS(coinSaleList, coinSaleInfo)
};

struct ExtraQuestResult_Json {
    int q_box_id = 0, q_box_probability = 0;
    int q_box_reward_1 = 0, q_box_reward_1_num = 0, q_box_reward_2 = 0, q_box_reward_2_num = 0;
    int q_box_reward_3 = 0, q_box_reward_4_num = 0;
    RECORD_FIELDS(q_box_id, q_box_probability, q_box_reward_1, q_box_reward_1_num, q_box_reward_2, q_box_reward_2_num,
                  q_box_reward_3, q_box_reward_4_num)
};

// Has the fields of `QuestInfo_Json` without `q_cancelable`, which is ignored if it is sent. The
// two types are unrelated to the compiler, so one does not convert to the other.
struct NewQuest_Json {
    std::string qid, q_name, q_script;
    int q_order = 0, q_type = 0, q_goal = 0, q_goal_num = 0, process_value = 0;
    int q_limit_level_s = 0, q_limit_level_e = 0, q_activation = 0, q_reward_1 = 0, q_reward_1_num = 0;
    RECORD_FIELDS(qid, q_name, q_script, q_order, q_type, q_goal, q_goal_num, process_value, q_limit_level_s,
                  q_limit_level_e, q_activation, q_reward_1, q_reward_1_num)
};

// The rows are under `questProcessInfo` here but under `questProcessList` in `ResultObj`. Reading
// one document with the other's type would leave the quest list empty without an error.
struct QuestResult_Json {
    std::vector<QuestInfo_Json> questProcessInfo;
    QuestBasicInfo_Json questBasicInfo;
    QuestExtraInfo_Json questExtraInfo;
    RECORD_FIELDS(questProcessInfo, questBasicInfo, questExtraInfo)
};

// One row, despite its name; the list itself is `reward` in the record below.
struct GachRewardList {
    int mid = 0, reward_id = 0, reward_num = 0;
    RECORD_FIELDS(mid, reward_id, reward_num)
};

struct GachRewardAllList {
    bool success = false;
    // As with other `int` fields, a number beyond 2147483647 in size is skipped, not clamped, and
    // the field stays as it was.
    int gacha_remain_time = 0, paid_gacha_count = 0, sale_pay_gacha = 0;
    std::vector<GachRewardList> reward;
    RECORD_FIELDS(success, gacha_remain_time, paid_gacha_count, sale_pay_gacha, reward)
};

struct GachaRewardItem {
    int mid = 0, machine_type = 0, capsule_grade = 0, tag = 0, reward_1 = 0, reward_1_num = 0;
    RECORD_FIELDS(mid, machine_type, capsule_grade, tag, reward_1, reward_1_num)
};

struct GachaList {
    std::vector<GachaRewardItem> result;
    RECORD_FIELDS(result)
};

// The messages are under `result` here and under `messageInfo` in `MessageResultObj`, though the
// row type is the same.
struct ItemMessage {
    bool success = false;
    std::vector<MessageInfo_Json> result;
    int id = 0;
    RECORD_FIELDS(success, result, id)
};

struct MessageResultObj {
    std::vector<MessageInfo_Json> messageInfo;
    RECORD_FIELDS(messageInfo)
};

struct WendraHappyStatus {
    WendraHappyInfo wendra_happiness;
    RECORD_FIELDS(wendra_happiness)
};

struct JsonOneClearStatus {
    bool available = false;
    int step = 0, oneClearReainTime = 0;
    RECORD_FIELDS(available, step, oneClearReainTime)
};

// The state is one level down, under `ev_oneclear_result`. When that object is missing,
// `available` stays false and `step` stays 0.
struct JsonOneClearResult {
    int code = 0;
    JsonOneClearStatus ev_oneclear_result;
    RECORD_FIELDS(code, ev_oneclear_result)
};

struct OneClearRewardInfo_Json {
    std::vector<OneClearStepReward_Json> oneClearRewardInfo;
    RECORD_FIELDS(oneClearRewardInfo)
};

struct MothersEventInfo_Json {
    std::string pack_flag;
    int pack_quit_remain_time = 0, pack_remain_time = 0;
    RECORD_FIELDS(pack_flag, pack_quit_remain_time, pack_remain_time)
};

// Repeats five members of `ResultObj` under the same keys. When this is read into a record that
// already holds data, a list that arrives replaces the old one whole, and a list that is missing
// leaves the old one in place.
struct TreasureCheckInfo {
    std::vector<tBoxGameInfo_Json> tboxGameRankList;
    std::vector<tBoxSubGameInfo_Json> subTboxGameList;
    std::vector<TreasureRewardsInfo> tboxRewardList;
    int tboxRemainTime = 0, tboxID = 0;
    RECORD_FIELDS(tboxGameRankList, subTboxGameList, tboxRewardList, tboxRemainTime, tboxID)
};

struct TreasureRewardInfo {
    int reward_type = 0;
    // Text, although `reward_type` is a number: a value sent as 5 and not as "5" leaves this
    // empty.
    std::string reward_value;
    RECORD_FIELDS(reward_type, reward_value)
};

struct TreasureResult_Json {
    std::vector<TreasureRewardInfo> rewardInfo;
    RECORD_FIELDS(rewardInfo)
};

// One row for a `days` value, with ten reward pairs under numbered keys. Since the reader goes by
// name, a pair can be absent from the reply and simply reads as 0 and 0.
struct RewardInfo {
    int days = 0;
    int reward_1 = 0, reward_1_num = 0, reward_2 = 0, reward_2_num = 0, reward_3 = 0, reward_3_num = 0;
    int reward_4 = 0, reward_4_num = 0, reward_5 = 0, reward_5_num = 0, reward_6 = 0, reward_6_num = 0;
    int reward_7 = 0, reward_7_num = 0, reward_8 = 0, reward_8_num = 0, reward_9 = 0, reward_9_num = 0;
    int reward_10 = 0, reward_10_num = 0;
    RECORD_FIELDS(days, reward_1, reward_1_num, reward_2, reward_2_num, reward_3, reward_3_num, reward_4, reward_4_num,
                  reward_5, reward_5_num, reward_6, reward_6_num, reward_7, reward_7_num, reward_8, reward_8_num,
                  reward_9, reward_9_num, reward_10, reward_10_num)
};

struct WelcomebackRewardInfo {
    std::vector<RewardInfo> rewardInfo;
    int days_num = 0, can_receive = 0, remain_time = 0;
    RECORD_FIELDS(rewardInfo, days_num, can_receive, remain_time)
};

namespace Network::contents {

struct Respnse_Welcomeback {
    int sid = 0;
    std::string name;
    int remain_time = 0, reward_1 = 0, reward_1_num = 0, reward_2 = 0, reward_2_num = 0;
    RECORD_FIELDS(sid, name, remain_time, reward_1, reward_1_num, reward_2, reward_2_num)
};

}  // namespace Network::contents

struct c_Iap {
    // Keys are matched with their case, so the capital letter matters: `payload` would be ignored.
    std::string Payload;
    RECORD_FIELDS(Payload)
};

struct CoinInfo {
    int cid = 0;
    std::string name;
    // Whole numbers: a price of 1.99 is cut to 1, not rounded to 2.
    int coin = 0, price = 0;
    std::string item_desc;
    int tag = 0, sale_rate = 0;
    RECORD_FIELDS(cid, name, coin, price, item_desc, tag, sale_rate)
};

struct Item {
    int iid = 0, item_type = 0;
    std::string name, item_desc;
    int unlock_level = 0;
    int bundle_1_cnt = 0, bundle_1_price = 0, bundle_1_saleRate = 0;
    int bundle_2_cnt = 0, bundle_2_price = 0, bundle_2_saleRate = 0;
    int bundle_3_cnt = 0, bundle_3_price = 0, bundle_3_saleRate = 0;
    // Read and printed like the other members; nothing in this record works it out from
    // `unlock_level`, so the two can disagree.
    bool isUnlocked = false;
    RECORD_FIELDS(iid, item_type, name, item_desc, unlock_level, bundle_1_cnt, bundle_1_price, bundle_1_saleRate,
                  bundle_2_cnt, bundle_2_price, bundle_2_saleRate, bundle_3_cnt, bundle_3_price, bundle_3_saleRate,
                  isUnlocked)
};

using Life = LifList_json;

}  // namespace frelbix
