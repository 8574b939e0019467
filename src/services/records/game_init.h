// The game-init document: a JSON array of `Items`, of which only the first is read.
#pragma once

#include "services/records/event_records.h"
#include "services/records/level_records.h"
#include "services/records/shop_records.h"
#include "services/records/tutorial_records.h"
#include "services/records/user_records.h"

namespace frelbix {

// Being `inline`, this is one shared array for all the source files that include the header.
inline constexpr char kGameInitResource[] = "InitData/HexaGameInit_first.json";

// The body of one `Items` entry. Each member is read on its own, so a section that is missing or
// has the wrong type keeps its default while the rest still load. An empty list can therefore mean
// either an absent key or an empty array.
struct ResultObj {
    std::string appevent_daily_status;
    std::string user_group;
    UserInfo_Jons userInfo;
    std::vector<MyItem_Json> myItemList;
    std::vector<ItemList_Json> itemList;
    std::vector<CoinList_Json> coinList;
    std::vector<LifList_json> lifeList;
    // Friends use the same record as `userInfo`, so a field added to that type is read and printed
    // in both places.
    std::vector<UserInfo_Jons> friendsList;
    std::vector<MessageInfo_Json> messageInfo;
    // `OptionInfo_List` is an alias of `GameOptionInfo_List`, so this list and the next differ by
    // key alone and the compiler will not notice if they are swapped.
    std::vector<OptionInfo_List> optionList;
    std::vector<GameOptionInfo_List> gameOptionList;
    std::vector<HintInfo_Json> hintorderList;
    std::vector<TutorialInfo_Json> tutorialList;
    std::vector<ToolTipInfo_Json> tooltipList;
    std::vector<GameInfo_Json> gameRankList;
    // Rows refer to their level by `gid`, with `order` starting at 2. A level with `gid` 7 and two
    // sub-levels has two rows here, both with `gid` 7, with orders 2 and 3.
    std::vector<SubGameInfo_Json> subGameList;
    std::vector<QuestInfo_Json> questProcessList;
    QuestBasicInfo_Json questBasicInfo;
    QuestExtraInfo_Json questExtraInfo;
    std::vector<LeagueRewardInfo_Json> leagueRewardInfo;
    std::vector<LeagueHonorInfo_Json> leagueHonorPointInfo;
    std::vector<LeagueResultInfo_Json> leagueResultInfo;
    LeaguInfo_Json leagueInfo;
    std::vector<PackageList_Json> packageList;
    // Shares its row type with `packageList` and `ev_optimove_expose_list`; the key is what tells
    // the three apart.
    std::vector<PackageList_Json> ev_labor_expose_list;
    OneClearInfo_Json oneClearInfo;
    std::vector<OneClearStepReward_Json> oneClearRewardInfo;
    std::vector<NoticeInfo_Json> notice;
    std::vector<ADList_Json> ADList;
    std::vector<AdReward_Json> ADRewardList;
    std::vector<PopupList_Json> popupList;
    std::vector<CoinSaleList_Json> coinSaleList;
    CoinSaleInfo_Json coinSaleInfo;
    std::vector<tBoxGameInfo_Json> tboxGameRankList;
    // The row type is an alias of the one in `subGameList`, so the treasure sub-levels have the
    // same keys as the ordinary ones.
    std::vector<tBoxSubGameInfo_Json> subTboxGameList;
    std::vector<TreasureRewardsInfo> tboxRewardList;
    WendraHappyInfo wendra_happiness;
    std::vector<ToyListInfo> toyList;
    std::vector<TutorialFlag> logTutorial;
    ShopList shopInfo;
    int tboxRemainTime = 0;
    int ad_life_available_cnt = 0;
    int ad_game_fail_available_cnt = 0;
    int ad_coin_available_cnt = 0;
    int ad_game_play_available_cnt = 0;
    int ad_game_quit_available_cnt = 0;
    int ad_honor_double_available_cnt = 0;
    int tboxID = 0;
    int ad_game_fail_tbox_available_cnt = 0;
    int receiveHWShareReward = 0;
    std::vector<PackageList_Json> ev_optimove_expose_list;
    // The keys are cut from the text of this list and matched to the members by position. Each
    // entry must therefore be a bare member name, and moving one changes the printed order.
    RECORD_FIELDS(appevent_daily_status, user_group, userInfo, myItemList, itemList, coinList, lifeList, friendsList,
                  messageInfo, optionList, gameOptionList, hintorderList, tutorialList, tooltipList, gameRankList,
                  subGameList, questProcessList, questBasicInfo, questExtraInfo, leagueRewardInfo, leagueHonorPointInfo,
                  leagueResultInfo, leagueInfo, packageList, ev_labor_expose_list, oneClearInfo, oneClearRewardInfo,
                  notice, ADList, ADRewardList, popupList, coinSaleList, coinSaleInfo, tboxGameRankList,
                  subTboxGameList, tboxRewardList, wendra_happiness, toyList, logTutorial, shopInfo, tboxRemainTime,
                  ad_life_available_cnt, ad_game_fail_available_cnt, ad_coin_available_cnt, ad_game_play_available_cnt,
                  ad_game_quit_available_cnt, ad_honor_double_available_cnt, tboxID, ad_game_fail_tbox_available_cnt,
                  receiveHWShareReward, ev_optimove_expose_list)
};

// `success` is set by a JSON boolean alone; a 1 leaves it false. If `result` is missing, its
// members all keep their defaults, so the body by itself does not show whether anything was read.
struct Items {
    bool success = false;
    ResultObj result;
    RECORD_FIELDS(success, result)
};

}  // namespace frelbix
