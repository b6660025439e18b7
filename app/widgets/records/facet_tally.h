#pragma once

#include "app/widgets/records/facet_options.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace widgets {

// The values of some facets counted over the list a feed shows, carried from one list to the
// next. A busy feed drops records at its front and appends at its end each update; counting
// only those, instead of thousands of records, keeps the update's frame short. Any other list
// is counted afresh. The facets must be the same on every call; those the filter menu does not
// list are not counted.
template <typename Item>
class FacetTally final {
public:
    using List = std::shared_ptr<const std::vector<Item>>;
    using Facet = models::RecordFacet<RecordOf<Item>>;

    // The counts of each facet, in the order of `facets`, over `records`.
    [[nodiscard]] const std::vector<FacetCounts>& count(const std::vector<Facet>& facets,
                                                        const List& records)
    {
        if (records == m_records && m_counts.size() == facets.size())
            return m_counts;
        const std::optional<std::size_t> dropped = droppedFront(records);
        if (!dropped || m_counts.size() != facets.size()) {
            m_counts.assign(facets.size(), {});
            for (std::size_t f = 0; f < facets.size(); ++f) {
                if (facets[f].listed)
                    m_counts[f] = facetCountsOf(facets[f], *records);
            }
        } else {
            const std::size_t kept = m_records->size() - *dropped;
            for (std::size_t f = 0; f < facets.size(); ++f) {
                if (!facets[f].listed)
                    continue;
                for (std::size_t i = 0; i < *dropped; ++i)
                    uncountFacetValues(facets[f], (*m_records)[i], m_counts[f]);
                for (std::size_t i = kept; i < records->size(); ++i)
                    countFacetValues(facets[f], (*records)[i], m_counts[f]);
            }
        }
        m_records = records;
        return m_counts;
    }

private:
    // How many records of the last list `next` dropped, when it goes on with the rest of them
    // in their order.
    [[nodiscard]] std::optional<std::size_t> droppedFront(const List& next) const
    {
        if (!m_records || !next)
            return std::nullopt;
        if (next->empty())
            return m_records->size();
        const auto first = std::find(m_records->begin(), m_records->end(), next->front());
        const auto kept = std::size_t(m_records->end() - first);
        if (first == m_records->end() || kept > next->size() ||
            !std::equal(first, m_records->end(), next->begin()))
            return std::nullopt;
        return std::size_t(first - m_records->begin());
    }

    List m_records;
    std::vector<FacetCounts> m_counts;
};

} // namespace widgets
