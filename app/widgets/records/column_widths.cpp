#include "app/widgets/records/column_widths.h"

#include <algorithm>
#include <cassert>

namespace widgets {

std::vector<double> resolveColumnWidths(const std::vector<TableColumn>& specs,
                                        const ColumnWidthMap& dragged, double available)
{
    lumiq::StoredColumnWidths stored;
    for (const auto& [id, width] : dragged)
        stored.emplace(id, width);
    return lumiq::resolveColumnWidths(specs, stored, available);
}

ColumnWidthMap resizeColumn(const std::vector<TableColumn>& specs,
                            const std::vector<double>& widths, const ColumnWidthMap& dragged,
                            std::size_t index, double delta)
{
    assert(specs.size() == widths.size() && index + 1 < widths.size());
    std::vector<double> next = widths;
    if (delta > 0) {
        double taken = 0;
        for (std::size_t right = index + 1; right < next.size() && taken < delta; ++right) {
            const double give =
                std::min(delta - taken, std::max(0.0, next[right] - kMinColumnWidth));
            next[right] -= give;
            taken += give;
        }
        next[index] += taken;
    } else {
        const double give = std::min(-delta, std::max(0.0, next[index] - kMinColumnWidth));
        next[index] -= give;
        next[index + 1] += give;
    }
    ColumnWidthMap result = dragged;
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (next[i] != widths[i])
            result.set(specs[i].id, next[i]);
    }
    return result;
}

} // namespace widgets
