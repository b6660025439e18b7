#pragma once

#include "lumiq_ui/lists/table_columns.h"

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <vector>

namespace lumiq {

// One row of a table: each cell in its column's width, centred vertically and at the start
// edge, or at the end for columns that align there. A cell that is a MemoBuilder keeps the
// boxes that place it as well while its dependencies, its width and its edge stay the same.
class TableCells final : public toolkit::StatelessComponent {
public:
    TableCells(std::vector<TableColumn> columns, std::vector<double> widths, double height,
               double cellPadding, std::vector<toolkit::ComponentPtr> cells)
        : m_columns(std::move(columns)), m_widths(std::move(widths)), m_height(height),
          m_cellPadding(cellPadding), m_cells(std::move(cells))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::vector<TableColumn> m_columns;
    std::vector<double> m_widths;
    double m_height;
    double m_cellPadding;
    std::vector<toolkit::ComponentPtr> m_cells;
};

struct TableColumnResizerCallbacks {
    // The column left of the boundary (in reading order) and how far it moved towards the end
    // edge.
    std::function<void(int column, double delta)> onResize;
    std::function<void()> onResizeEnd;
    std::function<void()> onReset;
};

// Puts a drag handle on every boundary between two columns of the header row it overlays. The
// owner keeps the widths: it applies the deltas, keeps them when a drag ends and drops them on
// a double tap.
class TableColumnResizer final : public toolkit::StatelessComponent {
public:
    // Handles are this wide, centred on the boundaries.
    static constexpr double kHandleWidth = 12;

    TableColumnResizer(std::vector<TableColumn> columns, std::vector<double> widths,
                       TableColumnResizerCallbacks callbacks, toolkit::ComponentPtr child)
        : m_columns(std::move(columns)), m_widths(std::move(widths)),
          m_callbacks(std::move(callbacks)), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::vector<TableColumn> m_columns;
    std::vector<double> m_widths;
    TableColumnResizerCallbacks m_callbacks;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
