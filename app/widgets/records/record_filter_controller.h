#pragma once

#include "app/models/record_filter/record_facet.h"
#include "app/models/record_filter/record_filter.h"
#include "app/models/record_filter/record_grouper.h"
#include "app/ui/scaffold/scaffold_keyword.h"
#include "app/widgets/records/facet_options.h"
#include "app/widgets/records/facet_tally.h"
#include "app/widgets/records/record_access.h"
#include "app/widgets/records/record_filter_state.h"
#include "app/widgets/records/record_group.h"
#include "app/widgets/records/record_sorter.h"

#include "toolkit/foundation/value_notifier.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace widgets {

// The filters and grouping of one record view. Values of one facet are alternatives, facets
// combine with AND. It offers each listed facet's frequent values as options and keeps two
// keyword strips: the active filters as removable chips, and every option as a toggle chip
// followed by the active filters that are not options. Belongs to the view that made it; the
// keywords' actions call back into it, so it neither moves nor copies.
template <typename Item>
class RecordFilterController final {
public:
    using Record = RecordOf<Item>;
    using Facet = models::RecordFacet<Record>;
    using Grouper = models::RecordGrouperOf<Record>;
    using Grouping = std::optional<models::RecordGrouping>;
    using Options = std::map<models::RecordFacetKind, std::vector<std::string>>;
    using Keywords = std::vector<ui::ScaffoldKeyword>;

    // A grouping that none of the groupers has is dropped.
    explicit RecordFilterController(std::vector<Facet> facets, std::vector<Grouper> groupers = {},
                                    Grouping grouping = std::nullopt,
                                    std::function<void(Grouping)> onGroupingChanged = {})
        : m_facets(std::move(facets)), m_groupers(std::move(groupers)),
          m_onGroupingChanged(std::move(onGroupingChanged))
    {
        if (grouping && grouperOf(*grouping))
            m_state.replaceValue({{}, grouping});
    }
    RecordFilterController(const RecordFilterController&) = delete;
    RecordFilterController& operator=(const RecordFilterController&) = delete;

    [[nodiscard]] toolkit::ValueNotifier<RecordFilterState>& state() { return m_state; }
    [[nodiscard]] toolkit::ValueNotifier<Options>& options() { return m_options; }
    [[nodiscard]] toolkit::ValueNotifier<Keywords>& activeKeywords() { return m_activeKeywords; }
    [[nodiscard]] toolkit::ValueNotifier<Keywords>& optionKeywords() { return m_optionKeywords; }
    [[nodiscard]] const std::vector<Facet>& facets() const { return m_facets; }
    [[nodiscard]] const std::vector<Grouper>& groupers() const { return m_groupers; }
    [[nodiscard]] bool hasFilters() const { return !filters().empty(); }

    void add(const models::RecordFilter& filter)
    {
        if (isActive(filter))
            return;
        std::vector<models::RecordFilter> next = filters();
        next.push_back(filter);
        publishFilters(std::move(next));
    }
    void remove(const models::RecordFilter& filter)
    {
        std::vector<models::RecordFilter> next = filters();
        const auto found = std::find(next.begin(), next.end(), filter);
        if (found == next.end())
            return;
        next.erase(found);
        publishFilters(std::move(next));
    }
    void toggle(const models::RecordFilter& filter)
    {
        if (isActive(filter))
            remove(filter);
        else
            add(filter);
    }
    void setGrouping(Grouping grouping)
    {
        if (grouping == m_state.value().grouping)
            return;
        m_state.replaceValue({filters(), grouping});
        if (m_onGroupingChanged)
            m_onGroupingChanged(grouping);
    }

