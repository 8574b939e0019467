/*
 * Parses the input into a tree, applies one to six changes and prints it again. For each change
 * Mutator lists the tree's values, picks one and alters it by its kind; a text under the key of a
 * cell list is split further, down to single records, which are read, changed field by field and
 * written back. The draws come from the caller's generator or from one seeded by it, so the same
 * input and generator state give the same mutant.
 */
#include "fuzz/mutator.h"

#include <climits>

#include "board/cell_records.h"
#include "core/text_parse.h"
#include "engine/random.h"
#include "services/records/record_json.h"

namespace frelbix::Fuzz {
namespace {

constexpr int kMostChanges = 6;
constexpr std::array kEdgeNumbers = {-32768, -100, -2, -1, 0, 17, 74, 100, 255, 999, 32767, 65536, INT_MAX, INT_MIN};
constexpr std::array kSplinters = {
    "_",   "&",   ":",   "^",         ",",          "-",       " ",       "\\n", "\\", "{0}",
    "{9}", "{",   "%s",  "<",         "</color>",   "\u3042",  "\u0301",  "\n",  "'",  "<color=#ff0000>",
    "1_1", "1e9", "2,8", "-1^1^-1:9", "-2^-1^9:30", "2_8_1_1", "<color=#"};

class Mutator {
public:
    explicit Mutator(Random& random) : random(random) {}

    // The root is listed too, so there is something to pick even in a bare value. Places are
    // gathered anew for each change, because the one before may have erased or replaced values
    // that the pointers refer to. A null or an empty list stays as it is, except when AnyValue
    // takes its place.
    void Change(Json& document) {
        std::vector<Place> places;
        Gather(document, "", places);
        const auto [key, value] = random.Pick(places);
        if (OneIn(40)) {
            *value = AnyValue();
        } else if (value->is_string()) {
            *value = ChangedText(key, value->get<std::string>());
        } else if (value->is_boolean()) {
            *value = !value->get<bool>();
        } else if (value->is_number()) {
            *value = AnyNumber();
        } else if (!value->empty()) {
            DropOrRepeatMember(*value);
        }
    }

private:
    struct Place {
        std::string key;
        Json* value;
    };

    // A long text holds more that can go wrong, so it is listed more often.
    static void Gather(Json& value, const std::string& key, std::vector<Place>& places) {
        const std::size_t length = value.is_string() ? value.get_ref<std::string&>().size() : 0;
        // A text of 250 bytes is listed 1 + 2 = 3 times, one of 800 or more 9 times.
        places.insert(places.end(), 1 + std::min<std::size_t>(length / 100, 8), {key, &value});
        if (!value.is_structured()) return;
        for (auto& member : value.items()) Gather(member.value(), member.key(), places);
    }

    bool OneIn(int count) { return random.Range(0, count) == 0; }
    int Below(std::size_t limit) { return random.Range(0, static_cast<int>(limit)); }
    int AnyNumber() { return OneIn(4) ? random.Pick(kEdgeNumbers) : random.Range(-2, 19); }

    // Mostly one that the enumeration has, or one just outside it.
    template <class Enum>
    Enum AnyOf(Enum first, Enum last) {
        return Enum(OneIn(20) ? AnyNumber() : random.Range(static_cast<int>(first), static_cast<int>(last) + 1));
    }

    Json AnyValue() {
        const std::array<Json, 9> values = {nullptr,    "",  true,          1e300,         -0.5,
                                            UINT64_MAX, "7", Json::array(), Json::object()};
        return random.Pick(values);
    }

    // Needs a list that is not empty, as Change makes sure. A repeated item goes to the end of its
    // array; an object cannot hold a key twice, so its members are just dropped.
    void DropOrRepeatMember(Json& list) {
        const auto member = std::next(list.begin(), Below(list.size()));
        if (list.is_array() && OneIn(2)) return list.push_back(Json(*member));
        list.erase(member);
    }

