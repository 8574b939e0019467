// libcurl, loaded when the first request leaves the process. Most runs never touch the network, and the library brings
// the TLS, name lookup and login libraries with it: linked, they take about 5 MB of a window's memory and several
// milliseconds of each launch before anything is drawn.
#pragma once

#include <curl/curl.h>

#include <string>

namespace frelbix {

// The functions that the client calls, named as in the library without its prefix.
struct CurlLibrary {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_mime_init) mime_init;
    decltype(&curl_mime_addpart) mime_addpart;
    decltype(&curl_mime_name) mime_name;
    decltype(&curl_mime_data) mime_data;
    decltype(&curl_mime_free) mime_free;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
};

// Loaded on the first call, and kept for the rest of the process. Null, with the reason in `error`, if the library or
// one of its functions cannot be found.
const CurlLibrary* LoadCurl(std::string& error);

}  // namespace frelbix
