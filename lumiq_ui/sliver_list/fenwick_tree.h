#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace lumiq {

// Prefix sums over a fixed number of values in O(log n) per query and update. Positions are
// 1-based inside; the interface takes counts and 0-based indices.
class FenwickTree {
public:
    // Built in linear time over all of `values`.
    explicit FenwickTree(std::span<const double> values);

    [[nodiscard]] std::size_t size() const { return m_tree.size() - 1; }
    // The sum of the first `count` values.
    [[nodiscard]] double prefixSum(std::size_t count) const;
    void add(std::size_t index, double delta);
    // The number of leading values whose sum stays at or below `offset`.
    [[nodiscard]] std::size_t lowerBound(double offset) const;

private:
    std::vector<double> m_tree;
};

} // namespace lumiq