    std::string ChangedText(std::string_view key, std::string text) {
        if (OneIn(30)) return "";
        if (OneIn(8)) return DropOrRepeatStretch(std::move(text));
        if (key == "tile_data") return ChangedRecords<TileDataObject>(text);
        if (key == "block_data" || key == "block_data_add") return ChangedRecords<BlockDataObject>(text);

        // May be one past the end, so an empty text works too: it gets a splinter at 0.
        const std::size_t at = Below(text.size() + 1);
        const std::size_t start = text.find_first_of("-0123456789", at);
        if (start == text.npos || OneIn(6)) return text.insert(at, random.Pick(kSplinters));
        // Searching from start + 1 makes a leading minus part of the number. In "123" with at = 1,
        // "23" is replaced.
        const std::size_t end = std::min(text.find_first_not_of("0123456789", start + 1), text.size());
        return text.replace(start, end - start, std::to_string(AnyNumber()));
    }

    // From one separator to another, where the text has any.
    std::string DropOrRepeatStretch(std::string text) {
        const auto cut = [&] {
            const std::size_t at = Below(text.size() + 1);
            const std::size_t separator = text.find_first_of("_&", at);
            return separator == text.npos ? at : separator;
        };
        // The braces make minmax return values; with two plain arguments it would return
        // references to temporaries that are gone by the next line. In "1_2_3", cuts at 1 and 3
        // give "1_3" or "1_2_2_3".
        const auto [start, end] = std::minmax({cut(), cut()});
        return OneIn(2) ? text.erase(start, end - start) : text.insert(start, text.substr(start, end - start));
    }

    // One odd cell among eighty is seldom touched within a few moves, so the same change goes to several.
    template <class Record>
    std::string ChangedRecords(std::string_view text) {
        const int rarity = random.Range(2, 30);
        const std::uint64_t change = random.Next();
        return Join(Split(text, '&'), '&', [&](std::string_view row) {
            return Join(Split(row, '_'), '_', [&](std::string_view item) {
                if (!OneIn(rarity)) return std::string(item);
                // A generator started from the same number gives every chosen cell the same draws,
                // as long as their fields lead through the same branches.
                Random same(change);
                Record record = ReadOrPlain<Record>(item);
                Mutator(same).Change(record);
                return Record::Serialize(record);
            });
        });
    }

    template <class Record>
    static Record ReadOrPlain(std::string_view item) {
        // An item that an earlier change has broken is replaced by a plain record, and so is
        // written as a whole one again.
        try {
            return Record::DeSerialize(item);
        } catch (const ParseError&) {
            if constexpr (std::same_as<Record, TileDataObject>)
                return Record::Plain({});
            else
                return Record::Plain({}, ColorType::Red);
        }
    }

    void Change(BlockDataObject& block) {
        if (OneIn(3)) block.blockType = AnyOf(BlockType::Blank, BlockType::Rainbow);
        if (OneIn(4)) block.colorType = AnyOf(ColorType::None, ColorType::Pink);
        if (OneIn(2)) block.obstacleType = AnyOf(ObstacleType::None, ObstacleType::BubbleFish_Sleep);
        // Has to follow the draws of both types, since it looks at the obstacle and overrides the
        // block type.
        if (block.obstacleType != ObstacleType::None && OneIn(2)) block.blockType = BlockType::Blank;
        if (OneIn(3)) block.obstacleLayerType = AnyOf(ObstacleLayerType::None, ObstacleLayerType::Jandi_5);
        if (OneIn(3)) block.modeIndex = AnyNumber();
        if (OneIn(4)) block.isObstacle = !block.isObstacle;
        MaybeMove(block);
    }

    void Change(TileDataObject& tile) {
        if (OneIn(2)) tile.tileType = AnyOf(TileType::Blank, TileType::TILE_MAX);
        if (OneIn(2)) tile.topLayerType = AnyOf(TopLayerType::None, TopLayerType::Wall);
        if (OneIn(3)) tile.tileIndex = AnyNumber();
        if (OneIn(4)) tile.isDropStartPoint = !tile.isDropStartPoint;
        MaybeMove(tile);
    }

    void MaybeMove(auto& record) {
        if (OneIn(8)) (OneIn(2) ? record.positionX : record.positionY) = AnyNumber();
    }

    Random& random;
};

}  // namespace

std::optional<std::string> Mutate(std::string_view input, Random& random) {
    Json document = ParseJson(input);
    if (document.is_discarded()) return std::nullopt;
    // Range leaves out its upper end, so it gives 0 to 5, and the loop still runs at 0.
    for (int changes = random.Range(0, kMostChanges); changes >= 0; --changes) Mutator(random).Change(document);
    return PrintJson(document);
}

}  // namespace frelbix::Fuzz
