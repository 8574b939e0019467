// JSON arrays of records (services/records/record.h), to text and back.
#pragma once

#include "core/text_parse.h"
#include "services/records/record_json.h"

namespace frelbix::JsonHelper {

// Throws ParseError unless the text is a JSON array.
template <Record T>
std::vector<T> FromJson(std::string_view json) {
    const Json array = ParseJson(json);
    if (!array.is_array()) throw ParseError("the text is not a JSON array");
    return ReadRecord<std::vector<T>>(array);
}

// An object whose one key, "Items", holds the array.
template <Record T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    constexpr int kIndent = 4;
    const Json wrapper = {{"Items", array}};
    return wrapper.dump(prettyPrint ? kIndent : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace frelbix::JsonHelper
