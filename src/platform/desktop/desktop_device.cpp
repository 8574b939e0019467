/*
 * Answers for the computer from the system, the settings and the preferences. The constructor
 * gathers the facts that are kept, and Facts adds the screen's to a copy of them on each call.
 * Both ways of opening a page end in OpenWebPage, which refuses whatever does not begin as a web
 * address. A headless device asks SDL for no display and opens no browser.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/uuid.h"

namespace frelbix {
namespace {

constexpr char kDefaultCulture[] = "en-US";

// "pt_BR.UTF-8" gives "pt-BR".
std::string SystemCulture() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (!value || !*value) continue;
        std::string culture = value;
        // LANGUAGE may list several languages, of which the first is taken: "de_AT:de" gives
        // "de-AT".
        culture = culture.substr(0, culture.find_first_of(".@:"));
        std::ranges::replace(culture, '_', '-');
        // "C.UTF-8" has been cut to "C" by now, so it gives "en-US" too.
        return culture == "C" || culture == "POSIX" ? kDefaultCulture : culture;
    }
    return kDefaultCulture;
}

std::string KeptId(Preferences& preferences, std::string_view key) {
    // An empty id counts as missing; once one is stored, later calls give the same.
    if (preferences.GetString(key).empty()) preferences.SetString(key, NewUuid());
    return preferences.GetString(key);
}

}  // namespace

DesktopDevice::DesktopDevice(Platform& platform, bool headless) : platform(platform), headless(headless) {
    // Zeroed, so that the names are empty strings if uname fails.
    utsname system{};
    uname(&system);
    const std::string culture = platform.settings.Text("device.language", headless ? kDefaultCulture : SystemCulture());
    // "pt-BR" gives the language "pt"; a culture from the settings may have an underscore instead.
    fixedFacts = {
        .language = culture.substr(0, culture.find_first_of("-_")),
        .culture = culture,
        .uniqueId = KeptId(*platform.preferences, "DEVICE_ID"),
        .appVersion = FRELBIX_VERSION,
        .operatingSystem = fmt::format("{} {} / {}", system.sysname, system.release, system.machine),
        .osRelease = system.release,
        .model = system.machine,
        .manufacturer = "PC",
    };
}

DeviceFacts DesktopDevice::Facts() const {
    DeviceFacts facts = fixedFacts;
    SDL_DisplayMode mode;
    // Checked on each call, as video may start after this device is made.
    if (!headless && SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        facts.screenWidth = mode.w;
        facts.screenHeight = mode.h;
        SDL_GetDisplayDPI(0, &facts.dpi, nullptr, nullptr);
    }
    return facts;
}

// The stand-in services need no network, and a real server that cannot be reached simply fails its requests.
bool DesktopDevice::IsNetworkReachable() const {
    return !platform.settings.Flag("device.offline");
}

void DesktopDevice::RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) {
    const AdvertisingId id{.id = KeptId(*platform.preferences, "ADVERTISING_ID")};
    // The answer is posted with its own copy of the id, which outlives this call.
    platform.callbacks.Post(std::bind_front(std::move(answer), id));
}

void DesktopDevice::OpenWebPage(const std::string& url) {
    // The address may come from the server, and the desktop would as gladly open a file or start a program.
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        Log::Warning("[Device] \"{}\" is not a web page, so it is not opened.", url);
        return;
    }
    Log::Info("[Device] Opening {}", url);
    if (!headless && SDL_OpenURL(url.c_str()) != 0) Log::Warning("[Device] No browser opened: {}", SDL_GetError());
}

void DesktopDevice::OpenStorePage() {
    const std::string url = platform.settings.Text("store.page_url");
    if (url.empty()) {
        Log::Info("[Device] There is no store page to open; \"store.page_url\" sets one.");
    } else {
        OpenWebPage(url);
    }
}

}  // namespace frelbix
