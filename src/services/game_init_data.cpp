/*
 * Turns the game-init document, a JSON array of items, into the lists that NetworkManager holds,
 * and prints the held lists back in the same shape. The text comes from the caller or from a
 * resource shipped with the game, which a background task can read ahead. Both routes meet in
 * TakeGameInit, which replaces the document and its level and tutorial lists together, or leaves
 * all three alone when the document is empty.
 */
#include <algorithm>

#include "core/text_parse.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/resources.h"
#include "services/network_manager.h"
#include "services/records/record_json.h"

namespace frelbix {

namespace {

// Touches nothing but its text, so that it may run on any thread.
std::vector<Items> ReadGameInit(std::string_view text) {
    return ReadRecord<std::vector<Items>>(ParseJson(text));
}

std::optional<std::vector<Items>> ReadShippedGameInit(const Resources& resources) {
    const std::optional<std::string> text = resources.Read(kGameInitResource);
    if (!text) return std::nullopt;
    return ReadGameInit(*text);
}

}  // namespace

void NetworkManager::GetGameInitDatas(std::string_view text) {
    TakeGameInit(ReadGameInit(text));
}

void NetworkManager::ReadShippedGameInitAhead() {
    // A valid future is a read that nobody has collected yet. Assigning over it would block until
    // its task had ended.
    if (shippedGameInit.valid()) return;
    // ThePlatform() is called here, on the calling thread; the task uses only the handle it
    // captured.
    shippedGameInit = std::async(std::launch::async,
                                 [resources = ThePlatform().resources] { return ReadShippedGameInit(*resources); });
}

bool NetworkManager::GetShippedGameInit() {
    // get() waits for a read that is still running and leaves the future invalid, so a later call
    // reads the resource again, on its own thread.
    std::optional<std::vector<Items>> document =
        shippedGameInit.valid() ? shippedGameInit.get() : ReadShippedGameInit(*ThePlatform().resources);
    if (document) TakeGameInit(std::move(*document));
    // True says that the resource was read; TakeGameInit may still have turned its document down.
    return document.has_value();
}

void NetworkManager::TakeGameInit(std::vector<Items> document) {
    if (document.empty()) {
        Log::Error("[Network] The game-init document is not a JSON array with at least one item.");
        return;
    }
    // The lists below have to come from data2, because the move has emptied `document`. Only the
    // first item is used, and the check above guarantees that there is one.
    data2 = std::move(document);
    levelInfoList = data2.front().result.gameRankList;
    tutorialList = data2.front().result.tutorialList;
}

std::string NetworkManager::SaveTextFileFromJsonData() const {
    // Without user info a default record stands in, so the printed document still has a user and
    // an item list.
    const UserInfo_Jons user = userInfo.value_or(UserInfo_Jons{});
    const ResultObj result{
        .userInfo = user,
        .myItemList = user.myItemList,
        .itemList = itemList,
        .gameOptionList = gameOptionList,
        .hintorderList = hintInfoList,
        .tutorialList = tutorialList,
        .gameRankList = levelInfoList,
        .subGameList = subLevelInfo,
        .questProcessList = questInfoList,
        .tboxGameRankList = tBoxlevelInfoList,
        .subTboxGameList = tBoxsubLevelInfo,
        .wendra_happiness = wendraHppyInfo.value_or(WendraHappyInfo{}),
    };
    // Wrapped in an array of one item, the shape that ReadGameInit takes.
    return PrintJson(std::vector{Items{.success = true, .result = result}});
}

std::optional<std::string> NetworkManager::GameOption(std::string_view optionId) const {
    const auto row = std::ranges::find(gameOptionList, optionId, &GameOptionInfo_List::option_id);
    // No row gives nullopt, which differs from a row whose value is empty. With duplicate ids the
    // first row wins.
    return row == gameOptionList.end() ? std::nullopt : std::optional(row->option_value);
}

std::vector<int> NetworkManager::PartItemUseNoLevel(std::string_view text) {
    std::vector<int> levels;
    // A bad piece costs only itself: "3,x,7" gives 3 and 7, and a warning about x.
    for (const std::string_view piece : SplitNonEmpty(text, ',')) {
        if (const std::optional<int> level = TryParseInt(piece)) {
            levels.push_back(*level);
        } else {
            Log::Warning("[Network] \"{}\" is not a level number.", piece);
        }
    }
    return levels;
}

}  // namespace frelbix
