#pragma once

#include "lumiq_ui/sliver_list/fenwick_tree.h"
#include "lumiq_ui/sliver_list/resizable_float64_list.h"

#include <functional>
#include <optional>

namespace lumiq {

// One extent per item index (measured, or estimated until measured) with the offset of any
// item, the item at any offset and the total, each in logarithmic time.
class ExtentList {
public:
    // Takes an item index, or none for a uniform estimate; a positive uniform estimate fills
    // new items without asking per index.
    using Estimator = std::function<double(std::optional<std::size_t>)>;

    [[nodiscard]] std::size_t length() const { return m_extents.length(); }
    [[nodiscard]] std::size_t capacity() const { return m_extents.capacity(); }
    [[nodiscard]] double extent(std::size_t index) const { return m_extents[index]; }
    [[nodiscard]] double totalExtent() const { return m_totalExtent; }

    void setExtent(std::size_t index, double extent);
    // Items are added or removed at the end only; existing extents stay with their indices.
    void resize(std::size_t newLength, const Estimator& estimator);

    [[nodiscard]] double offsetOfIndex(std::size_t index) const;
    // The last item whose start is at or before `offset` (a run of zero-extent items at a
    // boundary resolves to its last); none at or past the total.
    [[nodiscard]] std::optional<std::size_t> indexAtOffset(double offset) const;

private:
    [[nodiscard]] const FenwickTree& tree() const;
    void setTotal(double total);

    ResizableFloat64List m_extents;
    double m_totalExtent = 0.0;
    // Dropped on every resize and rebuilt by the first query that needs it.
    mutable std::optional<FenwickTree> m_tree;
};

} // namespace lumiq
