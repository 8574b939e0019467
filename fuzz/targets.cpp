/*
 * Ties each target's name to its seeds and to the function that feeds it one input. FaultOf runs
 * that function on the shared rig and turns an exception, whether it got out or was caught by the
 * engine, into the fault's text. The feeders return nothing: input that is merely refused passes
 * quietly, and a fault has to be thrown.
 */
#include "fuzz/targets.h"

#include "core/game_global_data.h"
#include "core/popup_define.h"
#include "core/scene_names.h"
#include "drive/screen_state.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "fuzz/play.h"
#include "fuzz/rig.h"
#include "fuzz/seeds.h"
#include "platform/standin/local_editor_endpoint.h"
#include "services/language_pack.h"
#include "services/locale_manager.h"
#include "services/network_manager.h"
#include "services/records/record_json.h"
#include "services/server_proxy.h"
#include "services/typed_requests.h"

namespace frelbix::Fuzz {
namespace {

void FeedLevel(Rig& rig, std::string_view input) {
    const Json row = ParseJson(input);
    if (!row.is_object()) return;
    Driver& driver = rig.TheDriver();
    // After the boot, which has its own seed, and before the level starts, so that its setup draws
    // from the input's chance too.
    SeedChanceWith(input);
    driver.StartLevel(row);
    PlayAFewMoves(rig);
}

void FeedGameInit(Rig& rig, std::string_view input) {
    Driver& driver = rig.TheDriver();
    SeedChanceWith(input);
    rig.ShipGameInit(std::string(input));
    // Emptied, so that levels from an earlier input cannot pass the check below when this document
    // brings none.
    NetworkManager::Instance()->levelInfoList.clear();
    NetworkManager::Instance()->tutorialList.clear();
    driver.TheRuntime().LoadSceneNow(kLobbyScene);
    rig.Settle();
    if (NetworkManager::Instance()->levelInfoList.empty()) return;
    driver.StartLevel(1);
    PlayAFewMoves(rig);
}

// The lobby's own texts follow the pack. The others are shown in a box that is too small for most of them.
void FeedLanguagePack(Rig& rig, std::string_view input) {
    Driver& driver = rig.TheDriver();
    LocaleManager::Instance()->ParsingLocaleJson(input);
    const Ref<Node> box = Node::Create("Box");
    box->size = {200, 80};
    for (const LanguageRow& row : ParseLanguagePack(input).value_or(std::vector<LanguageRow>())) {
        // The second argument is itself a placeholder, so text that was filled in can look like
        // text still to fill.
        box->Add<Text>(LocaleManager::Instance()->GetStr(row.key, {"7", "{0}"}));
    }
    driver.TheRuntime().BuildDrawList();
    box->Destroy();
    driver.Frames();
}

template <class Command>
void ReadAs(std::string_view reply) {
    typename Command::Response response;
    // An input that does not read as this response is no fault; the handler is skipped.
    if (Typed::FromJson(reply, response) == Typed::NETWORK_ERROR_CODE::SUCCESS) Command::ResponeHandler(response);
}

void FeedServerReply(Rig& rig, std::string_view input) {
    Driver& driver = rig.TheDriver();
    rig.AnswerWith(input);
    NetworkManager& network = *NetworkManager::Instance();
    network.SendVersionCheck();
    // The rig's server posts its answers, so the login's comes with these frames and not from the
    // call above.
    driver.Frames();
    // These carry whatever id the login has just been given.
    network.SendGameStart(1);
    network.GameResult(true, 100, 1);
    driver.Frames();

    // The same input is read as these response types directly, whichever of them the requests
    // above have used.
    ReadAs<Typed::check_version>(input);
    ReadAs<Typed::check_auth>(input);
    ReadAs<Typed::check_game_options>(input);
    ReadAs<Typed::game_level_rank>(input);
    ReadAs<Typed::check_version_auth_option>(input);
}

// An array stands for several requests, one after the other, to a store that starts with a single level.
void FeedEditorRequest(Rig& rig, std::string_view input) {
    rig.ShipGameInit(R"([{"result": {"gameRankList": [{"moves": 20}]}}])");
    const LocalEndpoints::Endpoint endpoint = MakeLocalEditorEndpoint({}, rig.TheResources());
    const auto send = [&](std::string command) {
        const HttpResponse reply = endpoint(CommandRequest(kLocalEditorUrl, std::move(command)));
        // A bad command may be refused with 400, but even then the body has to be a JSON object.
        // Broken text parses to a discarded value, which is none.
        const bool isSound = (reply.status == 200 || reply.status == 400) && ParseJson(reply.body).is_object();
        if (!isSound) throw std::runtime_error(fmt::format("the endpoint answered {}: {}", reply.status, reply.body));
    };
    const Json commands = ParseJson(input);
    // Broken JSON is no array either, so it reaches the endpoint byte for byte.
    if (!commands.is_array()) return send(std::string(input));
    for (const Json& command : commands) send(PrintJson(command));
}

// One of the editors gets the input as the answer to everything, and then saves and plays what it made of it.
void FeedEditorReply(Rig& rig, std::string_view input) {
    constexpr const char* kEditors[] = {"level", "palette", "level", "prototype"};
    Driver& driver = rig.TheDriver();
    SeedChanceWith(input);
    rig.AnswerWith(input);
    GameGlobalData = {};
    POPUP_DEFINE = {};
    // The length picks the editor, so a replay gets the same one: 1001 bytes give 1001 % 4 = 1,
    // the palette. The level editor stands twice and gets half of the lengths.
    ThePlatform().settings.Set("editor.kind", kEditors[input.size() % std::size(kEditors)]);
    driver.TheRuntime().LoadSceneNow(kEditorScene);
    rig.Settle();
    for (const char* button : {"load", "save", "test_play"}) {
        if (!FindWidget(button)) continue;
        driver.Click(button);
        rig.Settle();
    }
}

constexpr Target kTargets[] = {
    {"level", LevelSeeds, FeedLevel},
    {"game-init", GameInitSeeds, FeedGameInit},
    {"language-pack", LanguagePackSeeds, FeedLanguagePack},
    {"server-reply", ServerReplySeeds, FeedServerReply},
    {"editor-request", EditorRequestSeeds, FeedEditorRequest},
    {"editor-reply", EditorReplySeeds, FeedEditorReply},
};

}  // namespace

std::optional<std::string> Target::FaultOf(Rig& rig, std::string_view input) const {
    std::optional<std::string> fault;
    const auto attempt = [&](const Callback& step) {
        try {
            step();
        } catch (const std::exception& error) {
            fault = error.what();
        }
    };
    attempt([&] { feed(rig, input); });
    // Last, because an exception is the cause of whatever else went wrong.
    attempt([&] { rig.ThrowIfAnyWasCaught(); });
    // The next input that needs the game then boots a new one, instead of going on in the state
    // that the fault has left.
    if (fault) rig.Quit();
    return fault;
}

std::span<const Target> AllTargets() {
    return kTargets;
}

// The reference points into a static table, so callers may keep it for the whole run. An unknown
// name throws.
const Target& TargetNamed(std::string_view name) {
    const Target* found = std::ranges::find(kTargets, name, &Target::name);
    if (found == std::end(kTargets)) throw std::invalid_argument(fmt::format("there is no target \"{}\"", name));
    return *found;
}

}  // namespace frelbix::Fuzz
