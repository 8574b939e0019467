/*
 * Ties each libcurl symbol name to the CurlLibrary member that holds its address, and hands that
 * table with the library's file name to LoadOnce. The table is a tuple rather than an array
 * because each member pointer has a type of its own. A function added to the struct needs its pair
 * here too, since nothing else in this code links a member to its symbol.
 */
#include "platform/desktop/curl_library.h"

#include <utility>

#include "platform/desktop/shared_library.h"

namespace frelbix {
namespace {

// The library's name for its binary interface, which has stood since 2006.
constexpr char kLibraryFile[] = "libcurl.so.4";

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

}  // namespace

// MakeCurlHttp passes this as its default loader, so the signature must match the pointer type
// there. Send calls it again for each request while it returns null, and the text left in `error`
// becomes that response's error.
const CurlLibrary* LoadCurl(std::string& error) {
    return LoadOnce<CurlLibrary>(kLibraryFile, kFunctions, error);
}

}  // namespace frelbix
