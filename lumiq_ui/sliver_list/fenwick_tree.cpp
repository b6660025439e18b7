/*
 * Each slot i holds the sum of the lowbit(i) values ending at position i, so queries and updates
 * touch only a logarithmic number of slots.
 */
#include "lumiq_ui/sliver_list/fenwick_tree.h"

#include <bit>

namespace lumiq {
namespace {

std::size_t lowbit(std::size_t i)
{
    return i & (~i + 1);
}

} // namespace

FenwickTree::FenwickTree(std::span<const double> values) : m_tree(values.size() + 1, 0.0)
{
    const std::size_t n = values.size();
    for (std::size_t i = 1; i <= n; ++i) {
        m_tree[i] += values[i - 1];
        // Slot i is complete by now, because the slots that feed it have lower numbers.
        const std::size_t parent = i + lowbit(i);
        if (parent <= n)
            m_tree[parent] += m_tree[i];
    }
}

double FenwickTree::prefixSum(std::size_t count) const
{
    double sum = 0.0;
    for (std::size_t i = count; i > 0; i -= lowbit(i))
        sum += m_tree[i];
    return sum;
}

void FenwickTree::add(std::size_t index, double delta)
{
    for (std::size_t i = index + 1; i <= size(); i += lowbit(i))
        m_tree[i] += delta;
}

std::size_t FenwickTree::lowerBound(double offset) const
{
    const std::size_t n = size();
    std::size_t position = 0;
    double rest = offset;
    // Needs values that are not negative. For 10, 20, 30, 40 and offset 35, step 4 fails (100),
    // step 2 passes (30, rest 5) and step 1 fails (30), which gives 2.
    for (std::size_t step = std::bit_floor(n); step != 0 && position < n; step /= 2) {
        const std::size_t next = position + step;
        if (next <= n && m_tree[next] <= rest) {
            position = next;
            rest -= m_tree[next];
        }
    }
    return position;
}

} // namespace lumiq
