#include "services/records/record_json.h"

#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace frelbix {
namespace {

// Copying and printing recurse, so a hostile reply must not choose the depth.
constexpr std::size_t kDeepestNesting = 64;
// Below this, looking for a repeated key costs less than a hash table.
constexpr std::size_t kFewMembers = 16;

using Members = Json::object_t::Container;

bool HasRepeatedKey(const Members& members) {
    if (members.size() <= kFewMembers) {
        for (auto at = members.begin(); at != members.end(); ++at) {
            if (std::any_of(members.begin(), at, [&](const auto& member) { return member.first == at->first; }))
                return true;
        }
        return false;
    }
    std::unordered_set<std::string_view> seen;
    return !std::ranges::all_of(members, [&](const auto& member) { return seen.insert(member.first).second; });
}

// A repeated key keeps its first place and its last value, as the library's own reader does.
void KeepLastOfEachKey(Members& members) {
    if (!HasRepeatedKey(members)) return;
    Members kept;
    std::unordered_map<std::string_view, std::size_t> placeOf;
    for (auto& [key, value] : members) {
        const auto [found, isNew] = placeOf.emplace(key, kept.size());
        if (isNew) {
            kept.emplace_back(key, std::move(value));
        } else {
            kept[found->second].second = std::move(value);
        }
    }
    members = std::move(kept);
}

// Builds the document in one pass over the text. The library's own builders look each key up in its whole object, and
// the one that can refuse depth searches the parent again after every value: both are quadratic on long lists.
class DocumentBuilder {
public:
    explicit DocumentBuilder(Json& root) : root(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t&) { return false; }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool key(std::string& name) {
        pendingKey = std::move(name);
        return true;
    }
    bool end_object() {
        KeepLastOfEachKey(open.back()->get_ref<Json::object_t&>());
        open.pop_back();
        return true;
    }
    bool end_array() {
        open.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    bool Open(Json container) {
        if (open.size() == kDeepestNesting) return false;
        open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    // Only the innermost open container grows, so the addresses of those around it stand.
    Json& Place(Json value) {
        if (open.empty()) return root = std::move(value);
        Json& parent = *open.back();
        if (parent.is_array()) return parent.get_ref<Json::array_t&>().emplace_back(std::move(value));
        Members& members = parent.get_ref<Json::object_t&>();
        return members.emplace_back(std::move(pendingKey), std::move(value)).second;
    }

    Json& root;
    std::vector<Json*> open;
    std::string pendingKey;
};

}  // namespace

Json ParseJson(std::string_view text) {
    Json root;
    DocumentBuilder builder(root);
    if (!Json::sax_parse(text, &builder)) return Json(Json::value_t::discarded);
    return root;
}

std::string PrintJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& Member(const Json& object, std::string_view key) {
    static const Json kMissing;
    const auto found = object.find(key);
    return found == object.end() ? kMissing : *found;
}

std::string_view TakeFieldName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

void ReadField(const Json& json, int& field) {
    if (!json.is_number()) return;
    const double number = json.get<double>();
    if (std::abs(number) <= std::numeric_limits<int>::max()) field = static_cast<int>(number);
}

void ReadField(const Json& json, float& field) {
    if (json.is_number()) field = json.get<float>();
}

void ReadField(const Json& json, bool& field) {
    if (json.is_boolean()) field = json.get<bool>();
}

void ReadField(const Json& json, std::string& field) {
    if (json.is_string()) field = json.get<std::string>();
}

}  // namespace frelbix
