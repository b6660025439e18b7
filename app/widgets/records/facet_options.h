#pragma once

#include "app/models/record_filter/record_facet.h"
#include "app/widgets/records/record_access.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace widgets {

// A facet offers at most this many of its most frequent values.
inline constexpr std::size_t kMaxFacetOptions = 12;

namespace detail {

[[nodiscard]] inline std::size_t preferredRank(const std::vector<std::string>& preferred,
                                               const std::string& value)
{
    return static_cast<std::size_t>(std::find(preferred.begin(), preferred.end(), value) -
                                    preferred.begin());
}

// Preferred values first in their order, then by lower-case text; the exact text breaks the
// remaining ties so that the order never depends on the counting.
inline void orderOptions(std::vector<std::string>& options,
                         const std::vector<std::string>& preferred)
{
    struct Ranked {
        std::size_t rank;
        QString folded;
        std::string value;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(options.size());
    for (std::string& value : options)
        ranked.push_back({preferredRank(preferred, value), QString::fromStdString(value).toLower(),
                          std::move(value)});
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.folded != b.folded)
            return a.folded < b.folded;
        return a.value < b.value;
    });
    options.clear();
    for (Ranked& entry : ranked)
        options.push_back(std::move(entry.value));
}

} // namespace detail

// How often each non-empty value of a facet occurs among some records; a record giving a value
// twice counts twice.
using FacetCounts = std::unordered_map<std::string, std::size_t>;

// Counts the values the facet gives `item`.
template <typename Item>
void countFacetValues(const models::RecordFacet<RecordOf<Item>>& facet, const Item& item,
                      FacetCounts& counts)
{
    for (std::string& value : facet.values(recordOf(item))) {
        if (!value.empty())
            ++counts[std::move(value)];
    }
}

// How often the facet gives each value over `records`.
template <typename Item>
[[nodiscard]] FacetCounts facetCountsOf(const models::RecordFacet<RecordOf<Item>>& facet,
                                        const std::vector<Item>& records)
{
    FacetCounts counts;
    for (const Item& item : records)
        countFacetValues(facet, item, counts);
    return counts;
}

// Takes back what countFacetValues counted for `item`; a value no record gives any more is no
// option, so it leaves the counts.
template <typename Item>
void uncountFacetValues(const models::RecordFacet<RecordOf<Item>>& facet, const Item& item,
                        FacetCounts& counts)
{
    for (const std::string& value : facet.values(recordOf(item))) {
        const auto found = counts.find(value);
        if (found != counts.end() && --found->second == 0)
            counts.erase(found);
    }
}

// The values a facet offers for its counts: the most frequent ones, plus the selected values not
// among them so that an active filter stays visible, in the facet's preferred order and then
// alphabetically.
template <typename Record>
[[nodiscard]] std::vector<std::string> optionsOfCounts(const models::RecordFacet<Record>& facet,
                                                       const FacetCounts& counts,
                                                       const std::vector<std::string>& selected)
{
    std::vector<std::pair<std::string, std::size_t>> counted(counts.begin(), counts.end());
    const std::size_t kept = std::min(kMaxFacetOptions, counted.size());
    std::partial_sort(counted.begin(), counted.begin() + static_cast<std::ptrdiff_t>(kept),
                      counted.end(), [](const auto& a, const auto& b) {
                          if (a.second != b.second)
                              return a.second > b.second;
                          return a.first < b.first;
                      });
    std::vector<std::string> options;
    options.reserve(kept + selected.size());
    for (std::size_t i = 0; i < kept; ++i)
        options.push_back(std::move(counted[i].first));
    for (const std::string& value : selected) {
        if (std::find(options.begin(), options.end(), value) == options.end())
            options.push_back(value);
    }
    detail::orderOptions(options, facet.options);
    return options;
}

} // namespace widgets