    // Recomputes the options from the records a page shows now; publishes and rebuilds the
    // keywords only when they changed.
    void syncOptions(const std::vector<Item>& records)
    {
        setOptions(optionsOf(m_facets, state().value().filters, records));
    }
    // The same for a feed's shared list: only the records it dropped and appended since the
    // last list are counted.
    void syncOptions(const std::shared_ptr<const std::vector<Item>>& records)
    {
        const std::vector<FacetCounts>& counts = m_tally.count(m_facets, records);
        Options next;
        for (std::size_t f = 0; f < m_facets.size(); ++f) {
            if (m_facets[f].listed)
                addOptions(next, m_facets[f], state().value().filters, counts[f]);
        }
        setOptions(std::move(next));
    }
    // Publishes options counted elsewhere (on a worker, say), only when they changed.
    void setOptions(Options next)
    {
        if (next == m_options.value())
            return;
        m_options.replaceValue(std::move(next));
        rebuildKeywords();
    }
    // The options of the listed facets for the records, the active filters' values kept.
    // Touches no controller, so a worker may count them.
    [[nodiscard]] static Options optionsOf(const std::vector<Facet>& facets,
                                           const std::vector<models::RecordFilter>& filters,
                                           const std::vector<Item>& records)
    {
        Options next;
        for (const Facet& facet : facets) {
            if (facet.listed)
                addOptions(next, facet, filters, facetCountsOf(facet, records));
        }
        return next;
    }

    // The records that pass the filters, in their order; filters of kinds without a facet
    // here do not filter.
    [[nodiscard]] std::vector<Item> apply(const std::vector<Item>& records) const
    {
        return applied(m_facets, filters(), records);
    }
    // The same over any facets and filters; touches no controller, so a worker may filter.
    [[nodiscard]] static std::vector<Item> applied(const std::vector<Facet>& facets,
                                                   const std::vector<models::RecordFilter>& active,
                                                   const std::vector<Item>& records)
    {
        if (active.empty())
            return records;
        std::vector<std::pair<const Facet*, std::unordered_set<std::string>>> chosen;
        for (const models::RecordFilter& filter : active) {
            const auto facet = std::find_if(facets.begin(), facets.end(),
                                            [&](const Facet& f) { return f.kind == filter.kind; });
            if (facet == facets.end())
                continue;
            const auto found = std::find_if(chosen.begin(), chosen.end(), [&](const auto& entry) {
                return entry.first == &*facet;
            });
            if (found == chosen.end())
                chosen.emplace_back(&*facet, std::unordered_set<std::string>{filter.value});
            else
                found->second.insert(filter.value);
        }
        std::vector<Item> result;
        for (const Item& item : records) {
            const bool passes = std::all_of(chosen.begin(), chosen.end(), [&](const auto& entry) {
                const auto values = entry.first->values(recordOf(item));
                return std::any_of(values.begin(), values.end(),
                                   [&](const std::string& v) { return entry.second.contains(v); });
            });
            if (passes)
                result.push_back(item);
        }
        return result;
    }

    // The records in sections by the current grouping, sections in the order their keys are
    // first met; none without a grouping. Reverse walks the list from its end (oldest-first
    // lists then show their newest records first).
    [[nodiscard]] std::optional<std::vector<RecordGroup<Item>>>
    group(const std::vector<Item>& records, Reverse reverse = Reverse::No) const
    {
        const Grouper* grouper = currentGrouper();
        if (!grouper)
            return std::nullopt;
        std::vector<RecordGroup<Item>> groups;
        std::unordered_map<std::string, std::size_t> positions;
        const auto place = [&](const Item& item) {
            std::string key = grouper->key(recordOf(item));
            const auto [at, added] = positions.try_emplace(key, groups.size());
            if (added)
                groups.push_back({std::move(key), {}});
            groups[at->second].items.push_back(item);
        };
        if (reverse == Reverse::Yes)
            std::for_each(records.rbegin(), records.rend(), place);
        else
            std::for_each(records.begin(), records.end(), place);
        return groups;
    }

