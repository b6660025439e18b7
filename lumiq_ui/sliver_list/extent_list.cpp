/*
 * Keeps the extents, their running total and a lazily built prefix-sum tree in step. A changed
 * extent adjusts all three in place, while a resize drops the tree, which the next offset or index
 * query builds again.
 */
#include "lumiq_ui/sliver_list/extent_list.h"

#include <cmath>

namespace lumiq {
namespace {

// Sums that should be zero drift by rounding; below this they are stored as exactly 0.
constexpr double kNearZero = 1e-10;

} // namespace

void ExtentList::setTotal(double total)
{
    m_totalExtent = std::abs(total) < kNearZero ? 0.0 : total;
}

void ExtentList::setExtent(std::size_t index, double extent)
{
    const double delta = extent - m_extents[index];
    m_extents[index] = extent;
    setTotal(m_totalExtent + delta);
    // Without a tree there is nothing to adjust: a later build reads the extent just stored.
    if (m_tree)
        m_tree->add(index, delta);
}

void ExtentList::resize(std::size_t newLength, const Estimator& estimator)
{
    const std::size_t oldLength = length();
    // Going from 10 items to 8 subtracts the 2 removed extents; going from 10 to 3 sums the 3 kept
    // ones afresh.
    if (newLength < oldLength) {
        // Subtract the removed extents or add up the kept ones, whichever is fewer.
        if (oldLength - newLength < newLength) {
            for (std::size_t i = newLength; i < oldLength; ++i)
                setTotal(m_totalExtent - m_extents[i]);
        } else {
            setTotal(0.0);
            for (std::size_t i = 0; i < newLength; ++i)
                setTotal(m_totalExtent + m_extents[i]);
        }
    }
    const double uniform = estimator(std::nullopt);
    double added = 0.0;
    if (uniform > 0) {
        m_extents.resizeFilled(newLength, uniform);
        if (newLength > oldLength)
            added = double(newLength - oldLength) * uniform;
    } else {
        m_extents.resizeGenerated(newLength, [&](std::size_t i) {
            const double estimate = estimator(i);
            added += estimate;
            return estimate;
        });
    }
    if (newLength > oldLength)
        setTotal(m_totalExtent + added);
    m_tree.reset();
}

const FenwickTree& ExtentList::tree() const
{
    if (!m_tree)
        m_tree.emplace(m_extents.storage());
    return *m_tree;
}

double ExtentList::offsetOfIndex(std::size_t index) const
{
    return tree().prefixSum(index);
}

std::optional<std::size_t> ExtentList::indexAtOffset(double offset) const
{
    if (offset >= m_totalExtent)
        return std::nullopt;
    // The count of items that end at or before the offset is also the index of the item there:
    // with extents 10, 20 and 30, offset 10 gives 1 and offset 35 gives 2.
    return tree().lowerBound(offset);
}

} // namespace lumiq
