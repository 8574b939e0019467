/*
 * Reads the random box text into one weight for each known outcome and writes it back. Items that
 * match no outcome are kept as text by group, so that they survive a change of the weights.
 * Snapshots of the text and weights, taken after reading, tell whether anything has to be written
 * anew.
 */
#include "editor/level/random_weights.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/text_parse.h"

namespace frelbix {

RandomWeights RandomWeights::ParseRandomDataString(std::string_view text, Complaints& complaints) {
    RandomWeights read;
    // The caller's list may already hold complaints, so only growth during this read marks the
    // text as unreadable.
    const std::size_t earlierComplaints = complaints.size();
    const auto groups = SplitNonEmpty(text, '_');
    for (std::size_t group = 0; group < std::min(groups.size(), read.foreignItems.size()); ++group) {
        for (const std::string_view item : SplitNonEmpty(groups[group], '^')) read.ReadItem(group, item, complaints);
    }
    read.isApply = !text.empty();
    read.storedWeights = read.weights;
    read.storedText = text;
    read.isUnreadable = complaints.size() > earlierComplaints;
    return read;
}

// A repeated key is kept beside the first, since the game adds them up.
void RandomWeights::ReadItem(std::size_t group, std::string_view item, Complaints& complaints) {
    const auto halves = SplitNonEmpty(item, ':');
    const std::optional<int> weight = halves.size() == 2 ? TryParseInt(halves[1]) : std::nullopt;
    if (!weight) return complaints.push_back(fmt::format("Skipped the random weight \"{}\"", item));

    // The group has to match too, since "1", "2" and "5" are keys in both group 0 and group 2. In
    // group 1, "0-1:30" sets lego_1 to 30.
    const auto outcome = std::ranges::find_if(
        kRandomOutcomes, [&](const RandomOutcome& each) { return each.group == group && each.key == halves[0]; });
    // A weight of 0 counts as not yet set: "0:0^0:20" simply gives 20, which is also the sum.
    if (outcome == std::end(kRandomOutcomes) || weights[outcome - kRandomOutcomes] != 0) {
        foreignItems[group].emplace_back(item);
    } else {
        weights[outcome - kRandomOutcomes] = *weight;
    }
}

std::string RandomWeights::ConvertRandomDataToText() const {
    if (!isApply) return "";
    if (!storedText.empty() && weights == storedWeights) return storedText;

    decltype(foreignItems) groups;
    // Weights of 0 are written as well, such as "5:0" for tnt.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        groups[kRandomOutcomes[i].group].push_back(fmt::format("{}:{}", kRandomOutcomes[i].key, weights[i]));
    }
    // Foreign items follow the known ones of their own group, because the group is part of their
    // meaning.
    for (std::size_t i = 0; i < groups.size(); ++i) std::ranges::copy(foreignItems[i], std::back_inserter(groups[i]));
    return Join(groups, '_', [](const auto& items) { return fmt::format("{}", fmt::join(items, "^")); });
}

}  // namespace frelbix
