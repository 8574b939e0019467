// The client of the game server, and the holder of the game-init data. It logs in on its first frame and reports
// levels and purchases; nothing in the game ever waits for an answer.
#pragma once

#include <future>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/event_signal.h"
#include "services/records/game_init.h"

namespace frelbix {

class NetworkManager : public Singleton<NetworkManager> {
public:
    // Filled from the game-init document. Level n is entry n - 1.
    std::vector<GameInfo_Json> levelInfoList;
    std::vector<TutorialInfo_Json> tutorialList;
    std::vector<Items> data2;  // the whole document

    // These hold only what a scene gives them, so any of them may be empty.
    std::vector<SubGameInfo_Json> subLevelInfo;
    std::optional<UserInfo_Jons> userInfo = UserInfo_Jons{};
    std::vector<ItemList_Json> itemList;
    std::vector<GameOptionInfo_List> gameOptionList;
    std::vector<HintInfo_Json> hintInfoList;
    std::vector<QuestInfo_Json> questInfoList;
    std::vector<tBoxGameInfo_Json> tBoxlevelInfoList;
    std::vector<tBoxSubGameInfo_Json> tBoxsubLevelInfo;
    std::optional<CoinSaleInfo_Json> coinSaleInfo = CoinSaleInfo_Json{};
    std::optional<WendraHappyInfo> wendraHppyInfo = WendraHappyInfo{};
    int pay_count = 0;
    bool isNetWorking = false;  // while set, the Escape key is ignored

    // What the server has answered so far.
    bool InitialVersionCheckSuccessed = false;
    bool checkAuthFinished = false;
    bool downloadGameInitCompleted = false;
    std::optional<ForceUpdate> forceUpdate;
    std::map<std::string, std::string> OptionList;
    Signal<> authFinishNotification;

    std::string AdvertisingID;
    bool isDevVersion = false;  // chooses the development endpoint

    // The value of the first row of `gameOptionList` with that id.
    std::optional<std::string> GameOption(std::string_view optionId) const;

    // Takes the levels and the tutorial from the text of the game-init document.
    void GetGameInitDatas(std::string_view text);
    // Reads and parses the shipped game-init document on a thread of its own, for the next `GetShippedGameInit`: the
    // lobby takes it as it starts, and its 5 to 6 ms would hold up the lobby's first picture, where the boot screen's
    // wait has time to spare.
    void ReadShippedGameInitAhead();
    // Takes the levels and the tutorial from the shipped game-init document, read ahead or else now; false if it is
    // missing.
    bool GetShippedGameInit();
    // The opposite: the fields as a game-init document. It is stored nowhere.
    std::string SaveTextFileFromJsonData() const;
    // "3,5,,8" gives 3, 5 and 8.
    static std::vector<int> PartItemUseNoLevel(std::string_view text);

    // Sends the login pair: a version check and an authentication in one batch.
    void SendVersionCheck();
    void SendGameStart(int gid);
    void GameResult(bool isSuccess, int score, int level);
    void BuyCoin(int packIndex);
    void BuyPackage();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void CheckVersionIsValid(const nlohmann::ordered_json& items);
    void LogInAgain();
    void TakeGameInit(std::vector<Items> document);

    std::string serverURL;
    int loginResends = 0;
    std::future<std::optional<std::vector<Items>>> shippedGameInit;  // while it is read ahead
};

}  // namespace frelbix
