// A record is plain data whose field names are its JSON keys. It lists its fields once, in the order in which they are
// printed, and record_json.h does the reading and writing:
//
//     struct MyItem_Json {
//         int iid = 0, item_cnt = 0;
//         RECORD_FIELDS(iid, item_cnt)
//     };
//
// The list is a template, so it costs nothing to compile where no JSON is handled.
#pragma once

#include <string>
#include <vector>

#define RECORD_FIELDS(...)                              \
    static constexpr char kFieldNames[] = #__VA_ARGS__; \
    void VisitFields(auto&& visit) {                    \
        visit(__VA_ARGS__);                             \
    }                                                   \
    void VisitFields(auto&& visit) const {              \
        visit(__VA_ARGS__);                             \
    }

namespace frelbix {

template <class T>
concept Record = requires {
    T::kFieldNames;
};

}  // namespace frelbix