    [[nodiscard]] const Facet* facetOf(models::RecordFacetKind kind) const
    {
        const auto found = std::find_if(m_facets.begin(), m_facets.end(),
                                        [&](const Facet& facet) { return facet.kind == kind; });
        return found == m_facets.end() ? nullptr : &*found;
    }
    [[nodiscard]] const Grouper* currentGrouper() const
    {
        const Grouping& grouping = m_state.value().grouping;
        return grouping ? grouperOf(*grouping) : nullptr;
    }
    // The facet's label of the value, or the value itself.
    [[nodiscard]] std::string labelOf(const models::RecordFilter& filter) const
    {
        const Facet* facet = facetOf(filter.kind);
        if (!facet || !facet->label)
            return filter.value;
        std::string label = facet->label(filter.value);
        return label.empty() ? filter.value : label;
    }

private:
    // The facet's options for its counts, the active filters' values kept, unless it has none.
    static void addOptions(Options& options, const Facet& facet,
                           const std::vector<models::RecordFilter>& filters,
                           const FacetCounts& counts)
    {
        std::vector<std::string> selected;
        for (const models::RecordFilter& filter : filters) {
            if (filter.kind == facet.kind)
                selected.push_back(filter.value);
        }
        std::vector<std::string> values = optionsOfCounts(facet, counts, selected);
        if (!values.empty())
            options[facet.kind] = std::move(values);
    }

    [[nodiscard]] const std::vector<models::RecordFilter>& filters() const
    {
        return m_state.value().filters;
    }
    [[nodiscard]] bool isActive(const models::RecordFilter& filter) const
    {
        return std::find(filters().begin(), filters().end(), filter) != filters().end();
    }
    [[nodiscard]] const Grouper* grouperOf(models::RecordGrouping grouping) const
    {
        const auto found = std::find_if(m_groupers.begin(), m_groupers.end(),
                                        [&](const Grouper& g) { return g.grouping == grouping; });
        return found == m_groupers.end() ? nullptr : &*found;
    }
    void publishFilters(std::vector<models::RecordFilter> next)
    {
        m_state.replaceValue({std::move(next), m_state.value().grouping});
        rebuildKeywords();
    }

    [[nodiscard]] ui::ScaffoldKeyword removable(const models::RecordFilter& filter,
                                                bool startsSection)
    {
        return {filter.toString(), labelOf(filter), [this, filter] { remove(filter); }, {}, false,
                startsSection};
    }

    void rebuildKeywords()
    {
        Keywords active;
        for (const models::RecordFilter& filter : filters())
            active.push_back(removable(filter, false));
        Keywords offered;
        for (const Facet& facet : m_facets) {
            const auto found = m_options.value().find(facet.kind);
            if (found == m_options.value().end())
                continue;
            bool first = true;
            for (const std::string& value : found->second) {
                models::RecordFilter filter{facet.kind, value};
                offered.push_back({filter.toString(),
                                   labelOf(filter),
                                   {},
                                   [this, filter] { toggle(filter); },
                                   isActive(filter),
                                   first && !offered.empty()});
                first = false;
            }
        }
        bool first = true;
        for (const models::RecordFilter& filter : filters()) {
            if (isOption(filter))
                continue;
            offered.push_back(removable(filter, first && !offered.empty()));
            first = false;
        }
        m_activeKeywords.replaceValue(std::move(active));
        m_optionKeywords.replaceValue(std::move(offered));
    }

    [[nodiscard]] bool isOption(const models::RecordFilter& filter) const
    {
        const auto found = m_options.value().find(filter.kind);
        return found != m_options.value().end() &&
               std::find(found->second.begin(), found->second.end(), filter.value) !=
                   found->second.end();
    }

    std::vector<Facet> m_facets;
    std::vector<Grouper> m_groupers;
    std::function<void(Grouping)> m_onGroupingChanged;
    toolkit::ValueNotifier<RecordFilterState> m_state;
    toolkit::ValueNotifier<Options> m_options;
    toolkit::ValueNotifier<Keywords> m_activeKeywords;
    toolkit::ValueNotifier<Keywords> m_optionKeywords;
    FacetTally<Item> m_tally;
};

} // namespace widgets
