#include "app/widgets/records/column_widths.h"

#include <algorithm>
#include <cassert>
#include <optional>

namespace widgets {

namespace {

std::optional<double> explicitWidth(const TableColumn& spec, const ColumnWidthMap& dragged)
{
    if (const double* width = dragged.find(spec.id))
        return *width;
    return spec.width;
}

std::vector<double> filled(const std::vector<std::optional<double>>& explicitWidths,
                           const std::vector<TableColumn>& specs, double free, double flexSum)
{
    std::vector<double> widths;
    widths.reserve(specs.size());
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const auto& width = explicitWidths[i];
        widths.push_back(width ? *width : (flexSum > 0 ? specs[i].flex * free / flexSum : 0));
    }
    return widths;
}

std::vector<double> scaled(const std::vector<std::optional<double>>& explicitWidths,
                           double available)
{
    std::vector<double> widths;
    widths.reserve(explicitWidths.size());
    double sum = 0;
    for (const auto& width : explicitWidths) {
        widths.push_back(width.value_or(kMinColumnWidth));
        sum += widths.back();
    }
    if (sum > 0) {
        for (double& width : widths)
            width = width * available / sum;
    }
    return widths;
}

} // namespace

std::vector<double> resolveColumnWidths(const std::vector<TableColumn>& specs,
                                        const ColumnWidthMap& dragged, double available)
{
    std::vector<std::optional<double>> explicitWidths;
    explicitWidths.reserve(specs.size());
    std::size_t flexible = 0;
    double flexSum = 0;
    double fixedSum = 0;
    for (const TableColumn& spec : specs) {
        explicitWidths.push_back(explicitWidth(spec, dragged));
        if (explicitWidths.back()) {
            fixedSum += *explicitWidths.back();
        } else {
            ++flexible;
            flexSum += spec.flex;
        }
    }
    const double free = available - fixedSum;
    const bool fill = dragged.empty() ||
                      (flexible > 0 && free >= kMinColumnWidth * static_cast<double>(flexible));
    if (fill)
        return filled(explicitWidths, specs, std::max(0.0, free), flexSum);
    return scaled(explicitWidths, available);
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
