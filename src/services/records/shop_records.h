// What is for sale, and the advertisements that pay.
#pragma once

#include "services/records/record.h"

namespace frelbix {

// A bundle is three numbered fields, not a row of its own, so code that goes over the bundles has
// to name each one. The rate of the first is spelled bundle_1_saleRate and the others
// bundle_2_sale_rate and bundle_3_sale_rate, so changing the digit alone does not lead from one
// name to the next.
struct ItemList_Json {
    int iid = 0, item_type = 0;
    std::string name, item_desc;
    int unlock_level = 0;
    int bundle_1_cnt = 0, bundle_1_price = 0, bundle_1_saleRate = 0;
    int bundle_2_cnt = 0, bundle_2_price = 0, bundle_2_sale_rate = 0;
    int bundle_3_cnt = 0, bundle_3_price = 0, bundle_3_sale_rate = 0;
    int time_limit = 0;
    // A field stands twice in a record, as a member and in this list; a new one has to be added to
    // both.
    RECORD_FIELDS(iid, item_type, name, item_desc, unlock_level, bundle_1_cnt, bundle_1_price, bundle_1_saleRate,
                  bundle_2_cnt, bundle_2_price, bundle_2_sale_rate, bundle_3_cnt, bundle_3_price, bundle_3_sale_rate,
                  time_limit)
};

struct CoinList_Json {
    int cid = 0;
    std::string name;
    int coin = 0, price = 0, tag = 0, sale_rate = 0, life_time = 0;
    RECORD_FIELDS(cid, name, coin, price, tag, sale_rate, life_time)
};

// Shares cid, name, coin, price and tag with CoinList_Json but is a type of its own, with ori_coin
// and sale_text in place of sale_rate and life_time. Going from one to the other takes a copy
// field by field.
struct CoinSaleList_Json {
    int cid = 0;
    std::string name;
    int coin = 0, ori_coin = 0, price = 0, tag = 0;
    std::string sale_text;
    RECORD_FIELDS(cid, name, coin, ori_coin, price, tag, sale_text)
};

struct CoinSaleInfo_Json {
    // content_value is text like its neighbours and has to be parsed before it can be reckoned
    // with.
    std::string subject_text, cont_imgsrc, content_text, content_value, btn_text;
    int remain_time = 0;
    RECORD_FIELDS(subject_text, cont_imgsrc, content_text, content_value, btn_text, remain_time)
};

struct LifList_json {
    int iid = 0, life_cnt = 0, price = 0;
    RECORD_FIELDS(iid, life_cnt, price)
};

struct PackageList_Json {
    int pid = 0, package_type = 0;
    std::string name;
    int coin = 0, price = 0, unlock_level = 0, reg_since_ago = 0, unlimit_life_time = 0;
    // The contents are eight fixed pairs of id and count. Both halves start at 0, so a pair that
    // was never filled reads 0 and 0.
    int bundle_1_id = 0, bundle_1_cnt = 0, bundle_2_id = 0, bundle_2_cnt = 0, bundle_3_id = 0, bundle_3_cnt = 0;
    int bundle_4_id = 0, bundle_4_cnt = 0, bundle_5_id = 0, bundle_5_cnt = 0, bundle_6_id = 0, bundle_6_cnt = 0;
    int bundle_7_id = 0, bundle_7_cnt = 0, bundle_8_id = 0, bundle_8_cnt = 0;
    int discountrate_tag = 0;
    std::string target_group_name;
    RECORD_FIELDS(pid, package_type, name, coin, price, unlock_level, reg_since_ago, unlimit_life_time, bundle_1_id,
                  bundle_1_cnt, bundle_2_id, bundle_2_cnt, bundle_3_id, bundle_3_cnt, bundle_4_id, bundle_4_cnt,
                  bundle_5_id, bundle_5_cnt, bundle_6_id, bundle_6_cnt, bundle_7_id, bundle_7_cnt, bundle_8_id,
                  bundle_8_cnt, discountrate_tag, target_group_name)
};

// Holds its rows by value, so a copy of the whole copies each coin offer and package along with
// its texts.
struct ShopList {
    std::vector<CoinList_Json> shopCoinList;
    std::vector<PackageList_Json> shopPackageList;
    RECORD_FIELDS(shopCoinList, shopPackageList)
};

struct ADList_Json {
    int aid = 0, ad_type = 0, ad_activation = 0, unlock_level = 0, cooltime = 0;
    int reg_since_ago = 0, reg_since_after = 0, view_limit = 0, play_count = 0;
    std::string exclude_country;
    RECORD_FIELDS(aid, ad_type, ad_activation, unlock_level, cooltime, reg_since_ago, reg_since_after, view_limit,
                  play_count, exclude_country)
};

struct AdReward_Json {
    int rid = 0;
    std::string name;
    int cnt = 0, rate = 0;
    RECORD_FIELDS(rid, name, cnt, rate)
};

}  // namespace frelbix
