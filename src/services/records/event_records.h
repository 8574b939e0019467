// Quests, leagues and the other events that run beside the levels.
#pragma once

#include "services/records/record.h"

namespace frelbix {

struct QuestInfo_Json {
    // The id is text, and the reader takes nothing but a JSON string for it. A reply that sends
    // the id as a number leaves it empty.
    std::string qid, q_name, q_script;
    int q_order = 0, q_type = 0, q_goal = 0, q_goal_num = 0, process_value = 0;
    int q_limit_level_s = 0, q_limit_level_e = 0, q_activation = 0, q_reward_1 = 0, q_reward_1_num = 0;
    // A number, not a flag type: JSON `true` is no number to the reader and would leave this at 0.
    int q_cancelable = 0;
    // A member that is left out of this list still compiles, but it is neither read nor printed.
    RECORD_FIELDS(qid, q_name, q_script, q_order, q_type, q_goal, q_goal_num, process_value, q_limit_level_s,
                  q_limit_level_e, q_activation, q_reward_1, q_reward_1_num, q_cancelable)
};

struct QuestBasicInfo_Json {
    // A float keeps a fraction such as 1.5, which an `int` field would cut to 1.
    float newQuestRemainTime = 0;
    int quest_status_code = 0;
    std::string quest_status_message;
    int ad_available_cnt = 0;
    std::string no_more_quest;
    int quest_cancel_able_cnt = 0;
    RECORD_FIELDS(newQuestRemainTime, quest_status_code, quest_status_message, ad_available_cnt, no_more_quest,
                  quest_cancel_able_cnt)
};

struct QuestExtraInfo_Json {
    int extraGoalNum = 0, extraGoalProcess = 0;
    RECORD_FIELDS(extraGoalNum, extraGoalProcess)
};

struct LeaguInfo_Json {
    int join_league = 0;
    RECORD_FIELDS(join_league)
};

struct LeagueHonorInfo_Json {
    int clear_type = 0, honor_point = 0;
    RECORD_FIELDS(clear_type, honor_point)
};

struct LeagueResultInfo_Json {
    int league_type = 0, rank_s = 0, rank_e = 0, league_result = 0;
    RECORD_FIELDS(league_type, rank_s, rank_e, league_result)
};

// Each reward is a pair of plain fields with a key apiece, so a further pair must be added both as
// members and in the field list.
struct LeagueRewardInfo_Json {
    int league_type = 0, rank = 0, reward_1 = 0, reward_1_num = 0, reward_2 = 0, reward_2_num = 0;
    RECORD_FIELDS(league_type, rank, reward_1, reward_1_num, reward_2, reward_2_num)
};

// The mascot's missions.
struct WendraHappyInfo {
    int status = 0, mission_1 = 0, mission_2 = 0, mission_3 = 0, mission_4 = 0, mission_5 = 0;
    int remain_time = 0, happyID = 0, reward_get = 0;
    RECORD_FIELDS(status, mission_1, mission_2, mission_3, mission_4, mission_5, remain_time, happyID, reward_get)
};

// A key that is missing leaves 0 or empty text, so a notice without a third reward reads the same
// as one that sends `reward_3` as 0.
struct NoticeInfo_Json {
    int nid = 0, is_activate = 0, is_force = 0;
    int reward_1 = 0, reward_1_num = 0, reward_2 = 0, reward_2_num = 0, reward_3 = 0, reward_3_num = 0;
    int remain_time = 0;
    std::string top_title, desc_title, desc, desc_img_src;
    RECORD_FIELDS(nid, is_activate, is_force, reward_1, reward_1_num, reward_2, reward_2_num, reward_3, reward_3_num,
                  remain_time, top_title, desc_title, desc, desc_img_src)
};

struct OneClearInfo_Json {
    // `oneClearReainTime` is the JSON key exactly as spelled. Renaming the member changes the key,
    // and the value would then be silently skipped.
    int oneClearStep = 0, oneClearReainTime = 0;
    RECORD_FIELDS(oneClearStep, oneClearReainTime)
};

// The ids and the values arrive as two texts, and this record keeps them as they came, without
// splitting or pairing them.
struct OneClearStepReward_Json {
    int step = 0;
    std::string reward_ids, reward_values;
    RECORD_FIELDS(step, reward_ids, reward_values)
};

struct PopupList_Json {
    // `name` is a number here, unlike the text names in other records, so a JSON string in its
    // place leaves 0.
    int pid = 0, kind = 0, name = 0, order = 0, unlock_level_s = 0, unlock_level_e = 0, activation = 0;
    int day_view_count = 0;
    RECORD_FIELDS(pid, kind, name, order, unlock_level_s, unlock_level_e, activation, day_view_count)
};

struct ToyListInfo {
    int tid = 0, t_drop_rate = 0;
    RECORD_FIELDS(tid, t_drop_rate)
};

// `gid` is followed by five reward pairs under separate keys, not by an array, so code that walks
// them has to name each pair.
struct TreasureRewardsInfo {
    int gid = 0;
    int reward_1 = 0, reward_1_num = 0, reward_2 = 0, reward_2_num = 0, reward_3 = 0, reward_3_num = 0;
    int reward_4 = 0, reward_4_num = 0, reward_5 = 0, reward_5_num = 0;
    RECORD_FIELDS(gid, reward_1, reward_1_num, reward_2, reward_2_num, reward_3, reward_3_num, reward_4, reward_4_num,
                  reward_5, reward_5_num)
};

}  // namespace frelbix
