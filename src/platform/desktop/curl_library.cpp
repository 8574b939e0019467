#include "platform/desktop/curl_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace frelbix {
namespace {

// The library's name for its binary interface, which has stood since 2006.
constexpr char kLibraryFile[] = "libcurl.so.4";

struct Loaded {
    std::optional<CurlLibrary> library;
    std::string error;
};

// Each function under its name in the library.
constexpr std::tuple kFunctions{
    std::pair{"curl_easy_init", &CurlLibrary::easy_init},
    std::pair{"curl_easy_cleanup", &CurlLibrary::easy_cleanup},
    std::pair{"curl_easy_setopt", &CurlLibrary::easy_setopt},
    std::pair{"curl_easy_getinfo", &CurlLibrary::easy_getinfo},
    std::pair{"curl_easy_strerror", &CurlLibrary::easy_strerror},
    std::pair{"curl_slist_append", &CurlLibrary::slist_append},
    std::pair{"curl_slist_free_all", &CurlLibrary::slist_free_all},
    std::pair{"curl_mime_init", &CurlLibrary::mime_init},
    std::pair{"curl_mime_addpart", &CurlLibrary::mime_addpart},
    std::pair{"curl_mime_name", &CurlLibrary::mime_name},
    std::pair{"curl_mime_data", &CurlLibrary::mime_data},
    std::pair{"curl_mime_free", &CurlLibrary::mime_free},
    std::pair{"curl_multi_init", &CurlLibrary::multi_init},
    std::pair{"curl_multi_cleanup", &CurlLibrary::multi_cleanup},
    std::pair{"curl_multi_add_handle", &CurlLibrary::multi_add_handle},
    std::pair{"curl_multi_remove_handle", &CurlLibrary::multi_remove_handle},
    std::pair{"curl_multi_perform", &CurlLibrary::multi_perform},
    std::pair{"curl_multi_poll", &CurlLibrary::multi_poll},
    std::pair{"curl_multi_info_read", &CurlLibrary::multi_info_read},
};

Loaded Load() {
    // Never closed: transfers and the multi handle may outlive whoever asked first.
    void* const handle = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return {.error = dlerror()};
    CurlLibrary curl{};
    std::string missing;
    const auto find = [&](const auto& entry) {
        auto& function = curl.*entry.second;
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, entry.first));
        if (!function && missing.empty()) missing = entry.first;
    };
    std::apply([&](const auto&... entry) { (find(entry), ...); }, kFunctions);
    if (!missing.empty()) return {.error = fmt::format("{} has no {}", kLibraryFile, missing)};
    return {.library = curl};
}

}  // namespace

const CurlLibrary* LoadCurl(std::string& error) {
    static const Loaded loaded = Load();
    error = loaded.error;
    return loaded.library ? &*loaded.library : nullptr;
}

}  // namespace frelbix
