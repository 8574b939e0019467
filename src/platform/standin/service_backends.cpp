#include "platform/standin/service_backends.h"

#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/folder_lock.h"
#include "platform/desktop/sqlite_preferences.h"
#include "platform/platform.h"
#include "platform/standin/level_store.h"
#include "platform/standin/local_editor_endpoint.h"
#include "platform/standin/local_endpoints.h"
#include "platform/standin/local_game_server.h"
#include "platform/standin/recorders.h"
#include "platform/standin/standin_ads.h"
#include "platform/standin/standin_store.h"
#include "platform/system_sheets.h"

namespace frelbix {
namespace {

std::filesystem::path DataFile(const Platform& platform, std::string_view name) {
    // Without a data folder the path stays empty; a bare name would point into the working
    // directory.
    return platform.dataFolder.empty() ? std::filesystem::path() : platform.dataFolder / name;
}

std::shared_ptr<Http> MakeHttp(Platform& platform) {
    const auto http = std::make_shared<LocalEndpoints>(platform.callbacks, MakeCurlHttp(platform.callbacks));
    http->Add(kLocalGameServerUrl, AnswerAsGameServer);
    // The endpoint keeps its own pointer to the resources, so they must be set before this runs.
    http->Add(kLocalEditorUrl, MakeLocalEditorEndpoint(DataFile(platform, kLevelStoreFile), platform.resources));
    return http;
}

}  // namespace

void LockDataFolder(Platform& platform) {
    // A lock taken earlier is kept, so a program may call this itself before
    // AttachServiceBackends.
    if (platform.dataFolderLock || platform.dataFolder.empty()) return;
    const bool isEditor = !platform.settings.Text("editor.kind").empty();
    platform.dataFolderLock =
        std::make_shared<FolderLock>(platform.dataFolder, isEditor ? FolderLock::Use::Shared : FolderLock::Use::Alone);
}

void AttachServiceBackends(Platform& platform, bool headless) {
    LockDataFolder(platform);
    // No lock at all means no data folder, so there is nothing to protect and writing counts as
    // allowed.
    const bool isLocked = !platform.dataFolderLock || platform.dataFolderLock->IsHeld();
    platform.preferences = std::make_shared<SqlitePreferences>(
        DataFile(platform, "preferences.db"),
        isLocked ? SqlitePreferences::Writing::Allowed : SqlitePreferences::Writing::Refused);
    platform.device = std::make_shared<DesktopDevice>(platform, headless);
    platform.http = MakeHttp(platform);
    // The ads put their sheets and banner here, so it must exist before the first of them is
    // loaded or shown.
    platform.systemSheets = std::make_shared<SystemSheets>();
    platform.store = std::make_shared<StandInStore>(platform);
    platform.ads = std::make_shared<StandInAds>(platform);
    platform.notifications = std::make_shared<RecordedNotifications>();
    platform.attribution = std::make_shared<RecordedAttribution>();
}

}  // namespace frelbix
