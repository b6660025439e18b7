#include "lumiq_ui/lists/table_columns.h"

#include <algorithm>

namespace lumiq {

namespace {

std::optional<double> baseWidth(const TableColumn& column, const StoredColumnWidths& stored)
{
    if (const auto found = stored.find(column.id); found != stored.end())
        return found->second;
    return column.width;
}

std::vector<double> filled(const std::vector<std::optional<double>>& bases,
                           const std::vector<TableColumn>& columns, double free, double flexSum)
{
    std::vector<double> widths;
    widths.reserve(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto& width = bases[i];
        widths.push_back(width ? *width : (flexSum > 0 ? columns[i].flex * free / flexSum : 0));
    }
    return widths;
}

std::vector<double> scaled(const std::vector<std::optional<double>>& bases, double available)
{
    std::vector<double> widths;
    widths.reserve(bases.size());
    double sum = 0;
    for (const auto& width : bases) {
        widths.push_back(width.value_or(kMinTableColumnWidth));
        sum += widths.back();
    }
    if (sum > 0) {
        for (double& width : widths)
            width = width * available / sum;
    }
    return widths;
}

} // namespace

std::vector<double> resolveColumnWidths(const std::vector<TableColumn>& columns,
                                        const StoredColumnWidths& stored, double available)
{
    std::vector<std::optional<double>> bases;
    bases.reserve(columns.size());
    std::size_t flexible = 0;
    double flexSum = 0;
    double fixedSum = 0;
    for (const TableColumn& column : columns) {
        bases.push_back(baseWidth(column, stored));
        if (bases.back()) {
            fixedSum += *bases.back();
        } else {
            ++flexible;
            flexSum += column.flex;
        }
    }
    const double free = available - fixedSum;
    const bool fill = stored.empty() || (flexible > 0 && free >= kMinTableColumnWidth *
                                                                     static_cast<double>(flexible));
    if (fill)
        return filled(bases, columns, std::max(0.0, free), flexSum);
    return scaled(bases, available);
}

} // namespace lumiq
