// Records to and from JSON. Reading never fails: a key that is missing or holds the wrong type leaves its field as it
// was, and a key without a field is ignored.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "services/records/record.h"

namespace frelbix {

// Ordered, because key order shows on the wire.
using Json = nlohmann::ordered_json;

// A discarded value, which is neither object nor array, when the text is no JSON or nests deeper than 64. Takes time
// in proportion to the text, however it is laid out.
Json ParseJson(std::string_view text);
// Bytes that are not UTF-8 are replaced, where the library would throw.
std::string PrintJson(const Json& json);
// Null when `object` is no object or lacks the key.
const Json& Member(const Json& object, std::string_view key);

// Takes the first name off a list such as "iid, item_cnt".
std::string_view TakeFieldName(std::string_view& names);

void ReadField(const Json& json, int& field);
void ReadField(const Json& json, float& field);
void ReadField(const Json& json, bool& field);
void ReadField(const Json& json, std::string& field);

template <Record T>
void ReadField(const Json& json, T& record);

template <class T>
void ReadField(const Json& json, std::vector<T>& list) {
    if (!json.is_array()) return;
    list.clear();
    for (const Json& item : json) ReadField(item, list.emplace_back());
}

template <Record T>
void ReadField(const Json& json, T& record) {
    if (!json.is_object()) return;
    std::string_view names = T::kFieldNames;
    record.VisitFields([&](auto&... fields) { (ReadField(Member(json, TakeFieldName(names)), fields), ...); });
}

// A record, a list of records or a plain value.
template <class T>
T ReadRecord(const Json& json) {
    T value{};
    ReadField(json, value);
    return value;
}

// The JSON library finds these two by itself, so `Json(record)` prints a record and `json.get<T>()` reads one.
template <Record T>
void to_json(Json& json, const T& record) {
    json = Json::object();
    std::string_view names = T::kFieldNames;
    record.VisitFields([&](const auto&... fields) { (json.emplace(std::string(TakeFieldName(names)), fields), ...); });
}

template <Record T>
void from_json(const Json& json, T& record) {
    ReadField(json, record);
}

}  // namespace frelbix
