/*
 * Turns an unordered set of pane rectangles into rows and gives each consecutive pair a blend
 * distance. The reaches are computed from the ordered list, since they compare only direct
 * neighbours, and both steps use the same row test.
 */
#include "lumiq_ui/goo/goo_rows.h"

#include <algorithm>
#include <cmath>

namespace lumiq {
namespace {

constexpr double kRestingReach = 8.0;

bool isTraceable(const QRectF& rect)
{
    return std::isfinite(rect.left()) && std::isfinite(rect.top()) && std::isfinite(rect.right()) &&
           std::isfinite(rect.bottom()) && rect.left() < rect.right() && rect.top() < rect.bottom();
}

bool shareRow(const QRectF& a, const QRectF& b)
{
    // With heights 40 and 20 the centres must be less than 10 apart; at exactly 10 a new row
    // starts.
    return std::abs(a.center().y() - b.center().y()) < std::min(a.height(), b.height()) / 2;
}

} // namespace

std::vector<GooEntry> orderGooEntries(std::vector<GooEntry> entries)
{
    std::erase_if(entries, [](const GooEntry& entry) { return !isTraceable(entry.rect); });
    std::stable_sort(entries.begin(), entries.end(), [](const GooEntry& a, const GooEntry& b) {
        return a.rect.center().y() < b.rect.center().y();
    });
    std::vector<GooEntry> ordered;
    ordered.reserve(entries.size());
    std::size_t rowStart = 0;
    const auto closeRow = [&ordered, &rowStart] {
        // Sorts only the tail from rowStart, leaving the closed rows before it untouched.
        std::stable_sort(ordered.begin() + static_cast<std::ptrdiff_t>(rowStart), ordered.end(),
                         [](const GooEntry& a, const GooEntry& b) {
                             return a.rect.center().x() < b.rect.center().x();
                         });
        rowStart = ordered.size();
    };
    for (const GooEntry& entry : entries) {
        // The row's last pane in sorted order: rows are compared before they are sorted across.
        if (!ordered.empty() && !shareRow(ordered.back().rect, entry.rect))
            closeRow();
        ordered.push_back(entry);
    }
    // No later pane closes the last row, so it is sorted here; an empty list passes through
    // harmlessly.
    closeRow();
    return ordered;
}

std::vector<double> gooReaches(const std::vector<GooEntry>& ordered)
{
    std::vector<double> reaches;
    for (std::size_t j = 1; j < ordered.size(); ++j) {
        const GooEntry& a = ordered[j - 1];
        const GooEntry& b = ordered[j];
        // Lifts of 0.5 and 0.2 on one row give 8 + 8 × 0.5 = 12.
        reaches.push_back(shareRow(a.rect, b.rect)
                              ? kRestingReach + kRestingReach * std::max(a.lift, b.lift)
                              : 0.0);
    }
    return reaches;
}

} // namespace lumiq
